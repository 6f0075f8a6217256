/*
 * Keeps a count per text length and per decimal run, so the largest key of each map is the current
 * maximum. Rebuild fills both maps from a category; after that, Update needs the key the cell had
 * when it was last counted, or the counts drift.
 */
#include "grid/CellWidthTracker.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"

CellWidthTracker::Key CellWidthTracker::KeyOf(const CGBCellRecord* cell)
{
    if (!cell)
        return {};
    const qsizetype length = cell->m_text.size();
    const qsizetype marks = cell->m_late || cell->m_incomplete ? 2 : 0;
    // Without a point indexOf gives -1, so "85" counts 2 + 1 = 3, the same as "8.25" with 4 - 1.
    return {length + marks, length - cell->m_text.indexOf(QLatin1Char('.'))};
}

void CellWidthTracker::Rebuild(const CGBCategory& category)
{
    m_chars.clear();
    m_decimals.clear();
    for (const auto& cell : category.m_cells) {
        const Key key = KeyOf(cell.get());
        Add(m_chars, key.chars, 1);
        Add(m_decimals, key.decimals, 1);
    }
}

bool CellWidthTracker::Update(Key before, Key after)
{
    const qsizetype chars = Max(m_chars);
    const qsizetype decimals = Max(m_decimals);
    Add(m_chars, before.chars, -1);
    Add(m_decimals, before.decimals, -1);
    Add(m_chars, after.chars, 1);
    Add(m_decimals, after.decimals, 1);
    return Max(m_chars) != chars || Max(m_decimals) != decimals;
}

void CellWidthTracker::Add(std::map<qsizetype, int>& counts, qsizetype value, int delta)
{
    // A value no cell has any more must leave the map, since Max reads the last key whatever its
    // count.
    const int count = (counts[value] += delta);
    if (count <= 0)
        counts.erase(value);
}

qsizetype CellWidthTracker::Max(const std::map<qsizetype, int>& counts)
{
    return counts.empty() ? 0 : counts.rbegin()->first;
}
