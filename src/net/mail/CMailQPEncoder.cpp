#include "net/mail/CMailQPEncoder.h"

namespace {

constexpr char kQuotedPrintableHex[] = "0123456789ABCDEF";
constexpr int kLineLimit = 64;

bool IsLiteral(unsigned char c)
{
    return (c >= 33 && c <= 60) || (c >= 62 && c <= 126);
}

} // namespace

QByteArray CMailQPEncoder::Encode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() * 3);
    int line = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsLiteral(c) || ((c == ' ' || c == '\t') && line < kLineLimit)) {
            out += ch;
            ++line;
        } else {
            out += '=';
            out += kQuotedPrintableHex[c >> 4];
            out += kQuotedPrintableHex[c & 15];
            line += 3;
        }
        if (line > kLineLimit) {
            out += "=\r\n";
            line = 0;
        }
    }
    return out;
}
