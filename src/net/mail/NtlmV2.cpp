/*
 * Builds the client's two messages of an NTLM exchange, reads the server's message between them,
 * and computes the NTLMv2 responses. The calls run Negotiate, ParseChallenge, Compute,
 * Authenticate, with NtowfV2 supplying the key that Compute takes. Nothing is kept between calls,
 * so the caller carries the Challenge and the Responses from one step to the next. Integers are
 * little-endian throughout; the Le16 and Le32 readers check no bounds, so their callers must.
 */
#include "net/mail/NtlmV2.h"

#include "net/mail/CQubMD5.h"
#include "net/mail/Md4.h"

#include <QtEndian>

namespace {

// The explicit length keeps the closing zero byte, which is part of the signature.
const QByteArray kSignature("NTLMSSP\0", 8);
constexpr std::uint32_t kNegotiateUnicode = 0x00000001;
constexpr std::uint32_t kRequestTarget = 0x00000004;
constexpr std::uint32_t kNegotiateNtlm = 0x00000200;
constexpr std::uint32_t kAlwaysSign = 0x00008000;
constexpr std::uint32_t kExtendedSessionSecurity = 0x00080000;
constexpr std::uint32_t kTargetInfo = 0x00800000;
constexpr std::uint32_t kNegotiate128 = 0x20000000;
constexpr std::uint32_t kNegotiate56 = 0x80000000;
constexpr std::uint32_t kClientFlags = kNegotiateUnicode | kRequestTarget | kNegotiateNtlm | kAlwaysSign
                                       | kExtendedSessionSecurity | kTargetInfo | kNegotiate128 | kNegotiate56;
constexpr std::uint16_t kAvEol = 0;
constexpr std::uint16_t kAvTimestamp = 7;
constexpr std::int64_t kEpochDifference = 11644473600; // seconds from 1601 to 1970

QByteArray Utf16Le(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

void AppendLe16(QByteArray& out, std::uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

void AppendLe32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

std::uint16_t Le16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(data.constData() + at);
}

std::uint32_t Le32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(data.constData() + at);
}

// A length-and-offset field of a message: its bytes, or null when they lie outside it.
std::optional<QByteArray> Field(const QByteArray& message, qsizetype at)
{
    const std::uint16_t length = Le16(message, at);
    const std::uint32_t offset = Le32(message, at + 4);
    // Adding in qsizetype, 64 bits wide on a 64-bit build, keeps a huge offset from wrapping round
    // to a small sum.
    if (qsizetype(offset) + length > message.size())
        return std::nullopt;
    return message.mid(offset, length);
}

// The server's timestamp among the AV pairs, or empty; null when the pairs are broken.
std::optional<QByteArray> FindTimestamp(const QByteArray& info)
{
    qsizetype at = 0;
    while (at + 4 <= info.size()) {
        const std::uint16_t id = Le16(info, at);
        const std::uint16_t length = Le16(info, at + 2);
        if (at + 4 + length > info.size())
            return std::nullopt;
        if (id == kAvEol)
            return QByteArray();
        if (id == kAvTimestamp && length == 8)
            return info.mid(at + 4, 8);
        // Steps over the four-byte header and the value: a pair at 0 with length 12 puts the next
        // one at 16. A list that runs out without an end pair counts as having no timestamp.
        at += 4 + length;
    }
    return QByteArray();
}

} // namespace

QByteArray NtlmV2::NtowfV2(const QString& password, const QString& user, const QString& domain)
{
    QByteArray passwordBytes = Utf16Le(password);
    QByteArray ntHash = Md4::Hash(passwordBytes);
    const QByteArray result = CQubMD5::HmacMD5(Utf16Le(user.toUpper() + domain), ntHash);
    passwordBytes.fill('\0');
    ntHash.fill('\0');
    return result;
}

