#pragma once

#include "platform/OwnedList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CGBCellRecord;

// What the automatic cell width of a category reads from its score cells: the longest
// text (two characters longer when marked late or incomplete) and the longest run from
// the decimal point to the end of a text. The tracker keeps what each cell gives and how
// many cells give each value, so that one edited cell updates the maxima without a walk
// over the category.
class CellWidthTracker
{
public:
    struct Key {
        std::uint16_t chars = 0;
        std::uint16_t decimals = 0;
    };

    // The values a cell contributes; an absent cell contributes nothing.
    static Key KeyOf(const CGBCellRecord* cell);

    // Reads every cell of the list afresh.
    void Rebuild(const OwnedList<CGBCellRecord>& cells);
    // The cell at a position of the list is now `cell`; true when a maximum changed.
    bool Update(std::size_t index, const CGBCellRecord* cell);
    // How many cells the tracker holds.
    std::size_t Size() const { return m_keys.size(); }
    int MaxChars() const { return Max(m_chars); }
    int MaxDecimals() const { return Max(m_decimals); }

private:
    // Counts by value; the last entry is never 0, so the largest value is the size - 1.
    using Counts = std::vector<int>;

    static void Add(Counts& counts, std::uint16_t value, int delta);
    static int Max(const Counts& counts) { return counts.empty() ? 0 : int(counts.size()) - 1; }

    std::vector<Key> m_keys;
    Counts m_chars;
    Counts m_decimals;
};
