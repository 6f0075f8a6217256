#pragma once

#include <QByteArray>

// Quoted-printable for text parts. The text's own line breaks are encoded (=0D=0A); the
// soft breaks after 65 to 67 characters are the only line breaks of the output.
class CMailQPEncoder
{
public:
    static QByteArray Encode(const QByteArray& text);
};
