#pragma once

#include "platform/Clock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The client side of an NTLMv2 exchange. The derived class carries the three tokens
// over its protocol; this class makes them, with the time of its clock when the server
// sends none.
class CNTLMClientAuth
{
public:
    static constexpr std::int32_t SEC_E_INSUFFICIENT_MEMORY = std::int32_t(0x80090300);
    static constexpr std::int32_t SEC_E_INVALID_TOKEN = std::int32_t(0x80090308);
    // The largest challenge accepted.
    static constexpr qsizetype kMaxToken = 16384;

    explicit CNTLMClientAuth(const Clock& clock);
    virtual ~CNTLMClientAuth() = default;

    // Signs in as `user`, which may be "DOMAIN\name". Throws CQubSMTPException: the
    // carrier's codes, or a security status for a challenge that cannot be used.
    void NtlmAuthenticate(const QString& user, const QString& password);

protected:
    virtual void SendFirstToken(const QByteArray& token) = 0;
    virtual QByteArray ReadChallenge() = 0;
    virtual void SendResponseToken(const QByteArray& token) = 0;

private:
    const Clock& m_clock;
};
