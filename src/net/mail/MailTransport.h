#pragma once

#include <QByteArray>
#include <QString>

// The byte stream an SMTP conversation runs over: connect with a deadline, upgrade to
// TLS, write everything, read with a deadline. Failures throw CQubSMTPException
// (facility 7 for the system's socket errors, the TLS codes for TLS failures).
class MailTransport
{
public:
    virtual ~MailTransport() = default;

    // Plain TCP, or TLS from the first byte with `implicitTls`.
    virtual void Connect(const QString& host, int port, bool implicitTls, int timeoutMs) = 0;
    // Upgrades the open connection to TLS (STARTTLS).
    virtual void StartTls(int timeoutMs) = 0;
    virtual void WriteAll(const QByteArray& data, int timeoutMs) = 0;
    // The count read, 0 when the server closed the connection, -1 when the time-out passed.
    virtual qsizetype Read(char* buffer, qsizetype size, int timeoutMs) = 0;
    virtual bool IsTls() const = 0;
    virtual void Close() = 0;
};
