#pragma once

#include "net/mail/CNTLMClientAuth.h"
#include "net/mail/MailTransport.h"
#include "net/mail/SmtpCapabilities.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CQubSMTPMessage;

// The client side of one SMTP conversation. Connect once, send any number of messages,
// then destroy it, which says QUIT. Every failure throws CQubSMTPException.
class CQubSMTPConnection : public CNTLMClientAuth
{
public:
    enum AuthMethod { AUTH_NONE = 0, AUTH_CRAM_MD5 = 1, AUTH_LOGIN = 2, AUTH_PLAIN = 3, AUTH_NTLM = 4, AUTH_AUTO = 5 };
    // Implicit: TLS from the first byte. StartTls: a plain connection that must be
    // upgraded. Opportunistic: upgraded when the server offers STARTTLS.
    enum class Security { Opportunistic, StartTls, Implicit };
    using TransportFactory = std::function<std::unique_ptr<MailTransport>(const QString& caFile, const QString& bindAddress)>;

    // `clock` times the NTLM sign-in.
    explicit CQubSMTPConnection(const Clock& clock = Clock::System());
    ~CQubSMTPConnection() override;
    CQubSMTPConnection(const CQubSMTPConnection&) = delete;
    CQubSMTPConnection& operator=(const CQubSMTPConnection&) = delete;

    void Connect(const QString& host, int authMethod, const QString& user, const QString& password, int port,
                 Security security);
    void Disconnect(bool orderly);
    bool IsConnected() const { return m_connected; }
    void SendMessage(CQubSMTPMessage& message);

    void SetBoundAddress(const QString& address) { m_boundAddress = address; }
    // Certificates to trust instead of the system's store; empty for the system's.
    void SetCaFile(const QString& path) { m_caFile = path; }
    // The longest wait for one whole reply, however the server spreads its lines.
    void SetResponseTimeout(int milliseconds) { m_responseTimeout = milliseconds; }
    // The longest time one message may take, from MAIL FROM to the server's last reply.
    void SetMessageTimeout(int milliseconds) { m_messageTimeout = milliseconds; }
    // "auto" takes the machine's host name.
    void SetHeloName(const QString& name);
    void SetTransportFactory(TransportFactory factory) { m_transportFactory = std::move(factory); }

    QString GetLastCommandResponse() const { return m_lastResponse; }
    int GetLastResponseCode() const { return m_lastResponseCode; }
    const SmtpCapabilities& Capabilities() const { return m_capabilities; }
    bool IsEncrypted() const { return m_transport && m_transport->IsTls(); }

    // The mechanism automatic choice takes from the server's list: NTLM, CRAM-MD5, LOGIN,
    // PLAIN in that order, LOGIN and PLAIN only over an encrypted connection.
    static int ChooseAuthMethod(const QStringList& mechanisms, bool encrypted);

protected:
    void SendFirstToken(const QByteArray& token) override;
    QByteArray ReadChallenge() override;
    void SendResponseToken(const QByteArray& token) override;

private:
    void Greet(int authMethod, const QString& user, const QString& password, Security security);
    bool SendEhlo();
    void StartTls();
    void Authenticate(int authMethod, const QString& user, const QString& password);
    void AuthLogin(const QString& user, const QString& password);
    void AuthPlain(const QString& user, const QString& password);
    void AuthCramMD5(const QString& user, const QString& password);

    QByteArray FormatMailFrom(CQubSMTPMessage& message) const;
    QByteArray FormatRcpt(const QString& address, int notify) const;
    void ResetTransaction();

    // Sends `command` (wiping it afterwards when `secret`).
    void Send(QByteArray command, bool secret = false);
    // The time left for one step: the reply time-out, cut short by the message's deadline.
    int StepTimeout(const QDeadlineTimer& step) const;
    // Reads one reply; true when its code is `code` or `other`. A time-out, a malformed
    // reply, a closed connection or a socket error ends the connection (its state is no
    // longer known) and throws; a time-out throws `failure` with the partial reply.
    bool ExpectReply(int code, std::uint32_t failure, int other = -1);
    void Expect(int code, std::uint32_t failure, int other = -1);
    // The server answered, but not as wanted: the conversation can go on.
    [[noreturn]] void Refused(std::uint32_t code) const;
    // The conversation can no longer be followed: drops the connection and throws.
    [[noreturn]] void Fail(std::uint32_t code, const QString& description = QString());
    // Closes the socket without QUIT.
    void Drop();

    TransportFactory m_transportFactory;
    std::unique_ptr<MailTransport> m_transport;
    bool m_connected = false;
    bool m_inTransaction = false;
    QString m_host;
    QString m_lastResponse;
    QString m_heloName;
    int m_responseTimeout = 60000;
    int m_messageTimeout = 300000;
    QDeadlineTimer m_messageDeadline{QDeadlineTimer::Forever};
    int m_lastResponseCode = 0;
    QString m_boundAddress;
    QString m_caFile;
    SmtpCapabilities m_capabilities;
    QByteArray m_received;
};
