#pragma once

#include "net/mail/CSSLSocket.h"
#include "net/mail/CWSocket.h"
#include "net/mail/MailTransport.h"

// The transport over a TCP socket and OpenSSL.
class SocketTransport : public MailTransport
{
public:
    // `caFile`: the certificates to trust instead of the system's; `bindAddress`: the
    // local address to connect from, or empty.
    SocketTransport(const QString& caFile, const QString& bindAddress);

    void Connect(const QString& host, int port, bool implicitTls, int timeoutMs) override;
    void StartTls(int timeoutMs) override;
    void WriteAll(const QByteArray& data, int timeoutMs) override;
    qsizetype Read(char* buffer, qsizetype size, int timeoutMs) override;
    bool IsTls() const override { return m_tls.IsOpen(); }
    void Close() override;

private:
    QString m_caFile;
    QString m_bindAddress;
    QString m_host;
    CSSLContextHandle m_context;
    CWSocket m_socket;
    CSSLSocket m_tls;
};
