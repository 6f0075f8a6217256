/*
 * Speaks SMTP as a client, one command and one reply at a time. Connect opens the transport, and
 * Greet then negotiates extensions, encryption and sign-in; after that SendMessage may be called
 * repeatedly until Disconnect. Commands go out through Send and replies come in through
 * ExpectReply, which keeps surplus bytes in m_received for the next reply. A refused command
 * leaves the connection open, whereas a time-out, a broken reply or a transport error drops it.
 * m_connected and m_inTransaction record which of these states holds.
 */
#include "net/mail/CQubSMTPConnection.h"

#include "net/mail/CMailBase64.h"
#include "net/mail/CQubMD5.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "net/mail/MailHeaderText.h"
#include "net/mail/SmtpReplyParser.h"
#include "net/mail/SocketTransport.h"

#include <QSysInfo>
#include <QUuid>

#include <openssl/crypto.h>

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype kReadBlock = 4096;

// needsEncryption marks the mechanisms that send the password itself, merely base64-coded; the
// other two send a value computed from it.
struct Mechanism {
    const char* name;
    int method;
    bool needsEncryption;
};

// Automatic choice tries these in order.
constexpr Mechanism kMechanisms[] = {
    {"NTLM", CQubSMTPConnection::AUTH_NTLM, false},
    {"CRAM-MD5", CQubSMTPConnection::AUTH_CRAM_MD5, false},
    {"LOGIN", CQubSMTPConnection::AUTH_LOGIN, true},
    {"PLAIN", CQubSMTPConnection::AUTH_PLAIN, true},
};

// data() detaches a shared array, and then only the new copy would be overwritten. Callers
// therefore have to hold the sole copy of the bytes.
void Wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), std::size_t(bytes.size()));
}

// The reply to a challenge has to be a single line, so the encoder must not break it.
QByteArray Base64Line(const QByteArray& data)
{
    return CMailBase64::Encode(data, CMailBase64::NoLineBreaks) + "\r\n";
}

// The base64 text after the code of a 334 reply, decoded.
QByteArray ChallengeOf(const QString& reply)
{
    // Skips the three digits and the separator: "334 abcd" leaves "abcd". A line end behind it
    // does no harm, because Decode passes over it.
    return CMailBase64::Decode(reply.mid(4).toLatin1());
}

} // namespace

CQubSMTPConnection::CQubSMTPConnection(const Clock& clock)
    : CNTLMClientAuth(clock)
    , m_transportFactory([](const QString& caFile, const QString& bindAddress) {
          return std::make_unique<SocketTransport>(caFile, bindAddress);
      })
{
    SetHeloName(QStringLiteral("auto"));
}

CQubSMTPConnection::~CQubSMTPConnection()
{
    // An exception leaving a destructor would end the program, and Disconnect throws when QUIT
    // fails.
    try {
        Disconnect(true);
    } catch (const CQubSMTPException&) {
        // Ending the conversation is best effort.
    }
}

// When the machine has no host name, the word "auto" itself stays as the name.
void CQubSMTPConnection::SetHeloName(const QString& name)
{
    m_heloName = name;
    if (name == QLatin1String("auto")) {
        const QString host = QSysInfo::machineHostName();
        if (!host.isEmpty())
            m_heloName = host;
    }
}

void CQubSMTPConnection::Connect(const QString& host, int authMethod, const QString& user, const QString& password,
                                 int port, Security security)
{
    // An earlier connection is closed without QUIT, and its unread bytes go with it. Drop leaves
    // the capabilities alone, so they are cleared separately.
    Drop();
    m_host = host;
    m_capabilities = {};
    m_transport = m_transportFactory(m_caFile, m_boundAddress);
    try {
        m_transport->Connect(host, port, security == Security::Implicit, m_responseTimeout);
    } catch (const CQubSMTPException&) {
        m_transport->Close();
        throw;
    }
    // Has to be set before the greeting, so that Disconnect below says QUIT to a server that
    // refused something. If the failure has already dropped the connection, the flag is false
    // again and no QUIT is tried.
    m_connected = true;
    try {
        Greet(authMethod, user, password, security);
    } catch (const CQubSMTPException&) {
        try {
            Disconnect(true);
        } catch (const CQubSMTPException&) {
            // The failure that stopped the greeting is the one reported.
        }
        throw;
    }
}

