#pragma once

#include <QByteArray>

// MD5 and HMAC-MD5 (RFC 2104), for CRAM-MD5 and NTLMv2.
class CQubMD5
{
public:
    static QByteArray Hash(const QByteArray& data);
    // A key longer than 64 bytes is replaced by its MD5 digest first.
    static QByteArray HmacMD5(const QByteArray& text, const QByteArray& key);
    static QByteArray DigestToHex(const QByteArray& digest, bool upper = false);
};
