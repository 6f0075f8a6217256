#pragma once

#include "net/mail/CQubSMTPAddress.h"
#include "net/mail/CQubSMTPBodyPart.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>

// One outgoing mail: addresses, subject, options and the tree of body parts, turned
// into the text that goes between DATA and the end-of-data line, dated by its clock.
class CQubSMTPMessage
{
public:
    enum Priority { PRIORITY_NONE = 0, PRIORITY_LOW = 1, PRIORITY_NORMAL = 2, PRIORITY_HIGH = 3 };
    enum Dsn { DSN_NOT_REQUESTED = -1, DSN_SUCCESS = 1, DSN_FAILURE = 2, DSN_DELAY = 4 };

    explicit CQubSMTPMessage(const Clock& clock = Clock::System());
    virtual ~CQubSMTPMessage() = default;

    void SetCharset(const QString& charset) { m_rootPart.SetCharset(charset); }
    void SetMime(bool on);
    void SetTextBody(const QString& text);
    int AddBodyPart(const CQubSMTPBodyPart& part);

    // The header lines. Addresses go in as they are: CheckAddresses() keeps line breaks
    // out of them, and the connection calls it before it sends a message.
    virtual QByteArray GetHeader() const;
    virtual QByteArray GetDateHeader() const;
    // Header, the empty line and the body, dot-stuffed, without the end-of-data line.
    // Attachments are read here; any failure throws before a byte goes to the server.
    QByteArray GetData() const;
    // Throws CQubSMTPException (InvalidAddress) when the sender, a recipient, the reply
    // address or a receipt address is not a valid address, or there is no recipient.
    void CheckAddresses() const;

    QByteArray EncodeSubject() const;
    static QByteArray FoldHeader(const QByteArray& text);

    QList<CQubSMTPAddress> m_to;
    QList<CQubSMTPAddress> m_cc;
    QList<CQubSMTPAddress> m_bcc;
    CQubSMTPAddress m_from;
    QString m_subject;
    QString m_mailer = QStringLiteral("CQubSMTPConnection v1.0");
    CQubSMTPAddress m_replyTo;
    CQubSMTPBodyPart m_rootPart;
    int m_priority = PRIORITY_NONE;
    bool m_dsnReturnFull = false;
    int m_dsnNotify = DSN_NOT_REQUESTED;
    QString m_dsnEnvelopeId;
    QStringList m_receiptTo;
    QStringList m_extraHeaders;
    bool m_mime = false;

private:
    const Clock* m_clock;

    // The field's line with the addresses one a line, ending in CRLF.
    static QByteArray AddressList(const char* field, const QList<CQubSMTPAddress>& list);
    QByteArray ContentLines() const;
};
