/*
 * Counts how many cells have each text length and each length from the decimal point on, so that
 * an edit adjusts a few counts instead of scanning the list. Update takes the cell's old key by
 * index, so Rebuild must run first and again whenever cells move.
 */
#include "model/CellWidthTracker.h"

#include "model/CGBCellRecord.h"

#include <algorithm>
#include <limits>

namespace {

std::uint16_t SaturateToWord(qsizetype value)
{
    return std::uint16_t(std::clamp<qsizetype>(value, 0, std::numeric_limits<std::uint16_t>::max()));
}

} // namespace

CellWidthTracker::Key CellWidthTracker::KeyOf(const CGBCellRecord* cell)
{
    if (!cell)
        return {};
    const qsizetype length = cell->m_text.size();
    const qsizetype marks = cell->m_late || cell->m_incomplete ? 2 : 0;
    // Without a point indexOf gives -1: "85" yields 3, while "12.5" yields 4 - 2 = 2.
    const qsizetype point = cell->m_text.Utf16().View().indexOf(QLatin1Char('.'));
    return {SaturateToWord(length + marks), SaturateToWord(length - point)};
}

void CellWidthTracker::Rebuild(const OwnedList<CGBCellRecord>& cells)
{
    m_keys.resize(cells.size());
    m_chars.clear();
    m_decimals.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Key key = KeyOf(cells[i]);
        m_keys[i] = key;
        Add(m_chars, key.chars, 1);
        Add(m_decimals, key.decimals, 1);
    }
}

bool CellWidthTracker::Update(std::size_t index, const CGBCellRecord* cell)
{
    if (index >= m_keys.size())
        return false;
    // Read before the counts change, to tell whether the edit moved a maximum.
    const int chars = MaxChars();
    const int decimals = MaxDecimals();
    Key& key = m_keys[index];
    Add(m_chars, key.chars, -1);
    Add(m_decimals, key.decimals, -1);
    key = KeyOf(cell);
    Add(m_chars, key.chars, 1);
    Add(m_decimals, key.decimals, 1);
    return MaxChars() != chars || MaxDecimals() != decimals;
}

void CellWidthTracker::Add(Counts& counts, std::uint16_t value, int delta)
{
    if (value >= counts.size())
        counts.resize(std::size_t(value) + 1, 0);
    counts[value] += delta;
    // Trimming keeps the largest value present as the last index: with 3 and 5 counted, removing
    // the 5 shrinks the size from 6 to 4.
    while (!counts.empty() && counts.back() <= 0)
        counts.pop_back();
}
