/*
 * Checks the NTLMv2 sign-in code from the bottom up: the MD4 and HMAC-MD5 digests first, then the
 * responses computed from them, then the binary messages that carry those responses. The digests
 * and responses are compared with published values, so an error in a lower layer shows in its own
 * test as well as in those above it. The message tests build a challenge by hand, parse it, and
 * read the reply back through its own length and offset fields.
 */
#include "net/mail/CQubMD5.h"
#include "net/mail/Md4.h"
#include "net/mail/NtlmV2.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The challenge of the published NTLMv2 example: server challenge 0123456789abcdef and
// the target information NbDomainName "Domain", NbComputerName "Server".
NtlmV2::Challenge PublishedChallenge()
{
    NtlmV2::Challenge challenge;
    challenge.serverChallenge = Hex("0123456789abcdef");
    // Each item is a two-byte type, a two-byte length and the text in UTF-16, low byte first: 0200
    // 0c00 announces type 2 with 12 bytes, the six letters of Domain. Four zero bytes end the
    // list, which makes 36 bytes in all.
    challenge.targetInfo = Hex("02000c0044006f006d00610069006e0001000c0053006500720076006500720000000000");
    return challenge;
}

// The fixed part is 12 + 8 + 4 + 16 + 8 = 48 bytes, which is why the offset field says 0x30. A
// change to an earlier field has to be matched there.
QByteArray ChallengeMessage(const QByteArray& targetInfo)
{
    // The length is given because the text holds zero bytes, where a plain C string would end.
    QByteArray message("NTLMSSP\0\x02\0\0\0", 12);
    message += QByteArray(8, '\0');                 // target name: none
    message += Hex("05828a00");                     // flags
    message += Hex("0123456789abcdef") + QByteArray(8, '\0');
    // Length and allocated length, two bytes each. Only the low byte is filled in, so the target
    // information must stay under 256 bytes; 36 bytes give 24 00 24 00.
    message += char(targetInfo.size()) + QByteArray(1, '\0') + char(targetInfo.size()) + QByteArray(1, '\0');
    message += Hex("30000000");                     // target information at 48
    return message + targetInfo;
}

} // namespace

TEST(Md4Test, Rfc1320Vectors)
{
    const std::pair<QByteArray, const char*> vectors[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
        {QByteArray("1234567890").repeated(8), "e33b4ddc9c38f2199c3e7b164fcc0536"},
    };
    // The last two inputs reach a second 64-byte block: 62 characters leave no room for the
    // padding byte and the 8-byte length, and 80 characters exceed one block by themselves.
    for (const auto& [input, digest] : vectors)
        EXPECT_EQ(Md4::Hash(input).toHex(), QByteArray(digest)) << input.constData();
}

