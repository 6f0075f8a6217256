#pragma once

#include <QByteArray>

// One RFC 2047 "Q" encoded word: "=?charset?Q?text?=". Every byte but the printable
// ASCII characters other than "=", "?" and "_" is written as "=" and two hex digits; a
// blank is "=20", never "_".
class CMailQEncoder
{
public:
    // Throws CQubSMTPException (QEncoding) when the character-set name is not a plain
    // token of at most 50 characters, which would break the header.
    // `phrase`: for a display name, where only letters, digits and !*+-/ may stand as
    // they are.
    static QByteArray Encode(const QByteArray& text, const QByteArray& charset, bool phrase = false);
    static bool IsValidCharsetName(const QByteArray& charset);
};