QByteArray NtlmV2::Negotiate()
{
    QByteArray message = kSignature;
    AppendLe32(message, 1);
    AppendLe32(message, kClientFlags);
    for (int field = 0; field < 2; ++field) { // domain and workstation: none
        AppendLe16(message, 0);
        AppendLe16(message, 0);
        // With both fields empty the message ends at byte 32 (8 signature, 4 type, 4 flags, twice
        // 8 for the fields), so the offset points at its end.
        AppendLe32(message, 32);
    }
    return message;
}

std::optional<NtlmV2::Challenge> NtlmV2::ParseChallenge(const QByteArray& message)
{
    // The size test must come first: the reads up to the server challenge reach byte 31.
    if (message.size() < 32 || !message.startsWith(kSignature) || Le32(message, 8) != 2)
        return std::nullopt;
    Challenge challenge;
    challenge.flags = Le32(message, 20);
    challenge.serverChallenge = message.mid(24, 8);
    if (message.size() >= 48) {
        const std::optional<QByteArray> info = Field(message, 40);
        if (!info)
            return std::nullopt;
        challenge.targetInfo = *info;
    }
    const std::optional<QByteArray> timestamp = FindTimestamp(challenge.targetInfo);
    if (!timestamp)
        return std::nullopt;
    challenge.timestamp = *timestamp;
    return challenge;
}

NtlmV2::Responses NtlmV2::Compute(const QByteArray& ntowf, const Challenge& challenge,
                                  const QByteArray& clientChallenge, const QByteArray& timestamp)
{
    QByteArray temp("\x01\x01\0\0\0\0\0\0", 8);
    temp += timestamp;
    temp += clientChallenge;
    temp += QByteArray(4, '\0');
    temp += challenge.targetInfo;
    temp += QByteArray(4, '\0');
    // The proof covers the server challenge, but only temp is sent after it, as the server holds
    // its own challenge. The NT response is thus 16 + 28 + target info + 4 bytes.
    const QByteArray proof = CQubMD5::HmacMD5(challenge.serverChallenge + temp, ntowf);
    Responses responses;
    responses.nt = proof + temp;
    // The choice follows the server's timestamp in the challenge, not the timestamp argument. Both
    // branches give 24 bytes.
    responses.lm = challenge.timestamp.isEmpty()
                       ? CQubMD5::HmacMD5(challenge.serverChallenge + clientChallenge, ntowf) + clientChallenge
                       : QByteArray(24, '\0');
    responses.sessionBaseKey = CQubMD5::HmacMD5(proof, ntowf);
    return responses;
}

QByteArray NtlmV2::Authenticate(const Challenge& challenge, const Responses& responses, const QString& user,
                                const QString& domain, const QString& workstation)
{
    // The message layout fixes this order; the last, empty entry is the session key. The header is
    // 8 signature + 4 type + 6 fields of 8 + 4 flags = 64 bytes.
    const QByteArray fields[] = {responses.lm, responses.nt, Utf16Le(domain), Utf16Le(user),
                                 Utf16Le(workstation), QByteArray()};
    constexpr std::uint32_t kHeader = 64;
    QByteArray message = kSignature;
    AppendLe32(message, 3);
    QByteArray payload;
    for (const QByteArray& field : fields) {
        AppendLe16(message, std::uint16_t(field.size()));
        AppendLe16(message, std::uint16_t(field.size()));
        // The offset is taken before the payload grows: a 24-byte LM response sits at 64, so the
        // NT response starts at 88.
        AppendLe32(message, kHeader + std::uint32_t(payload.size()));
        payload += field;
    }
    // Keeps the client's flags that the server also set. Unicode stays on whatever the server
    // answered, because the strings above are already UTF-16.
    AppendLe32(message, kClientFlags & (challenge.flags | kNegotiateUnicode | kNegotiateNtlm));
    return message + payload;
}

QByteArray NtlmV2::FileTime(std::int64_t unixSeconds)
{
    // For 0 this is 11644473600 × 10000000 = 116444736000000000 ticks.
    const auto ticks = std::uint64_t(unixSeconds + kEpochDifference) * 10000000u;
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out += char((ticks >> (8 * i)) & 0xFF);
    return out;
}
