/*
 * Encodes a text in one pass, with `line` counting the characters written since the last line
 * break of the output, hard or soft.
 */
#include "net/mail/CMailQPEncoder.h"

namespace {

constexpr char kQuotedPrintableHex[] = "0123456789ABCDEF";
constexpr int kLineLimit = 64;

bool IsLiteral(unsigned char c)
{
    return (c >= 33 && c <= 60) || (c >= 62 && c <= 126);
}

// True when the text's line ends at `at`: a CRLF or the end of the text.
bool LineEndsAt(const QByteArray& text, qsizetype at)
{
    return at == text.size() || (text.at(at) == '\r' && at + 1 < text.size() && text.at(at + 1) == '\n');
}

} // namespace

QByteArray CMailQPEncoder::Encode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() * 3);
    int line = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Within the loop this is true only at a CRLF, and the extra step skips its LF. A CR or LF
        // standing alone is not a line end and is escaped as "=0D" or "=0A".
        if (LineEndsAt(text, i)) {
            out += "\r\n";
            line = 0;
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text.at(i));
        const bool blank = c == ' ' || c == '\t';
        // A blank written at column 64 would be the last character before a soft break, so from
        // there on it is encoded.
        if (IsLiteral(c) || (blank && line < kLineLimit && !LineEndsAt(text, i + 1))) {
            out += char(c);
            ++line;
        } else {
            out += '=';
            out += kQuotedPrintableHex[c >> 4];
            out += kQuotedPrintableHex[c & 15];
            line += 3;
        }
        if (line > kLineLimit && !LineEndsAt(text, i + 1)) {
            out += "=\r\n";
            line = 0;
        }
    }
    return out;
}