void CQubSMTPConnection::Greet(int authMethod, const QString& user, const QString& password, Security security)
{
    Expect(220, CQubSMTPException::GreetingRefused);
    if (!SendEhlo()) {
        // A server without extensions: HELO will do when nothing needs them.
        const bool needsExtensions = authMethod != AUTH_NONE || security == Security::StartTls;
        // Only a 5xx reply means that EHLO is not understood; a 4xx is a temporary refusal that
        // HELO would not cure. Automatic sign-in counts as needing extensions even when the user
        // is empty, and opportunistic encryption does not.
        if (needsExtensions || m_lastResponseCode < 500)
            Refused(CQubSMTPException::EhloRefused);
        Send("HELO " + MailHeaderText::SingleLine(m_heloName, "HELO name") + "\r\n");
        Expect(250, CQubSMTPException::HeloRefused);
        return;
    }
    // StartTls insists on the upgrade and fails in the method of that name if it is not offered;
    // Opportunistic goes on unencrypted in that case.
    const bool upgrade = security == Security::StartTls || (security == Security::Opportunistic && m_capabilities.startTls);
    if (!IsEncrypted() && upgrade) {
        StartTls();
        // StartTls has discarded the capabilities, as they arrived unprotected and a server may
        // offer other mechanisms once encrypted. They must be asked for again before the sign-in.
        if (!SendEhlo())
            Refused(CQubSMTPException::EhloRefused);
    }
    Authenticate(authMethod, user, password);
}

// False means a complete reply with another code, and the capabilities are then unchanged; a
// missing or broken reply throws instead.
bool CQubSMTPConnection::SendEhlo()
{
    Send("EHLO " + MailHeaderText::SingleLine(m_heloName, "EHLO name") + "\r\n");
    if (!ExpectReply(250, CQubSMTPException::EhloRefused))
        return false;
    m_capabilities = SmtpCapabilities::Parse(m_lastResponse.toLatin1());
    return true;
}

void CQubSMTPConnection::StartTls()
{
    if (!m_capabilities.startTls)
        throw CQubSMTPException::Protocol(CQubSMTPException::StartTlsRefused, m_lastResponse);
    Send("STARTTLS\r\n");
    Expect(220, CQubSMTPException::StartTlsRefused);
    // Bytes that came before the handshake were not protected by it.
    m_received.clear();
    try {
        m_transport->StartTls(m_responseTimeout);
    } catch (const CQubSMTPException&) {
        // After a failed handshake the stream can carry neither plain nor encrypted commands, so
        // no QUIT is attempted.
        Drop();
        throw;
    }
    m_capabilities = {};
}

// The order of the table decides, not that of the server. An offer of "PLAIN LOGIN" gives LOGIN
// when encrypted and AUTH_NONE when not.
int CQubSMTPConnection::ChooseAuthMethod(const QStringList& mechanisms, bool encrypted)
{
    for (const Mechanism& mechanism : kMechanisms) {
        if ((encrypted || !mechanism.needsEncryption) && mechanisms.contains(QLatin1String(mechanism.name)))
            return mechanism.method;
    }
    return AUTH_NONE;
}

void CQubSMTPConnection::Authenticate(int authMethod, const QString& user, const QString& password)
{
    if (authMethod == AUTH_NONE || (authMethod == AUTH_AUTO && user.isEmpty()))
        return;
    if (authMethod == AUTH_AUTO) {
        authMethod = ChooseAuthMethod(m_capabilities.mechanisms, IsEncrypted());
        // Asks again as if encrypted, to tell a server whose usable mechanisms all need encryption
        // from one that shares none with this client. The two get different errors.
        if (authMethod == AUTH_NONE && ChooseAuthMethod(m_capabilities.mechanisms, true) != AUTH_NONE)
            throw CQubSMTPException::Protocol(CQubSMTPException::CredentialsInClear, QString());
        if (authMethod == AUTH_NONE)
            throw CQubSMTPException::Protocol(
                CQubSMTPException::NoCommonMechanism, QString(),
                QStringLiteral("it offers \"%1\"").arg(m_capabilities.mechanisms.join(QLatin1Char(' '))));
    }
    // Covers a method the caller named, which skips the automatic choice and is not compared with
    // the server's offer.
    if ((authMethod == AUTH_LOGIN || authMethod == AUTH_PLAIN) && !IsEncrypted())
        throw CQubSMTPException::Protocol(CQubSMTPException::CredentialsInClear, QString());
    switch (authMethod) {
    case AUTH_CRAM_MD5:
        AuthCramMD5(user, password);
        break;
    case AUTH_LOGIN:
        AuthLogin(user, password);
        break;
    case AUTH_PLAIN:
        AuthPlain(user, password);
        break;
    case AUTH_NTLM:
        NtlmAuthenticate(user, password);
        break;
    default:
        break;
    }
}

