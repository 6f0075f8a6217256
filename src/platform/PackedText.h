#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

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
    PackedText(const PackedText& other);
    PackedText(PackedText&& other) noexcept
        : m_word(other.m_word)
    {
        other.m_word = 0;
    }
    PackedText& operator=(const PackedText& other);
    PackedText& operator=(PackedText&& other) noexcept;
    PackedText& operator=(const QString& text);
    PackedText& operator=(QLatin1StringView text);
    ~PackedText() { Free(); }

    // The text of code-page bytes as a class file holds them.
    static PackedText FromCodePage(QByteArrayView bytes);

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
    // overwritten, and returns how many the text has: a save writes three per cell.
    qsizetype WriteInlineBytes(char* out) const;
    const QString* Heap() const { return IsHeap() ? reinterpret_cast<const QString*>(m_word) : nullptr; }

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
    void Free() noexcept;

    static constexpr std::uint64_t kInlineTag = 1; // else the word is a QString* or 0
    static constexpr std::uint64_t kDigitsTag = 2;
    static constexpr int kSizeShift = 2;
    static constexpr int kPayloadShift = 8;

    std::uint64_t m_word = 0;
};

static_assert(sizeof(PackedText) == 8);
