#pragma once

#include <QByteArray>

// Quoted-printable for text parts. The text's own line breaks (CRLF) stay line breaks of
// the output; a line longer than 65 to 67 characters is cut by soft breaks ("=" CRLF), and
// a blank that would end a line is encoded, so that no transport can strip it.
class CMailQPEncoder
{
public:
    static QByteArray Encode(const QByteArray& text);
};
