#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The messages and the arithmetic of NTLMv2 authentication: the client's negotiate
// message, the server's challenge, and the authenticate message with its responses.
class NtlmV2
{
public:
    struct Challenge {
        std::uint32_t flags = 0;
        QByteArray serverChallenge; // 8 bytes
        QByteArray targetInfo;      // the AV pairs, as sent
        QByteArray timestamp;       // the server's MsvAvTimestamp, 8 bytes, or empty
    };
    struct Responses {
        QByteArray lm;
        QByteArray nt;
        QByteArray sessionBaseKey;
    };

    // HMAC-MD5 keyed with MD4 of the password over the upper-case user and the domain,
    // all in UTF-16LE.
    static QByteArray NtowfV2(const QString& password, const QString& user, const QString& domain);
    static QByteArray Negotiate();
    // Null for a message that is not a well-formed challenge.
    static std::optional<Challenge> ParseChallenge(const QByteArray& message);
    // `timestamp` is 8 bytes of Windows file time; `clientChallenge` 8 random bytes.
    // With a server timestamp the LM response is 24 zero bytes.
    static Responses Compute(const QByteArray& ntowf, const Challenge& challenge,
                             const QByteArray& clientChallenge, const QByteArray& timestamp);
    static QByteArray Authenticate(const Challenge& challenge, const Responses& responses,
                                   const QString& user, const QString& domain, const QString& workstation);
    // Seconds since 1970 as 8 little-endian bytes of 100 ns since 1601.
    static QByteArray FileTime(std::int64_t unixSeconds);
};
