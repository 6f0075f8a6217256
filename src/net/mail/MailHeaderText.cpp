#include "net/mail/MailHeaderText.h"

#include "net/mail/CQubSMTPException.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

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

} // namespace

QByteArray MailHeaderText::SingleLine(const QString& value, const char* what)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
            throw CQubSMTPException::Protocol(CQubSMTPException::InvalidHeader, QString(), QString::fromLatin1(what));
    }
    return value.toUtf8();
}

QByteArray MailHeaderText::Parameter(const char* name, const QString& value)
{
    if (IsPlain(value))
        return QByteArray(name) + "=\"" + value.toLatin1() + '"';
    QByteArray out = QByteArray(name) + "*=utf-8''";
    for (const char ch : value.toUtf8()) {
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
