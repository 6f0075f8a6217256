#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

// A Latin-1 text of at most 15 characters kept in place: a result the calculation writes
// (a number, a percent, a mark) is built without allocating, compared with the cell's text
// and copied into it only when the two differ.
class ShortText
{
public:
    static constexpr int kCapacity = 15;

    ShortText() = default;
    // The text, cut to the capacity.
    explicit ShortText(QLatin1StringView text)
        : m_size(std::uint8_t(std::min<qsizetype>(text.size(), kCapacity)))
    {
        std::copy_n(text.data(), m_size, m_chars.begin());
    }

    QLatin1StringView View() const { return QLatin1StringView(m_chars.data(), m_size); }
    bool IsEmpty() const { return m_size == 0; }
    // Appends a character when there is room.
    void Append(char c)
    {
        if (m_size < kCapacity)
            m_chars[m_size++] = c;
    }

private:
    std::array<char, kCapacity> m_chars{};
    std::uint8_t m_size = 0;
};
