/*
 * Turns texts into one-word form and back. Building from text ends in PackInline, which tries both
 * in-word layouts in a single pass; when neither fits, the caller stores the address of a new
 * QString as the word. The lowest bit tells the two apart: it is set in a packed word and clear in
 * an address, because a QString is aligned. Each heap word owns its QString, so copying and
 * assigning go through helpers that make or delete one.
 */
#include "platform/PackedText.h"

#include "platform/AnsiCodec.h"

#include <cstring>

namespace {

// The 4-bit code of a character of packed_text::kDigits, -1 for any other.
constexpr std::array<std::int8_t, 256> MakeDigitCodes()
{
    std::array<std::int8_t, 256> codes{};
    for (auto& code : codes)
        code = -1;
    for (int i = 0; i < 16; ++i)
        codes[std::size_t(static_cast<unsigned char>(packed_text::kDigits[i]))] = std::int8_t(i);
    return codes;
}
constexpr std::array<std::int8_t, 256> kDigitCodes = MakeDigitCodes();

// A character that the code page and Latin-1 write as the same byte.
bool IsSharedByte(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

int DigitCode(char16_t c)
{
    return c < 0x80 ? kDigitCodes[c] : -1;
}

} // namespace

// Runs just after the word was copied from another text, while it still holds that text's address.
// Giving this text a QString of its own means each is deleted once; the characters stay shared
// until one side changes.
void PackedText::CopyHeap()
{
    m_word = reinterpret_cast<std::uint64_t>(new QString(*Heap()));
}

PackedText& PackedText::AssignHeap(const PackedText& other)
{
    // The copy is complete before the old text is freed, and the move that follows empties the
    // temporary, so its destructor has nothing to delete.
    if (this != &other)
        *this = PackedText(other);
    return *this;
}

PackedText& PackedText::operator=(const QString& text)
{
    return *this = PackedText(text);
}

PackedText& PackedText::operator=(QLatin1StringView text)
{
    return *this = PackedText(text);
}

void PackedText::FreeHeap() noexcept
{
    delete reinterpret_cast<QString*>(m_word);
}

// Needs a text whose word is still 0: it frees nothing, and leaves the word alone for an empty
// text or on false. "10" becomes 0x303109: bytes 0x31 and 0x30 above a low byte of size 2 and the
// inline tag. "100.0000" is too long for bytes, so its codes 1, 0, 0, 10, 0, 0, 0, 0 give
// 0xA00123.
template <typename CharAt>
bool PackedText::PackInline(qsizetype size, CharAt charAt)
{
    if (size == 0)
        return true;
    bool bytes = size <= kMaxBytes;
    bool digits = size <= kMaxDigits;
    std::uint64_t byteWord = 0;
    std::uint64_t digitWord = 0;
    // Both forms are built side by side until neither can hold the text. The length limits keep
    // the shifts within 64 bits: 56 for the seventh byte, 60 for the fourteenth digit.
    for (qsizetype i = 0; i < size && (bytes || digits); ++i) {
        const char16_t c = charAt(i);
        bytes = bytes && IsSharedByte(c);
        if (bytes)
            byteWord |= std::uint64_t(c) << (kPayloadShift + 8 * i);
        const int code = DigitCode(c);
        digits = digits && code >= 0;
        if (digits)
            digitWord |= std::uint64_t(code) << (kPayloadShift + 4 * i);
    }
    const std::uint64_t sizeBits = std::uint64_t(size) << kSizeShift;
    // A text such as "95" fits both forms. Bytes must win each time, or equal texts could have
    // different words and compare as unequal.
    if (bytes)
        m_word = byteWord | sizeBits | kInlineTag;
    else if (digits)
        m_word = digitWord | sizeBits | kDigitsTag | kInlineTag;
    return bytes || digits;
}

void PackedText::Pack(const QString& text)
{
    // A text on the heap shares the caller's characters.
    if (!PackInline(text.size(), [&text](qsizetype i) { return text[i].unicode(); }))
        m_word = reinterpret_cast<std::uint64_t>(new QString(text));
}

void PackedText::Pack(QLatin1StringView text)
{
    if (!PackInline(text.size(), [text](qsizetype i) { return char16_t(static_cast<unsigned char>(text.data()[i])); }))
        m_word = reinterpret_cast<std::uint64_t>(new QString(text));
}

PackedText PackedText::FromOtherCodePage(QByteArrayView bytes)
{
    PackedText packed;
    // A byte of 0x80..0x9F is no Latin-1 character: such a text decodes to the heap.
    const auto byteAt = [bytes](qsizetype i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        return b >= 0x80 && b < 0xA0 ? char16_t(0x80) : char16_t(b);
    };
    if (!packed.PackInline(bytes.size(), byteAt))
        packed.m_word = reinterpret_cast<std::uint64_t>(new QString(AnsiCodec::Decode(bytes.data(), bytes.size())));
    return packed;
}

qsizetype PackedText::size() const
{
    if (const QString* heap = Heap())
        return heap->size();
    return qsizetype((m_word >> kSizeShift) & 0x3F);
}

// For a heap text the result only points at the QString owned here, so it must not be used after
// this text is changed or destroyed. A text in the word is copied out and has no such tie.
PackedText::Chars PackedText::Utf16() const
{
    Chars chars;
    if (const QString* heap = Heap()) {
        chars.m_heap = heap;
        return chars;
    }
    chars.m_size = size();
    const std::uint64_t payload = m_word >> kPayloadShift;
    if (m_word & kDigitsTag) {
        for (qsizetype i = 0; i < chars.m_size; ++i)
            chars.m_buffer[std::size_t(i)] = char16_t(packed_text::kDigits[(payload >> (4 * i)) & 0xF]);
    } else {
        for (qsizetype i = 0; i < chars.m_size; ++i)
            chars.m_buffer[std::size_t(i)] = char16_t((payload >> (8 * i)) & 0xFF);
    }
    return chars;
}

QString PackedText::ToString() const
{
    if (const QString* heap = Heap())
        return *heap;
    return Utf16().View().toString();
}

bool operator==(const PackedText& a, const PackedText& b)
{
    if (a.m_word == b.m_word)
        return true;
    const QString* heapA = a.Heap();
    const QString* heapB = b.Heap();
    // Equal heap texts usually have different addresses, so their characters decide. A heap text
    // never equals one in the word, which would have been packed too.
    return heapA && heapB && *heapA == *heapB;
}
