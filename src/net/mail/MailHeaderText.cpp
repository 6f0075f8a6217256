/*
 * Prepares values for mail headers: it rejects those that would break the line and writes
 * parameters either quoted or percent-encoded as UTF-8. Characters() makes that choice and cuts
 * the value; Parameter() joins the pieces into one parameter, while a caller that has to fold puts
 * them behind SectionStart() itself.
 */
#include "net/mail/MailHeaderText.h"

#include "net/mail/CQubSMTPException.h"

#include <algorithm>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Quotes and backslashes would need escaping inside a quoted value, so they count as not plain, as
// do control and non-ASCII characters. An empty value is plain.
bool IsPlain(const QString& value)
{
    for (const QChar c : value) {
        if (c.unicode() < 32 || c.unicode() > 126 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

// RFC 2231 attribute characters: letters, digits and !#$&+-.^_`|~
bool IsAttributeChar(unsigned char c)
{
    static const QByteArray extra = QByteArrayLiteral("!#$&+-.^_`|~");
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || extra.contains(char(c));
}

// `bytes` with all but the attribute characters as %XX.
QByteArray PercentEncoded(const QByteArray& bytes)
{
    QByteArray out;
    for (const char ch : bytes) {
        // A plain char may be negative for bytes above 127, which would index outside kHex. As
        // unsigned, 0xC3 gives 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (IsAttributeChar(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

} // namespace

// A line break in a value would end the field and let the rest pass as a header of its own. `what`
// goes into the exception to say which value was refused.
QByteArray MailHeaderText::SingleLine(const QString& value, const char* what)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
            throw CQubSMTPException::Protocol(CQubSMTPException::InvalidHeader, QString(), QString::fromLatin1(what));
    }
    return value.toUtf8();
}

// With the name "name", report.htm gives name="report.htm" and é.htm gives
// name*=utf-8''%C3%A9.htm.
QByteArray MailHeaderText::Parameter(const char* name, const QString& value)
{
    const ParameterValue pieces = Characters(value);
    if (pieces.plain)
        return QByteArray(name) + "=\"" + pieces.characters.join() + '"';
    return QByteArray(name) + "*=utf-8''" + pieces.characters.join();
}

MailHeaderText::ParameterValue MailHeaderText::Characters(const QString& value)
{
    ParameterValue pieces;
    // Decided for the whole value: one character that is not plain has all the pieces
    // percent-encoded, so a blank beside it becomes %20.
    pieces.plain = IsPlain(value);
    for (qsizetype at = 0; at < value.size();) {
        const qsizetype length = CharacterLength(value, at);
        const QByteArray bytes = value.mid(at, length).toUtf8();
        pieces.characters.append(pieces.plain ? bytes : PercentEncoded(bytes));
        at += length;
    }
    return pieces;
}

// A surrogate pair counts as 2, because its halves cannot be turned into UTF-8 apart. A lone
// surrogate counts as 1, and the end of the text as 0.
qsizetype MailHeaderText::CharacterLength(const QString& text, qsizetype at)
{
    if (at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate())
        return 2;
    return std::min<qsizetype>(1, text.size() - at);
}

QByteArray MailHeaderText::SectionStart(const char* name, int section, bool plain)
{
    const QByteArray start = QByteArray(name) + '*' + QByteArray::number(section);
    if (plain)
        return start + "=\"";
    // Only section 0 names the character set; the later ones carry just the "*" that marks them as
    // encoded, as in name*1*=.
    return start + (section == 0 ? "*=utf-8''" : "*=");
}
