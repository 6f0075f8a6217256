#include "net/mail/CQubSMTPAddress.h"

#include "net/mail/CMailQEncoder.h"

namespace {

bool IsPlainName(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() > 126 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

} // namespace

QByteArray CQubSMTPAddress::Format() const
{
    const QByteArray address = m_address.toLatin1();
    if (m_name.isEmpty())
        return address;
    const QByteArray name = IsPlainName(m_name) ? '"' + m_name.toLatin1() + '"'
                                                : CMailQEncoder::Encode(m_name.toUtf8(), "utf-8", true);
    return name + " <" + address + '>';
}

bool CQubSMTPAddress::IsValidAddress(const QString& address)
{
    static const QString forbidden = QStringLiteral("<>\"(),;\\");
    int ats = 0;
    for (const QChar c : address) {
        if (c.unicode() <= 32 || c.unicode() >= 127 || forbidden.contains(c))
            return false;
        if (c == QLatin1Char('@'))
            ++ats;
    }
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return ats == 1 && at > 0 && at < address.size() - 1;
}
