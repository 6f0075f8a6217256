#pragma once

#include <QByteArray>

// The MD4 digest (RFC 1320), which NTLM's password hash needs and which OpenSSL 3 keeps
// only in its legacy provider.
class Md4
{
public:
    static QByteArray Hash(const QByteArray& data);
};
