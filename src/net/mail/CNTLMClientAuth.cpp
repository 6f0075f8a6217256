/*
 * Runs the three steps of the sign-in in their fixed order: send the negotiate token, read the
 * server's challenge, send the response computed from it. Tokens travel through the virtual
 * methods of the derived class, whose exceptions pass through unchanged.
 */
#include "net/mail/CNTLMClientAuth.h"

#include "net/mail/CQubSMTPException.h"
#include "net/mail/NtlmV2.h"

#include <QSysInfo>

#include <openssl/rand.h>

CNTLMClientAuth::CNTLMClientAuth(const Clock& clock)
    : m_clock(clock)
{
}

void CNTLMClientAuth::NtlmAuthenticate(const QString& user, const QString& password)
{
    const qsizetype slash = user.indexOf(QLatin1Char('\\'));
    const QString domain = slash < 0 ? QString() : user.left(slash);
    const QString name = slash < 0 ? user : user.mid(slash + 1);

    SendFirstToken(NtlmV2::Negotiate());
    const QByteArray token = ReadChallenge();
    // A challenge of exactly kMaxToken bytes is refused too, so the longest one that reaches the
    // parser has 16383 bytes.
    if (token.size() >= kMaxToken)
        throw CQubSMTPException(SEC_E_INSUFFICIENT_MEMORY, QString());
    const std::optional<NtlmV2::Challenge> challenge = NtlmV2::ParseChallenge(token);
    if (!challenge)
        throw CQubSMTPException(SEC_E_INVALID_TOKEN, QString());

    QByteArray clientChallenge(8, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(clientChallenge.data()), 8);
    // The server's own time is preferred, so a wrong local clock matters only when the challenge
    // carries none.
    const QByteArray timestamp =
        challenge->timestamp.isEmpty() ? NtlmV2::FileTime(m_clock.Now()) : challenge->timestamp;
    QByteArray ntowf = NtlmV2::NtowfV2(password, name, domain);
    const NtlmV2::Responses responses = NtlmV2::Compute(ntowf, *challenge, clientChallenge, timestamp);
    ntowf.fill('\0');
    // The workstation name is cut to 15 characters, the length of a NetBIOS computer name.
    SendResponseToken(NtlmV2::Authenticate(*challenge, responses, name, domain,
                                           QSysInfo::machineHostName().left(15).toUpper()));
}