void CQubSMTPConnection::AuthLogin(const QString& user, const QString& password)
{
    // The server's prompts are not read: servers word them differently.
    Send("AUTH LOGIN\r\n");
    Expect(334, CQubSMTPException::AuthLoginStart);
    QByteArray secret = user.toUtf8();
    Send(Base64Line(secret), true);
    // Wiped before the variable is reused, because the assignment would release the old buffer
    // with its contents.
    Wipe(secret);
    Expect(334, CQubSMTPException::AuthLoginUser);
    secret = password.toUtf8();
    Send(Base64Line(secret), true);
    Wipe(secret);
    Expect(235, CQubSMTPException::AuthLoginPassword);
}

void CQubSMTPConnection::AuthPlain(const QString& user, const QString& password)
{
    Send("AUTH PLAIN\r\n");
    Expect(334, CQubSMTPException::AuthPlain);
    // The empty field before the first NUL is the authorisation identity, which leaves it to the
    // server to derive it from the user. User "bob" with password "pw" makes 7 bytes, sent as
    // "AGJvYgBwdw==".
    QByteArray message = '\0' + user.toUtf8() + '\0' + password.toUtf8();
    Send(Base64Line(message), true);
    Wipe(message);
    Expect(235, CQubSMTPException::AuthPlain);
}

void CQubSMTPConnection::AuthCramMD5(const QString& user, const QString& password)
{
    Send("AUTH CRAM-MD5\r\n");
    Expect(334, CQubSMTPException::AuthCramStart);
    QByteArray challenge = ChallengeOf(m_lastResponse);
    const qsizetype nul = challenge.indexOf('\0');
    if (nul >= 0)
        challenge.truncate(nul);
    QByteArray key = password.toUtf8();
    // The password serves only as the HMAC key; what goes out is the user, a blank and 32
    // lower-case hex digits.
    QByteArray response = user.toUtf8() + ' ' + CQubMD5::DigestToHex(CQubMD5::HmacMD5(challenge, key));
    Wipe(key);
    Send(Base64Line(response), true);
    Wipe(response);
    Expect(235, CQubSMTPException::AuthCramResponse);
}

// The first token travels on the AUTH command itself, and its reply is left for ReadChallenge to
// collect.
void CQubSMTPConnection::SendFirstToken(const QByteArray& token)
{
    Send("AUTH NTLM " + Base64Line(token));
}

QByteArray CQubSMTPConnection::ReadChallenge()
{
    Expect(334, CQubSMTPException::AuthNtlm);
    return ChallengeOf(m_lastResponse);
}

void CQubSMTPConnection::SendResponseToken(const QByteArray& token)
{
    Send(Base64Line(token));
    Expect(235, CQubSMTPException::AuthNtlm);
}

QByteArray CQubSMTPConnection::FormatMailFrom(CQubSMTPMessage& message) const
{
    const QByteArray from = "MAIL FROM:<" + message.m_from.m_address.toLatin1() + '>';
    if (message.m_dsnNotify == CQubSMTPMessage::DSN_NOT_REQUESTED || !m_capabilities.dsn)
        return from + "\r\n";
    // The new ID is stored in the caller's message, so sending the same object again uses the same
    // ID and the caller can match a later report to it.
    if (message.m_dsnEnvelopeId.isEmpty())
        message.m_dsnEnvelopeId = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    return from + (message.m_dsnReturnFull ? " RET=FULL" : " RET=HDRS") + " ENVID="
           + MailHeaderText::SingleLine(message.m_dsnEnvelopeId, "ENVID") + "\r\n";
}

