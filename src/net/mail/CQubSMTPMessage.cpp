/*
 * Builds the text of one mail, header and body, from the fields set on the message. The root body
 * part holds the text itself while MIME is off; with MIME on it becomes a multipart container,
 * with the text and added parts as its children. GetData joins GetHeader, a blank line and the
 * rendered root part. Checking addresses is a separate step that GetData does not take, so
 * CheckAddresses has to be called first. Bcc recipients are checked there but are not written into
 * the header.
 */
#include "net/mail/CQubSMTPMessage.h"

#include "net/mail/CQubSMTPException.h"
#include "net/mail/MailHeaderLine.h"
#include "net/mail/MailHeaderText.h"

#include <QDateTime>

#include <cstdlib>

namespace {

const QString kPreamble = QStringLiteral("This is a multi-part message in MIME format");
const QString kMultipart = QStringLiteral("multipart/mixed");
const QString kTextPlain = QStringLiteral("text/plain");
// The longest text FoldHeader leaves on one line, not counting the line end; 78 is the length the
// Internet mail format recommends.
constexpr qsizetype kFoldLength = 78;

// Fixed English names, because the Date header must not follow the computer's language. Qt counts
// weekdays from 1 for Monday and months from 1, so both tables are read with the number minus one.
const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// `role` tells the reader which field is wrong, as in: sender "abc".
void RequireAddress(const QString& address, const char* role)
{
    if (!CQubSMTPAddress::IsValidAddress(address))
        throw CQubSMTPException::Protocol(CQubSMTPException::InvalidAddress, QString(),
                                          QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(role), address));
}

} // namespace

// Keeps only the clock's address, so the clock must outlive the message. It is read when the Date
// header is built, not here.
CQubSMTPMessage::CQubSMTPMessage(const Clock& clock)
    : m_clock(&clock)
{
}

void CQubSMTPMessage::SetMime(bool on)
{
    // More than a shortcut: AddBodyPart calls SetMime(true) each time, and without this return the
    // loop below would remove the parts added before.
    if (on == m_mime)
        return;
    // Must be set before SetTextBody is called below, which would otherwise write the text back
    // into the root part.
    m_mime = on;
    while (m_rootPart.GetNumberOfChildBodyParts() > 0)
        m_rootPart.RemoveChildBodyPart(0);
    if (!on)
        return;
    // Taken before the preamble overwrites it. A text set while MIME was off thus survives as a
    // child part.
    const QString text = m_rootPart.GetText();
    m_rootPart.SetText(kPreamble);
    m_rootPart.SetContentType(kMultipart);
    if (!text.isEmpty())
        SetTextBody(text);
}

// With MIME on, a second call replaces the text of the text/plain part found instead of adding
// another.
void CQubSMTPMessage::SetTextBody(const QString& text)
{
    if (!m_mime) {
        m_rootPart.SetText(text);
        return;
    }
    if (CQubSMTPBodyPart* part = m_rootPart.FindFirstBodyPart(kTextPlain)) {
        part->SetText(text);
        return;
    }
    m_rootPart.SetText(kPreamble);
    m_rootPart.SetContentType(kMultipart);
    CQubSMTPBodyPart part;
    // The new part takes the root's character set, the one EncodeSubject also uses, so a set
    // chosen before the switch to MIME still applies to the text.
    part.SetCharset(m_rootPart.GetCharset());
    part.SetText(text);
    m_rootPart.AddChildBodyPart(part);
}

int CQubSMTPMessage::AddBodyPart(const CQubSMTPBodyPart& part)
{
    // Comes first so that an existing single text has become a child before `part` is added.
    SetMime(true);
    return m_rootPart.AddChildBodyPart(part);
}

QByteArray CQubSMTPMessage::AddressList(const char* field, const QList<CQubSMTPAddress>& list)
{
    MailHeaderLine line(field);
    // The comma goes with the address before it and the last one gets none: three addresses
    // receive ",", "," and "".
    for (qsizetype i = 0; i < list.size(); ++i) {
        list[i].AddTo(line, i + 1 < list.size() ? "," : "");
        line.FoldBeforeNext();
    }
    // Reached by a message with only Cc or Bcc recipients, since GetHeader writes To: without
    // testing its list.
    if (list.isEmpty())
        line.AddWord(QByteArray());
    return line.Text() + "\r\n";
}

// Returns the line without its line end, unlike AddressList; GetHeader adds it.
QByteArray CQubSMTPMessage::EncodeSubject() const
{
    MailHeaderLine line("Subject:");
    line.AddEncoded(m_subject, m_rootPart.GetCharset().toLatin1());
    return line.Text();
}

