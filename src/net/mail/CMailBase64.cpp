/*
 * Converts bytes to base64 text and back, with no state kept between calls. Encode packs three
 * bytes into a 24-bit group and writes it as four 6-bit indexes into the alphabet; Decode gathers
 * four characters into the same group and takes it apart again. Decode needs no padding, because
 * the number of characters left over tells how many bytes they hold.
 */
#include "net/mail/CMailBase64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kBytesPerLine = 57; // 76 characters

int DecodeValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

QByteArray CMailBase64::Encode(const QByteArray& data, int flags)
{
    const bool lineBreaks = !(flags & NoLineBreaks);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    // Room for the longest output: 58 bytes with line breaks need 20 groups of four plus one CR
    // LF, 82 characters. Without padding up to two of them stay unused, which the truncate at the
    // end cuts off.
    QByteArray out((size + 2) / 3 * 4 + (lineBreaks ? size / kBytesPerLine * 2 : 0), Qt::Uninitialized);
    char* to = out.data();
    qsizetype i = 0;
    for (; i + 3 <= size; i += 3) {
        const unsigned group = (unsigned(bytes[i]) << 16) | (unsigned(bytes[i + 1]) << 8) | bytes[i + 2];
        *to++ = kAlphabet[(group >> 18) & 63];
        *to++ = kAlphabet[(group >> 12) & 63];
        *to++ = kAlphabet[(group >> 6) & 63];
        *to++ = kAlphabet[group & 63];
        // 57 is a multiple of 3, so a line can end only after a full group.
        if (lineBreaks && (i + 3) % kBytesPerLine == 0) {
            *to++ = '\r';
            *to++ = '\n';
        }
    }
    const qsizetype rest = size - i;
    if (rest > 0) {
        const unsigned group = (unsigned(bytes[i]) << 16) | (rest == 2 ? unsigned(bytes[i + 1]) << 8 : 0u);
        *to++ = kAlphabet[(group >> 18) & 63];
        *to++ = kAlphabet[(group >> 12) & 63];
        if (rest == 2)
            *to++ = kAlphabet[(group >> 6) & 63];
        if (!(flags & NoPadding)) {
            *to++ = '=';
            if (rest == 1)
                *to++ = '=';
        }
    }
    out.truncate(to - out.constData());
    return out;
}

QByteArray CMailBase64::Decode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() / 4 * 3 + 3);
    unsigned group = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '\0')
            break;
        const int value = DecodeValue(c);
        if (value < 0)
            continue;
        group = (group << 6) | unsigned(value);
        if (++count == 4) {
            out += char(group >> 16);
            out += char(group >> 8);
            out += char(group);
            group = 0;
            count = 0;
        }
    }
    // Two leftover characters carry 12 bits and give one byte, three carry 18 bits and give two;
    // the shift first lines them up as in a full group. A single leftover character has too few
    // bits for a byte and is dropped.
    if (count >= 2) {
        group <<= 6 * (4 - count);
        out += char(group >> 16);
        if (count == 3)
            out += char(group >> 8);
    }
    return out;
}
