#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace packed_text {

// The characters of the digit form, by their 4-bit code.
inline constexpr char kDigits[] = "0123456789.%-+eE";

// The two characters of a byte of packed digits, the low four bits first.
constexpr std::array<std::array<char, 2>, 256> MakeDigitPairs()
{
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t b = 0; b < pairs.size(); ++b)
        pairs[b] = {kDigits[b & 0xF], kDigits[b >> 4]};
    return pairs;
}
inline constexpr std::array<std::array<char, 2>, 256> kDigitPairs = MakeDigitPairs();

} // namespace packed_text

// A text in one 64-bit word, for records held by the hundred thousand (a class's cells):
// a short text is kept in the word itself, a longer one on the heap.
//
// - Up to 7 characters of the code page that mean the same in Latin-1 (below 0x80, or
//   0xA0 to 0xFF) are kept as their bytes: a score, a letter, "e".
// - Up to 14 characters of digits and ".%-+eE" are kept as 4 bits each: a percent with
//   four decimals such as "100.0000".
// - Any other text is a QString of its own on the heap.
//
// Every text has one form only (the first of these it fits), so two texts are equal
// exactly when their words are equal, unless both are on the heap. The members that
// mirror QString's (isEmpty, size, clear) are named as QString's, so that code reading a
// record's text reads either.
class PackedText
{
public:
    static constexpr qsizetype kMaxBytes = 7;
    static constexpr qsizetype kMaxDigits = 14;

    PackedText() = default;
    // Explicit, so that `ok ? cell.m_text : QString()` is a QString.
    explicit PackedText(const QString& text) { Pack(text); }
    explicit PackedText(QLatin1StringView text) { Pack(text); }
    // A text in the word is copied as the word; only a text on the heap costs a call.
    PackedText(const PackedText& other)
        : m_word(other.m_word)
    {
        if (IsHeap())
            CopyHeap();
    }
    PackedText(PackedText&& other) noexcept
        : m_word(other.m_word)
    {
        other.m_word = 0;
    }
    PackedText& operator=(const PackedText& other)
    {
        if (IsHeap() || other.IsHeap())
            return AssignHeap(other);
        m_word = other.m_word;
        return *this;
    }
    PackedText& operator=(PackedText&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_word = other.m_word;
            other.m_word = 0;
        }
        return *this;
    }
    PackedText& operator=(const QString& text);
    PackedText& operator=(QLatin1StringView text);
    ~PackedText() { Free(); }

    // The text of code-page bytes as a class file holds them.
    static PackedText FromCodePage(QByteArrayView bytes)
    {
        PackedText packed;
        if (!packed.AssignShortAscii(bytes))
            packed = FromOtherCodePage(bytes);
        return packed;
    }
    // Takes the text of code-page bytes when it is empty or up to 7 bytes below 0x80
    // (nearly every score), packed here without a call; false, the text unchanged, for
    // any other.
    bool AssignShortAscii(QByteArrayView bytes)
    {
        const qsizetype size = bytes.size();
        if (size > kMaxBytes)
            return false;
        std::uint64_t word = 0;
        unsigned char high = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            high |= b;
            word |= std::uint64_t(b) << (8 * i);
        }
        if (high & 0x80)
            return false;
        AssignAscii(word, size);
        return true;
    }
    // Takes a text of `size` bytes (up to 7), each below 0x80, given as one number whose
    // lowest byte is the first character and whose bytes past the text are 0.
    void AssignAscii(std::uint64_t bytes, qsizetype size)
    {
        Free();
        if (size > 0)
            m_word = (bytes << kPayloadShift) | (std::uint64_t(size) << kSizeShift) | kInlineTag;
    }

    QString ToString() const;
    operator QString() const { return ToString(); }

    bool isEmpty() const { return m_word == 0; }
    qsizetype size() const;
    void clear() { *this = PackedText(); }

    // The characters of the text, decoded next to the caller instead of on the heap.
    class Chars
    {
    public:
        QStringView View() const { return m_heap ? QStringView(*m_heap) : QStringView(m_buffer.data(), m_size); }
        operator QStringView() const { return View(); }

    private:
        friend class PackedText;
        std::array<char16_t, kMaxDigits> m_buffer;
        qsizetype m_size = 0;
        const QString* m_heap = nullptr;
    };
    Chars Utf16() const;

    // Writes the code-page bytes of a text kept in the word (not on the heap: Heap() then)
    // at out, which has room for kMaxDigits bytes of which those past the text may be
    // overwritten, and returns how many the text has.
    qsizetype WriteInlineBytes(char* out) const;
    const QString* Heap() const { return IsHeap() ? reinterpret_cast<const QString*>(m_word) : nullptr; }
    // A key that two texts kept in the word share exactly when they are equal; 0 for the
    // empty text and for a text on the heap.
    std::uint64_t InlineKey() const { return IsHeap() ? 0 : m_word; }

    friend bool operator==(const PackedText& a, const PackedText& b);
    friend bool operator==(const PackedText& a, QStringView b) { return a.Utf16().View() == b; }
    friend bool operator==(const PackedText& a, const QString& b) { return a.Utf16().View() == QStringView(b); }
    friend bool operator==(const PackedText& a, QLatin1StringView b) { return a.Utf16().View() == b; }

private:
    bool IsHeap() const { return m_word != 0 && (m_word & kInlineTag) == 0; }
    void Pack(const QString& text);
    void Pack(QLatin1StringView text);
    template <typename CharAt>
    bool PackInline(qsizetype size, CharAt charAt);
    void Free() noexcept
    {
        if (IsHeap())
            FreeHeap();
        m_word = 0;
    }
    void FreeHeap() noexcept;
    void CopyHeap();
    PackedText& AssignHeap(const PackedText& other);
    static PackedText FromOtherCodePage(QByteArrayView bytes);

    static constexpr std::uint64_t kInlineTag = 1; // else the word is a QString* or 0
    static constexpr std::uint64_t kDigitsTag = 2;
    static constexpr int kSizeShift = 2;
    static constexpr int kPayloadShift = 8;

    std::uint64_t m_word = 0;
};

static_assert(sizeof(PackedText) == 8);

// In line: a save writes three texts per cell.
inline qsizetype PackedText::WriteInlineBytes(char* out) const
{
    const auto length = qsizetype((m_word >> kSizeShift) & 0x3F);
    std::uint64_t payload = m_word >> kPayloadShift;
    if ((m_word & kDigitsTag) == 0) {
        // Character i is byte i of the payload: stored in one move on a little-endian machine.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &payload, sizeof payload);
        } else {
            for (std::size_t i = 0; i < sizeof payload; ++i, payload >>= 8)
                out[i] = char(payload & 0xFF);
        }
        return length;
    }
    // Two digits a byte of the payload, the first in its low four bits.
    for (qsizetype i = 0; i < length; i += 2, payload >>= 8)
        std::memcpy(out + i, packed_text::kDigitPairs[payload & 0xFF].data(), 2);
    return length;
}
