#pragma once

#include <QtGlobal>

#include <map>

class CGBCategory;
class CGBCellRecord;

// What the automatic cell width of a category reads from its score cells: the longest
// text (two characters longer when marked late or incomplete) and the longest run from
// the decimal point to the end of a text. The tracker keeps how many cells give each
// value, so that one edited cell tells without a walk over the category whether these
// maxima, and with them possibly the width, changed.
class CellWidthTracker
{
public:
    struct Key {
        qsizetype chars = 0;
        qsizetype decimals = 0;
    };

    // The values a cell contributes; an absent cell contributes nothing.
    static Key KeyOf(const CGBCellRecord* cell);

    void Rebuild(const CGBCategory& category);
    // Notes that a cell went from `before` to `after`; true when a maximum changed.
    bool Update(Key before, Key after);

private:
    static void Add(std::map<qsizetype, int>& counts, qsizetype value, int delta);
    static qsizetype Max(const std::map<qsizetype, int>& counts);

    std::map<qsizetype, int> m_chars;
    std::map<qsizetype, int> m_decimals;
};