TEST(CQubMD5Test, HmacMd5Rfc2104AndLongKeys)
{
    EXPECT_EQ(CQubMD5::HmacMD5("Hi There", QByteArray(16, '\x0b')).toHex(), "9294727a3638bb1c13f48ef8158bfc9d");
    EXPECT_EQ(CQubMD5::HmacMD5("what do ya want for nothing?", "Jefe").toHex(), "750c783e6ab0b503eaa86e310a5db738");
    // An 80-byte key is hashed first; a 64-byte key is used as it is.
    EXPECT_EQ(CQubMD5::HmacMD5("Test Using Larger Than Block-Size Key - Hash Key First", QByteArray(80, '\xaa')).toHex(),
              "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
    const QByteArray key64(64, 'k');
    // The 64-byte key is the boundary. Were it hashed first as longer keys are, both calls would
    // work with the same key and return equal digests.
    EXPECT_NE(CQubMD5::HmacMD5("x", key64), CQubMD5::HmacMD5("x", CQubMD5::Hash(key64)));
    EXPECT_EQ(CQubMD5::DigestToHex(Hex("00ff"), true), "00FF");
}

TEST(NtlmV2Test, PublishedTestVectors)
{
    const QByteArray ntowf = NtlmV2::NtowfV2(QStringLiteral("Password"), QStringLiteral("User"), QStringLiteral("Domain"));
    EXPECT_EQ(ntowf.toHex(), "0c868a403bfd7a93a3001ef22ef02e3f");
    const NtlmV2::Responses responses =
        NtlmV2::Compute(ntowf, PublishedChallenge(), Hex("aaaaaaaaaaaaaaaa"), QByteArray(8, '\0'));
    // The first 16 bytes are the keyed proof. The rest is the data it covers: a fixed header, the
    // 8-byte time passed as zeros, the client challenge, and the target information between two
    // groups of four zero bytes.
    EXPECT_EQ(responses.nt.toHex(), "68cd0ab851e51c96aabc927bebef6a1c"
                                    "01010000000000000000000000000000aaaaaaaaaaaaaaaa00000000"
                                    "02000c0044006f006d00610069006e0001000c0053006500720076006500720000000000"
                                    "00000000");
    // This challenge carries no timestamp, so the LM response is a real one: a 16-byte digest
    // followed by the 8-byte client challenge.
    EXPECT_EQ(responses.lm.toHex(), "86c35097ac9cec102554764a57cccc19aaaaaaaaaaaaaaaa");
    EXPECT_EQ(responses.sessionBaseKey.toHex(), "8de40ccadbc14a82f15cb0ad0de95ca3");
}

TEST(NtlmV2Test, ChallengeAndAuthenticateMessages)
{
    const QByteArray info = PublishedChallenge().targetInfo;
    const std::optional<NtlmV2::Challenge> challenge = NtlmV2::ParseChallenge(ChallengeMessage(info));
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->serverChallenge.toHex(), "0123456789abcdef");
    EXPECT_EQ(challenge->targetInfo, info);
    EXPECT_TRUE(challenge->timestamp.isEmpty());

    // A server timestamp is used in place of the client's clock, and the LM response is zero.
    const QByteArray stamped = Hex("0700080011223344556677880000000000");
    const std::optional<NtlmV2::Challenge> withTime = NtlmV2::ParseChallenge(ChallengeMessage(stamped));
    ASSERT_TRUE(withTime);
    EXPECT_EQ(withTime->timestamp.toHex(), "1122334455667788");
    EXPECT_EQ(NtlmV2::Compute(QByteArray(16, 'k'), *withTime, QByteArray(8, 'c'), withTime->timestamp).lm, QByteArray(24, '\0'));

    // Three ways to be too short: a bare signature; a message cut at 50 bytes, with 2 of its
    // promised 36 bytes of target information; and an item that claims 255 bytes with none behind
    // it. Each must give no challenge at all.
    for (const QByteArray& broken : {QByteArray("NTLMSSP"), ChallengeMessage(info).left(50),
                                     ChallengeMessage(Hex("0700ff00"))}) {
        EXPECT_FALSE(NtlmV2::ParseChallenge(broken)) << broken.toHex().constData();
    }

    // Different letters and lengths make swapped LM and NT fields show up below.
    const NtlmV2::Responses responses{QByteArray(24, 'l'), QByteArray(60, 'n'), {}};
    const QByteArray message = NtlmV2::Authenticate(*challenge, responses, QStringLiteral("ann"), QStringLiteral("SCHOOL"),
                                                    QStringLiteral("PC"));
    // Reads a descriptor: length at 0, allocated length at 2, which is skipped, and offset at 4.
    // Following the offset leaves the order of the payload free, and mid returns an empty array
    // for an offset past the end.
    const auto field = [&](int at) {
        const quint16 length = qFromLittleEndian<quint16>(message.constData() + at);
        const quint32 offset = qFromLittleEndian<quint32>(message.constData() + at + 4);
        return message.mid(offset, length);
    };
    EXPECT_TRUE(message.startsWith(QByteArray("NTLMSSP\0\x03\0\0\0", 12)));
    EXPECT_EQ(field(12), responses.lm);
    EXPECT_EQ(field(20), responses.nt);
    // The domain comes before the user in the message, although Authenticate takes the user first.
    // Names are UTF-16 without a terminator, so SCHOOL takes 12 bytes.
    EXPECT_EQ(field(28), QByteArray("S\0C\0H\0O\0O\0L\0", 12));
    EXPECT_EQ(field(36), QByteArray("a\0n\0n\0", 6));
    EXPECT_EQ(field(44), QByteArray("P\0C\0", 4));
    // The Unix epoch lies 11644473600 seconds after the start of 1601; in steps of 100 ns that is
    // 0x019DB1DED53E8000, stored low byte first.
    EXPECT_EQ(NtlmV2::FileTime(0).toHex(), "00803ed5deb19d01");
}