// The bits are joined into a list: success and delay give "NOTIFY=SUCCESS,DELAY". A value with
// none of the three bits that still differs from DSN_NOT_REQUESTED asks for "NEVER".
QByteArray CQubSMTPConnection::FormatRcpt(const QString& address, int notify) const
{
    const QByteArray to = "RCPT TO:<" + address.toLatin1() + '>';
    if (notify == CQubSMTPMessage::DSN_NOT_REQUESTED || !m_capabilities.dsn)
        return to + "\r\n";
    QByteArrayList values;
    if (notify & CQubSMTPMessage::DSN_SUCCESS)
        values << "SUCCESS";
    if (notify & CQubSMTPMessage::DSN_FAILURE)
        values << "FAILURE";
    if (notify & CQubSMTPMessage::DSN_DELAY)
        values << "DELAY";
    return to + " NOTIFY=" + (values.isEmpty() ? QByteArray("NEVER") : values.join(',')) + "\r\n";
}

void CQubSMTPConnection::SendMessage(CQubSMTPMessage& message)
{
    if (!m_connected)
        throw CQubSMTPException::Protocol(CQubSMTPException::NotConnected, QString());
    // Everything that can fail on this side fails here, before the server hears of it.
    message.CheckAddresses();
    const QByteArray data = message.GetData() + "\r\n.\r\n";
    const QByteArray mailFrom = FormatMailFrom(message);
    QByteArrayList recipients;
    // Blind-copy recipients get a RCPT command like the others.
    for (const QList<CQubSMTPAddress>* list : {&message.m_to, &message.m_cc, &message.m_bcc}) {
        for (const CQubSMTPAddress& address : *list)
            recipients << FormatRcpt(address.m_address, message.m_dsnNotify);
    }

    // Clears what an earlier failed message left open on the server. The flag is set before MAIL
    // FROM goes out, so a failure at any later step makes the next call send RSET first.
    ResetTransaction();
    m_inTransaction = true;
    m_messageDeadline.setRemainingTime(m_messageTimeout);
    // Lifts the deadline on every way out, also by exception; otherwise an expired one would cut
    // short the RSET or QUIT that follows.
    struct DeadlineEnd {
        QDeadlineTimer& deadline;
        ~DeadlineEnd() { deadline = QDeadlineTimer(QDeadlineTimer::Forever); }
    } deadlineEnd{m_messageDeadline};
    Send(mailFrom);
    Expect(250, CQubSMTPException::MailFromRefused);
    for (const QByteArray& rcpt : recipients) {
        Send(rcpt);
        // 251 means that the server will forward to another address and counts as accepted. The
        // first recipient refused ends the whole message, before any data is sent.
        Expect(250, CQubSMTPException::RcptRefused, 251);
    }
    Send("DATA\r\n");
    Expect(354, CQubSMTPException::DataRefused);
    Send(data);
    Expect(250, CQubSMTPException::EndOfDataRefused);
    m_inTransaction = false;
}

void CQubSMTPConnection::ResetTransaction()
{
    if (!m_inTransaction)
        return;
    Send("RSET\r\n");
    // If even RSET is refused, the state of the server is unknown, so the connection is given up.
    if (!ExpectReply(250, CQubSMTPException::ResetRefused)) {
        const QString reply = m_lastResponse;
        Drop();
        throw CQubSMTPException::Protocol(CQubSMTPException::ResetRefused, reply);
    }
    m_inTransaction = false;
}

void CQubSMTPConnection::Disconnect(bool orderly)
{
    // The error is held back until Drop has closed the transport, so the connection is gone even
    // when this method throws.
    std::optional<CQubSMTPException> failure;
    if (m_connected && orderly) {
        try {
            Send("QUIT\r\n");
            if (!ExpectReply(221, CQubSMTPException::QuitRefused))
                failure = CQubSMTPException::Protocol(CQubSMTPException::QuitRefused, m_lastResponse);
        } catch (const CQubSMTPException& error) {
            failure = error;
        }
    }
    Drop();
    if (failure)
        throw *failure;
}

