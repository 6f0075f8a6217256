/*
 * Writes an address into a header line and tests whether an address may be used at all. AddTo does
 * not test the address itself, so IsValidAddress has to be asked beforehand.
 */
#include "net/mail/CQubSMTPAddress.h"

namespace {

// Quotes and backslashes are excluded because the quoted form is written without any escaping.
bool IsPlainName(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() > 126 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

} // namespace

void CQubSMTPAddress::AddTo(MailHeaderLine& line, const QByteArray& after) const
{
    const QByteArray address = m_address.toLatin1();
    if (m_name.isEmpty()) {
        line.AddWord(address + after);
        return;
    }
    const QByteArray quoted = '"' + m_name.toLatin1() + '"';
    if (IsPlainName(m_name) && line.Fits(quoted.size()))
        line.AddWord(quoted);
    else
        line.AddEncoded(m_name, "utf-8", true);
    line.AddWord('<' + address + '>' + after);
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
    // With exactly one "@", its position decides: "a@b" passes with 1, "@b" fails with 0 and "a@"
    // fails because nothing follows.
    return ats == 1 && at > 0 && at < address.size() - 1;
}
