/*
 * Writes a text that is already in its character set as one encoded word. The character-set name
 * is checked first, because it goes into the word unescaped; then the bytes are copied or escaped
 * one by one. The text is not split here, so the length of the word is up to the caller.
 */
#include "net/mail/CMailQEncoder.h"

#include "net/mail/CQubSMTPException.h"

namespace {

constexpr char kEncodedWordHex[] = "0123456789ABCDEF";
constexpr qsizetype kMaxCharsetName = 50;

bool IsPhraseLiteral(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!' || c == '*'
           || c == '+' || c == '-' || c == '/';
}

} // namespace

bool CMailQEncoder::IsValidCharsetName(const QByteArray& charset)
{
    if (charset.isEmpty() || charset.size() > kMaxCharsetName)
        return false;
    for (const char c : charset) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                        || c == '-' || c == '_' || c == '.' || c == ':' || c == '+';
        if (!ok)
            return false;
    }
    return true;
}

QByteArray CMailQEncoder::Encode(const QByteArray& text, const QByteArray& charset, bool phrase)
{
    if (!IsValidCharsetName(charset))
        throw CQubSMTPException::Protocol(CQubSMTPException::QEncoding, QString(),
                                          QStringLiteral("character set \"%1\"").arg(QString::fromLatin1(charset)));
    QByteArray out = "=?" + charset + "?Q?";
    // In the worst case every byte becomes three characters; the last two are the closing "?=".
    out.reserve(out.size() + text.size() * 3 + 2);
    for (const char ch : text) {
        // Without the unsigned type a byte above 127 could be negative and index outside the digit
        // table; 0xE9 has to give 14 and 9, written "=E9".
        const auto c = static_cast<unsigned char>(ch);
        const bool literal = phrase ? IsPhraseLiteral(c) : ((c >= 33 && c <= 60) || (c >= 62 && c <= 126)) && c != '?' && c != '_';
        if (literal) {
            out += ch;
            continue;
        }
        out += '=';
        out += kEncodedWordHex[c >> 4];
        out += kEncodedWordHex[c & 15];
    }
    out += "?=";
    return out;
}