// Takes its own copy so that a secret command can be wiped whether or not writing succeeds. It
// does not wait for an answer; an expected reply has to be read before the next command, or the
// replies get out of step. Connect must have created the transport.
void CQubSMTPConnection::Send(QByteArray command, bool secret)
{
    try {
        m_transport->WriteAll(command, StepTimeout(QDeadlineTimer(m_responseTimeout)));
    } catch (const CQubSMTPException&) {
        if (secret)
            Wipe(command);
        Drop();
        throw;
    }
    if (secret)
        Wipe(command);
}

int CQubSMTPConnection::StepTimeout(const QDeadlineTimer& step) const
{
    qint64 left = step.remainingTime();
    // An unlimited deadline reports -1 as its remaining time, which std::min would pick, so it is
    // left out. With 30000 ms left for the step and 5000 for the message the result is 5000; an
    // expired deadline gives 0.
    if (!m_messageDeadline.isForever())
        left = std::min(left, m_messageDeadline.remainingTime());
    return int(left);
}

// Returns false for a complete reply with an unexpected code, which stays in m_lastResponse and
// m_lastResponseCode. Anything that prevents a complete reply drops the connection and throws,
// with `failure` as the code for a time-out.
bool CQubSMTPConnection::ExpectReply(int code, std::uint32_t failure, int other)
{
    char block[kReadBlock];
    // The whole reply must come within the time-out: a server that sends a line now and
    // then cannot hold the client without end.
    const QDeadlineTimer replyDeadline(m_responseTimeout);
    for (;;) {
        // Parsing comes before reading, because the reply may already have arrived together with
        // the previous one.
        const SmtpReplyParser::Result parsed = SmtpReplyParser::Parse(m_received);
        if (parsed.status == SmtpReplyParser::Status::Complete) {
            m_lastResponse = QString::fromLatin1(m_received.left(parsed.length));
            m_lastResponseCode = parsed.code;
            m_received.remove(0, parsed.length);
            return parsed.code == code || parsed.code == other;
        }
        if (parsed.status == SmtpReplyParser::Status::Malformed)
            Fail(CQubSMTPException::MalformedReply);
        if (parsed.status == SmtpReplyParser::Status::TooLong)
            Fail(CQubSMTPException::ReplyTooLong);
        const int timeout = StepTimeout(replyDeadline);
        // The message's deadline comes first: a time-out now is the message's.
        const bool messageDeadline = !m_messageDeadline.isForever() && timeout < replyDeadline.remainingTime();
        // Stays -1 when no time is left and Read is not called, so that case is reported as a
        // time-out like a negative result from Read. Zero is kept for a connection closed by the
        // server.
        qsizetype got = -1;
        try {
            if (timeout > 0)
                got = m_transport->Read(block, kReadBlock, timeout);
        } catch (const CQubSMTPException&) {
            Drop();
            throw;
        }
        if (got < 0 && messageDeadline)
            Fail(failure, QStringLiteral("the message was not sent within %1 ms").arg(m_messageTimeout));
        if (got < 0)
            Fail(failure, QStringLiteral("no complete reply within %1 ms").arg(m_responseTimeout));
        if (got == 0)
            Fail(CQubSMTPException::ConnectionClosed);
        m_received.append(block, got);
    }
}

void CQubSMTPConnection::Expect(int code, std::uint32_t failure, int other)
{
    if (!ExpectReply(code, failure, other))
        Refused(failure);
}

// Leaves the connection open, as the server's answer was well formed and the conversation can go
// on with RSET or QUIT.
void CQubSMTPConnection::Refused(std::uint32_t code) const
{
    throw CQubSMTPException(code, CQubSMTPException::kFacilityItf, m_lastResponse);
}

void CQubSMTPConnection::Fail(std::uint32_t code, const QString& description)
{
    // The conversation can no longer be followed: end it without QUIT. What did arrive
    // is the reply the error carries.
    m_lastResponse = QString::fromLatin1(m_received.left(SmtpReplyParser::kMaxReply));
    // Clears m_received, so the text for the error has to be taken before this call.
    Drop();
    throw CQubSMTPException(code, CQubSMTPException::kFacilityItf, m_lastResponse, description);
}

// May be called repeatedly and before the first Connect. m_lastResponse survives, so an error
// raised afterwards can still quote the server.
void CQubSMTPConnection::Drop()
{
    if (m_transport)
        m_transport->Close();
    m_connected = false;
    m_inTransaction = false;
    m_received.clear();
}
