#pragma once

#include <QByteArray>

// Base64 with the standard alphabet, as attachments and sign-in tokens use it.
class CMailBase64
{
public:
    enum Flags { Default = 0, NoPadding = 1, NoLineBreaks = 2 };

    // With line breaks, CR LF follows every line of 76 characters; none follows the last
    // line unless the input length is a non-zero multiple of 57 bytes, when the output
    // ends with the CR LF of its last full line.
    static QByteArray Encode(const QByteArray& data, int flags = Default);
    // Skips every character outside the alphabet (padding, blanks, line breaks) and
    // stops at a NUL.
    static QByteArray Decode(const QByteArray& text);
};