// Continuation lines start with a space, which marks them as part of the same header. A text of
// 200 characters becomes 78, then a space and 77, then a space and the last 45.
QByteArray CQubSMTPMessage::FoldHeader(const QByteArray& text)
{
    QByteArray out;
    qsizetype from = 0;
    qsizetype piece = kFoldLength;
    while (text.size() - from > kFoldLength) {
        out += text.mid(from, piece);
        from += piece;
        if (from < text.size())
            out += "\r\n ";
        // One less than the first piece, because the leading space takes a column.
        piece = kFoldLength - 1;
    }
    out += text.mid(from);
    return out;
}

QByteArray CQubSMTPMessage::ContentLines() const
{
    const QByteArray type = MailHeaderText::SingleLine(m_rootPart.GetContentType(), "content type");
    // A single text: still declared MIME, so that its character set and transfer encoding
    // hold for the text's 8-bit letters.
    if (!m_mime)
        return "MIME-Version: 1.0\r\nContent-Type: " + type + ";\r\n\tcharset=" + m_rootPart.EffectiveCharset() + "\r\n"
               + m_rootPart.TransferEncodingLine();
    // The boundary is declared only when there are children for it to separate; it must be the one
    // the root part writes between them.
    if (m_rootPart.GetNumberOfChildBodyParts() > 0)
        return "MIME-Version: 1.0\r\nContent-Type: " + type + "; boundary=\"" + m_rootPart.GetBoundary().toLatin1() + "\"\r\n";
    return "MIME-Version: 1.0\r\nContent-Type: " + type + "\r\n";
}

// Returns header lines that each end in a line break, without the blank line that closes the
// header; GetData adds that. The optional fields are left out when empty.
QByteArray CQubSMTPMessage::GetHeader() const
{
    QByteArray header = AddressList("From:", {m_from});
    header += AddressList("To:", m_to);
    if (!m_cc.isEmpty())
        header += AddressList("Cc:", m_cc);
    header += EncodeSubject() + "\r\n";
    if (!m_mailer.isEmpty())
        header += "X-Mailer: " + FoldHeader(MailHeaderText::SingleLine(m_mailer, "X-Mailer")) + "\r\n";
    if (!m_receiptTo.isEmpty()) {
        // The receipt addresses are plain strings, wrapped here so that AddressList can format
        // them like the others.
        QList<CQubSMTPAddress> receipts;
        for (const QString& address : m_receiptTo)
            receipts.append(CQubSMTPAddress(QString(), address));
        header += AddressList("Disposition-Notification-To:", receipts);
    }
    header += ContentLines();
    if (!m_replyTo.m_address.isEmpty())
        header += AddressList("Reply-To:", {m_replyTo});
    header += GetDateHeader();
    // A lower X-Priority number is more urgent, so the values fall as the index rises. The null
    // entry only fills index 0; the range test below keeps PRIORITY_NONE from being looked up.
    static const char* const kPriorities[] = {nullptr, "5", "3", "1"};
    if (m_priority > PRIORITY_NONE && m_priority <= PRIORITY_HIGH)
        header += QByteArray("X-Priority: ") + kPriorities[m_priority] + "\r\n";
    for (const QString& extra : m_extraHeaders)
        header += MailHeaderText::SingleLine(extra, "extra header") + "\r\n";
    return header;
}

QByteArray CQubSMTPMessage::GetDateHeader() const
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(m_clock->Now(), Qt::LocalTime);
    // In minutes, and taken from the same moment as the date, so daylight saving is included. The
    // sign is written separately and the digits come from the absolute value: -210 minutes gives
    // "-", "03" and "30", so -0330.
    const int offset = local.offsetFromUtc() / 60;
    const QDate date = local.date();
    const QTime time = local.time();
    // Each arg() call fills the lowest marker still left, so the calls must stay in the order of
    // the markers.
    return QStringLiteral("Date: %1, %2 %3 %4 %5:%6:%7 %8%9%10\r\n")
        .arg(QLatin1String(kDays[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
        .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// Builds everything anew on each call, so a later call can carry a later Date.
QByteArray CQubSMTPMessage::GetData() const
{
    return GetHeader() + "\r\n" + m_rootPart.Render(true);
}

// Throws at the first address that fails, in the order sender, To, Cc, Bcc, reply address, receipt
// addresses.
void CQubSMTPMessage::CheckAddresses() const
{
    RequireAddress(m_from.m_address, "sender");
    // One recipient in any of the three lists is enough, so a message with only Bcc recipients
    // passes.
    if (m_to.isEmpty() && m_cc.isEmpty() && m_bcc.isEmpty())
        throw CQubSMTPException::Protocol(CQubSMTPException::InvalidAddress, QString(), QStringLiteral("no recipient"));
    for (const QList<CQubSMTPAddress>* list : {&m_to, &m_cc, &m_bcc}) {
        for (const CQubSMTPAddress& address : *list)
            RequireAddress(address.m_address, "recipient");
    }
    // An empty reply address is allowed, as GetHeader then writes no Reply-To.
    if (!m_replyTo.m_address.isEmpty())
        RequireAddress(m_replyTo.m_address, "reply address");
    for (const QString& address : m_receiptTo)
        RequireAddress(address, "receipt address");
}
