/*
 * Computes MD5 digests with OpenSSL and builds the keyed HMAC form from two of them, the inner
 * over the text and the outer over the inner digest.
 */
#include "net/mail/CQubMD5.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

constexpr qsizetype kBlock = 64;

} // namespace

QByteArray CQubMD5::Hash(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.constData(), std::size_t(data.size()), digest, &length, EVP_md5(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), qsizetype(length));
}

QByteArray CQubMD5::HmacMD5(const QByteArray& text, const QByteArray& key)
{
    // Brings the key to exactly one block: 80 bytes become a 16-byte digest and then 48 zeros,
    // while a key of 64 bytes gets none.
    QByteArray block = key.size() > kBlock ? Hash(key) : key;
    block.append(kBlock - block.size(), '\0');
    QByteArray inner(kBlock, '\0');
    QByteArray outer(kBlock, '\0');
    for (qsizetype i = 0; i < kBlock; ++i) {
        inner[i] = char(block[i] ^ 0x36);
        outer[i] = char(block[i] ^ 0x5C);
    }
    const QByteArray result = Hash(outer + Hash(inner + text));
    // These buffers hold the key or a plain XOR of it, so they are overwritten. The caller's key
    // stays intact, because writing to a shared QByteArray detaches it first.
    OPENSSL_cleanse(block.data(), std::size_t(block.size()));
    OPENSSL_cleanse(inner.data(), std::size_t(inner.size()));
    OPENSSL_cleanse(outer.data(), std::size_t(outer.size()));
    return result;
}

QByteArray CQubMD5::DigestToHex(const QByteArray& digest, bool upper)
{
    const QByteArray hex = digest.toHex();
    return upper ? hex.toUpper() : hex;
}
