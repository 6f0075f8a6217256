/*
 * Computes the 16-byte MD4 digest of a byte array in one call. Hash pads a copy to whole 64-byte
 * blocks and passes them in order to Transform, which mixes each into four 32-bit words. The sums
 * rely on unsigned wrap-around, so the words must stay exactly 32 bits wide.
 */
#include "net/mail/Md4.h"

#include <array>
#include <cstdint>

namespace {

// s must be 1 to 31, since a shift by 32 is undefined. Rotate(0x80000001, 3) gives 0x8 | 0x4 =
// 0xC.
std::uint32_t Rotate(std::uint32_t x, int s)
{
    return (x << s) | (x >> (32 - s));
}

void Transform(std::array<std::uint32_t, 4>& state, const unsigned char* block)
{
    std::uint32_t x[16];
    // Built byte by byte, low byte first, so neither the machine's byte order nor the block's
    // alignment matters.
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(block[i * 4]) | (std::uint32_t(block[i * 4 + 1]) << 8)
               | (std::uint32_t(block[i * 4 + 2]) << 16) | (std::uint32_t(block[i * 4 + 3]) << 24);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    // Takes y's bit where x1 has a 1, else z's.
    auto f = [](std::uint32_t x1, std::uint32_t y, std::uint32_t z) { return (x1 & y) | (~x1 & z); };
    // The majority: a bit is set when at least two of the three have it.
    auto g = [](std::uint32_t x1, std::uint32_t y, std::uint32_t z) { return (x1 & y) | (x1 & z) | (y & z); };
    auto h = [](std::uint32_t x1, std::uint32_t y, std::uint32_t z) { return x1 ^ y ^ z; };

    static constexpr int kShift1[4] = {3, 7, 11, 19};
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t t = Rotate(a + f(b, c, d) + x[i], kShift1[i % 4]);
        // The order matters: each variable is copied before it is overwritten.
        a = d, d = c, c = b, b = t;
    }
    static constexpr int kOrder2[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    static constexpr int kShift2[4] = {3, 5, 9, 13};
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t t = Rotate(a + g(b, c, d) + x[kOrder2[i]] + 0x5A827999u, kShift2[i % 4]);
        a = d, d = c, c = b, b = t;
    }
    static constexpr int kOrder3[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    static constexpr int kShift3[4] = {3, 9, 11, 15};
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t t = Rotate(a + h(b, c, d) + x[kOrder3[i]] + 0x6ED9EBA1u, kShift3[i % 4]);
        a = d, d = c, c = b, b = t;
    }
    // Adding to the old state chains the blocks, so state must stay untouched until here.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

QByteArray Md4::Hash(const QByteArray& data)
{
    std::array<std::uint32_t, 4> state = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
    QByteArray padded = data;
    padded += char(0x80);
    // Leaves 8 bytes for the length: 3 bytes of data grow to 56 and then 64, while 56 bytes need a
    // second block and end at 128.
    while (padded.size() % 64 != 56)
        padded += char(0);
    const std::uint64_t bits = std::uint64_t(data.size()) * 8;
    for (int i = 0; i < 8; ++i)
        padded += char((bits >> (8 * i)) & 0xFF);
    // Unsigned, because a signed char of 0x80 or more would spread its sign into the upper bits of
    // the word.
    const auto* bytes = reinterpret_cast<const unsigned char*>(padded.constData());
    for (qsizetype offset = 0; offset < padded.size(); offset += 64)
        Transform(state, bytes + offset);
    QByteArray digest;
    for (const std::uint32_t word : state) {
        for (int i = 0; i < 4; ++i)
            digest += char((word >> (8 * i)) & 0xFF);
    }
    return digest;
}
