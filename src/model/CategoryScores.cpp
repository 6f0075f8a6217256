/*
 * Turns the score texts of a category into a table of typed cells, row after row, each with a
 * value and a share of its column's maximum. Columns are read first, because percents and letters
 * are worth a part of that maximum; ReadRows then fills the cells, at once or in slices. The score
 * counts per column feed the masks that Classify makes, and Uncount and ReadCell keep both in step
 * when a cell is read again. Refresh keeps the table for another run if the facts behind its
 * values still hold.
 */
#include "model/CategoryScores.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// What a score text is: empty, "e", a number, a percent ("%" last; elsewhere it is worth
// nothing) or a letter.
struct ScoreText {
    enum class Form { Empty, Excused, Number, Percent, MisplacedPercent, Letter };
    Form form = Form::Empty;
    double number = 0;
};

// 1e22 is the largest power of ten that a double holds exactly, so the table ends there.
constexpr std::array<double, 23> kPow10 = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactDigits = 15; // below 2^53, so the digits convert exactly

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Digits with at most one point as a double: exact while they fit 15 places (a double
// holds such digits and the power of ten exactly, so the one division rounds the way atof
// rounds). False for anything else.
bool ReadDigits(const char16_t* p, const char16_t* end, double& number)
{
    std::uint64_t digits = 0;
    int significant = 0;
    int fractionDigits = 0;
    bool any = false;
    bool fraction = false;
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c == u'.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        any = true;
        // Leading zeros do not use up the 15 places: 0.05 has one significant digit and two
        // fraction digits and gives 5 / 100.
        significant += significant > 0 || c != u'0' ? 1 : 0;
        if (significant > kExactDigits)
            return false;
        digits = digits * 10 + std::uint64_t(c - u'0');
        fractionDigits += fraction ? 1 : 0;
    }
    // Refuses a lone point, leftover characters such as a second point, and more fraction digits
    // than the power table covers.
    if (!any || p != end || fractionDigits >= int(kPow10.size()))
        return false;
    number = double(digits) / kPow10[std::size_t(fractionDigits)];
    return true;
}

// A whole number of at most 9 digits, the commonest score.
bool ReadWhole(const char16_t* p, const char16_t* end, double& number)
{
    constexpr std::ptrdiff_t kMaxDigits = 9;
    if (p == end || end - p > kMaxDigits)
        return false;
    std::uint32_t whole = 0;
    for (; p < end; ++p) {
        // Unsigned arithmetic lets one comparison catch both sides: a point, 46 - 48, wraps to a
        // huge number.
        const auto digit = std::uint32_t(*p) - u'0';
        if (digit > 9)
            return false;
        whole = whole * 10 + digit;
    }
    number = double(whole);
    return true;
}

// The usual score, read in one pass: digits with at most one point, perhaps followed by "%".
bool ReadPlainScore(QStringView text, ScoreText& read)
{
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    // Reads the last character, so the text must not be empty; ReadScoreText returns earlier for
    // an empty one.
    const bool percent = end[-1] == u'%';
    if (percent)
        --end;
    // A failed ReadWhole leaves the number alone, so ReadDigits starts afresh. A lone "%" leaves
    // no digits and both refuse it.
    if (!ReadWhole(p, end, read.number) && !ReadDigits(p, end, read.number))
        return false;
    read.form = percent ? ScoreText::Form::Percent : ScoreText::Form::Number;
    return true;
}

// What a score text is and, when it is numeric, its leading number as TextToDouble reads it.
ScoreText ReadScoreText(QStringView text)
{
    ScoreText read;
    if (text.isEmpty())
        return read;
    // Comes before the letter case, so that "e" is not looked up on the grading scale.
    if (text.size() == 1 && (text[0] == u'e' || text[0] == u'E')) {
        read.form = ScoreText::Form::Excused;
        return read;
    }
    if (ReadPlainScore(text, read))
        return read;
    read.form = ScoreText::Form::Letter;
    if (!IsNumericText(text))
        return read;
    read.number = TextToDouble(text);
    if (!text.contains(QLatin1Char('%')))
        read.form = ScoreText::Form::Number;
    else
        read.form = text.endsWith(QLatin1Char('%')) ? ScoreText::Form::Percent : ScoreText::Form::MisplacedPercent;
    return read;
}

} // namespace

// Forms by the text's key, in a small table that a new text takes over from an older one.
class CategoryScores::ScoreForms
{
public:
    ScoreText Read(const PackedText& text)
    {
        const std::uint64_t key = text.InlineKey();
        // Key 0 also marks an unused slot, so a text with that key bypasses the table and is
        // parsed each time.
        if (key == 0)
            return ReadScoreText(text.Utf16());
        // The top 8 bits of the product choose one of 256 slots. Keys may share a slot, so the
        // full key is compared, and on a difference the newer text replaces the older.
        Slot& slot = m_slots[(key * kScatter) >> (64 - kSlotBits)];
        if (slot.key != key) {
            const ScoreText read = ReadScoreText(text.Utf16());
            slot = {key, std::uint8_t(read.form), read.number};
        }
        return {ScoreText::Form(slot.form), slot.number};
    }

private:
    static constexpr int kSlotBits = 8;
    static constexpr std::uint64_t kScatter = 0x9E3779B97F4A7C15ULL;
    struct Slot {
        std::uint64_t key = 0;
        std::uint8_t form = 0; // a ScoreText::Form
        double number = 0;
    };
    std::array<Slot, std::size_t(1) << kSlotBits> m_slots{};
};

namespace {

// RoundToWhole of a score, worked out in line for the scores that fit 16 bits: every
// score of a class at 0 decimal places passes here.
float WholeScore(float value)
{
    // Written as a negation so that a value that is not a number goes this way too; the conversion
    // to int below needs a value in range.
    if (!(value > -32768.0f && value < 32767.0f))
        return RoundToWhole(value);
    const auto whole = float(int(value));
    // 87.4 leaves 0.4 over 87 and stays 87; 87.5 leaves 0.5 and becomes 88. The cut goes toward
    // zero, so -2.7 gives -2.
    return value - whole < 0.5f ? whole : whole + 1.0f;
}

// A score's share of its column's maximum, in hundred-thousandths cut toward zero;
// saturated at the limits of 32 bits, 0 where it is not a number.
std::int32_t ShareOfMaximum(float value, float maximum)
{
    constexpr float kRatioScale = 100000.0f;
    // 45 of 50 gives 90000. A maximum of 0 gives infinity or, for 0 of 0, not-a-number; the tests
    // below turn both into a defined integer, which a plain conversion would not.
    const float share = value * kRatioScale / maximum;
    if (share > -2147483648.0f && share < 2147483648.0f)
        return std::int32_t(share);
    if (share != share)
        return 0;
    return share < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

// Asks the memory for the records a few cells ahead (a record holds its text): reading a
// class's cells waits on memory more than it computes.
void Prefetch(const OwnedList<CGBCellRecord>& records, std::size_t i)
{
    constexpr std::size_t kRecordsAhead = 16;
    if (i + kRecordsAhead < records.size())
        __builtin_prefetch(records[i + kRecordsAhead]);
}

} // namespace

const CategoryScores::Cell CategoryScores::kMissing{};

CategoryScores::CategoryScores(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing)
    : CategoryScores(category, subject, excuseMissing, Unread{})
{
    ReadAhead(category, m_rows);
}

// Prepares the columns and the tables without reading a cell; ReadAhead then takes the rows in
// slices.
CategoryScores::CategoryScores(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, Unread)
    : m_excuseMissing(excuseMissing)
    , m_subject(subject)
{
    // Refresh gives the table up when the document's generation differs from this one.
    m_generation = category.Document() ? category.Document()->ScoreGeneration() : 0;
    m_columns = ReadColumns(category);
    MakeCells(category, 0, -1);
    ClassifyColumns();
}

bool CategoryScores::ReadAhead(const CGBCategory& category, int rows)
{
    ReadRows(category, rows);
    return Complete();
}

bool CategoryScores::WholeScores(const CGBCategory& category)
{
    return category.Document() && category.Document()->m_decimalPlaces == 0;
}

// Tries to keep the table for another run. False means that its shape differs or that a cell value
// may rest on something changed; the kept columns are then not replaced.
bool CategoryScores::Refresh(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing)
{
    const int columns = std::max<int>(category.m_columnCount, 0);
    const int rows = columns > 0 ? std::max<int>(category.m_rowCount, 0) : 0;
    if (!category.Document() || category.Document()->ScoreGeneration() != m_generation || subject != m_subject
        || WholeScores(category) != m_whole || columns != Columns() || rows != m_rows
        || category.m_cells.size() < CellCount())
        return false;
    // Finishes a table read in part, since the check of the letters below has to cover each one
    // that occurs.
    ReadRows(category, m_rows - m_rowsRead);
    std::vector<Column> fresh = ReadColumns(category);
    for (std::size_t c = 0; c < fresh.size(); ++c) {
        // Percent and letter scores were multiplied by the old maximum, so a new one makes them
        // stale. Weights may differ, because no cell value contains them.
        const Column& kept = m_columns[c];
        if (fresh[c].maximum != kept.maximum || fresh[c].maximumText != kept.maximumText)
            return false;
        // ReadColumns looks at headers and records but not at score cells, so this is carried
        // over.
        fresh[c].hasScores = kept.hasScores;
    }
    // If a letter gave 85 when the cells were read and gives 86 on the present scale, the stored
    // values no longer hold.
    for (const auto& [letter, percent] : m_letterPercents) {
        float now = 0;
        std::uint32_t colour = 0;
        const bool valued = m_subject ? m_subject->LetterToPercent(now, letter, colour)
                                      : category.LetterToPercent(now, letter, colour);
        if ((valued ? now : 0.0f) != percent)
            return false;
    }
    m_columns = std::move(fresh);
    m_excuseMissing = excuseMissing;
    ClassifyColumns();
    m_dropWarningChecked = false;
    m_dropsEveryScore = false;
    NextRun();
    return true;
}

// Run numbers skip 0, the value m_rowsDropped is reset to. When the counter wraps, numbering
// starts again at 1 and the entries are zeroed, so that none from an earlier run can equal a new
// number.
void CategoryScores::NextRun()
{
    if (++m_run != 0)
        return;
    m_run = 1;
    m_rowsDropped.assign(std::size_t(m_rows), 0);
}

// Takes the cell's old contribution out of the counts before the new text is counted. The index
// serves the table and the category's cells alike, which holds while the table starts at row 0.
void CategoryScores::Reread(const CGBCategory& category, std::size_t index)
{
    // A cell of a row not read yet is read as it is then.
    if (index >= std::size_t(m_rowsRead) * m_columns.size() || index >= category.m_cells.size())
        return;
    Uncount(index);
    ReadCell(category, category.m_cells[index], index, index % m_columns.size(), m_whole, nullptr);
}

// Undoes what ReadCell counted. Excused cells are counted as scores there, so they are taken off
// here as well.
void CategoryScores::Uncount(std::size_t index)
{
    Cell& cell = m_cells[index];
    if (cell.kind != Kind::Missing && cell.kind != Kind::Empty) {
        const std::size_t c = index % m_columns.size();
        if (--m_scoredInColumn[c] == 0) {
            m_columns[c].hasScores = false;
            Classify(m_columns[c]);
            --m_columnsWithScores;
        }
    }
    m_lettersWithoutMaximumCount -= cell.letterWithoutMaximum ? 1 : 0;
    m_lettersWithoutMaximum = m_lettersWithoutMaximumCount > 0;
    // The reset matters because ReadCell returns early for a null record or an empty text and
    // would leave the old value and share standing.
    cell = Cell{};
    m_shares[index] = 0;
}

CategoryScores::Column CategoryScores::ReadColumn(const CGBCategory& category, int c)
{
    Column column;
    // Header row 1 holds the maximum. Without that cell Classify gives the column no scored or
    // excused kinds.
    if (const CGBCellRecord* header = category.HeaderCell(1, c)) {
        column.hasHeader = true;
        column.hasMaximum = header->m_length > 0;
        column.numericMaximum = IsNumericText(header->m_text);
        column.maximum = ParseFloatText(header->m_text);
        column.maximumText = !header->m_text.isEmpty();
    }
    if (const CGBAssignRecord* record = category.AssignRecord(c)) {
        column.hasRecord = true;
        column.weight = record->m_weight;
    }
    return column;
}

std::vector<CategoryScores::Column> CategoryScores::ReadColumns(const CGBCategory& category)
{
    std::vector<Column> columns(std::size_t(std::max<int>(category.m_columnCount, 0)));
    m_wholeWeights = true;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        columns[c] = ReadColumn(category, int(c));
        const Column& column = columns[c];
        // A weight of 2 passes; 1.5 becomes 1 as an integer, differs and clears the flag. The
        // range test comes first because the conversion is undefined for values that do not fit.
        m_wholeWeights = m_wholeWeights
            && (!column.hasRecord
                || (column.weight > -32768.0f && column.weight < 32767.0f && column.weight == float(int(column.weight))));
    }
    return columns;
}

void CategoryScores::RereadColumn(const CGBCategory& category, int column)
{
    if (column < 0 || column >= Columns() || category.m_columnCount != Columns())
        return;
    const std::size_t c = std::size_t(column);
    const bool hasScores = m_columns[c].hasScores;
    // The new maximum must be in place before the cells are read again. With 4 columns, column 1
    // then visits the cells 1, 5, 9 and so on.
    m_columns[c] = ReadColumn(category, column);
    m_columns[c].hasScores = hasScores;
    Classify(m_columns[c]);
    for (std::size_t index = c; index < m_cells.size(); index += m_columns.size())
        Reread(category, index);
}

CategoryScores CategoryScores::OfRow(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, int row)
{
    CategoryScores scores(category, subject, excuseMissing, row);
    // One row cannot tell whether other students have scores in a column, so the category is
    // asked, which counts assignments from 1. The count and the masks made from the single row are
    // then worked out again.
    for (int c = 0; c < scores.Columns(); ++c)
        scores.m_columns[std::size_t(c)].hasScores = category.AssignmentHasScores(c + 1);
    scores.m_columnsWithScores = 0;
    for (const Column& column : scores.m_columns)
        scores.m_columnsWithScores += column.hasScores ? 1 : 0;
    scores.ClassifyColumns();
    return scores;
}

CategoryScores::CategoryScores(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, int row)
    : m_excuseMissing(excuseMissing)
    , m_subject(subject)
{
    m_columns = ReadColumns(category);
    const int rows = std::max<int>(category.m_rowCount, 0);
    // A row outside the category gives a table without rows: -1 becomes a start of 0 with 0 rows.
    ReadCells(category, std::clamp(row, 0, rows), row >= 0 && row < rows ? 1 : 0);
    ClassifyColumns();
}

void CategoryScores::ReadCells(const CGBCategory& category, int firstRow, int rows)
{
    MakeCells(category, firstRow, rows);
    ReadRows(category, m_rows);
}

void CategoryScores::MakeCells(const CGBCategory& category, int firstRow, int rows)
{
    const int columns = Columns();
    const int allRows = std::max<int>(category.m_rowCount, 0);
    m_firstRow = firstRow;
    m_rows = columns > 0 ? (rows < 0 ? allRows : rows) : 0;
    m_rowsRead = 0;
    // The tables grow as their rows are read (ReadRows): a category read ahead a slice at a
    // time meets its fresh memory a slice at a time, not all in the first slice.
    m_cells.clear();
    m_cells.reserve(CellCount());
    m_shares.clear();
    m_shares.reserve(CellCount());
    m_rowsDropped.assign(std::size_t(m_rows), 0);
    m_run = 1;
    m_scoredInColumn.assign(std::size_t(columns), 0);
    m_whole = WholeScores(category);
}

void CategoryScores::ReadRows(const CGBCategory& category, int rows)
{
    const std::size_t columns = m_columns.size();
    const std::size_t begin = std::size_t(m_rowsRead) * columns;
    // Goes on where the last slice ended: after 10 rows of 4 columns, 5 more rows fill the cells
    // 40 to 59. A negative request reads nothing.
    m_rowsRead = std::min(m_rows, m_rowsRead + std::max(rows, 0));
    m_cells.resize(std::size_t(m_rowsRead) * columns);
    m_shares.resize(m_cells.size(), 0);
    const auto& records = category.m_cells;
    const std::size_t first = std::size_t(m_firstRow) * columns;
    // The sizes are unsigned, so the difference is taken only when it is positive. Cells without a
    // record keep their default state.
    const std::size_t available = records.size() > first ? records.size() - first : 0;
    const std::size_t end = std::min(std::size_t(m_rowsRead) * columns, available);
    ScoreForms forms;
    for (std::size_t i = begin, c = 0; i < end; ++i) {
        Prefetch(records, first + i);
        ReadCell(category, records[first + i], i, c, m_whole, &forms);
        c = c + 1 == columns ? 0 : c + 1;
    }
}

void CategoryScores::ReadCell(const CGBCategory& category, const CGBCellRecord* record, std::size_t index,
    std::size_t c, bool whole, ScoreForms* forms)
{
    if (!record)
        return;
    Column& column = m_columns[c];
    Cell& cell = m_cells[index];
    cell.late = record->m_late != 0;
    cell.dropped = record->m_dropped != 0;
    m_anyDropped = m_anyDropped || cell.dropped;
    const ScoreText text = forms ? forms->Read(record->m_text) : ReadScoreText(record->m_text.Utf16());
    switch (text.form) {
    // Leaves before the counting, so an empty cell does not make its column one with scores.
    case ScoreText::Form::Empty:
        cell.kind = Kind::Empty;
        return;
    case ScoreText::Form::Excused:
        cell.kind = Kind::Excused;
        break;
    case ScoreText::Form::Number:
        cell.kind = Kind::Scored;
        cell.value = float(text.number);
        break;
    case ScoreText::Form::Percent:
        cell.kind = Kind::Scored;
        // 80% in a column with maximum 50 is worth 0.8 * 50 = 40.
        cell.value = float(text.number) / 100.0f * column.maximum;
        break;
    case ScoreText::Form::MisplacedPercent:
        cell.kind = Kind::Scored;
        break;
    case ScoreText::Form::Letter:
        cell.kind = Kind::Scored;
        cell.value = LetterValue(category, *record, column);
        cell.letterWithoutMaximum = !column.maximumText;
        m_lettersWithoutMaximumCount += cell.letterWithoutMaximum ? 1 : 0;
        m_lettersWithoutMaximum = m_lettersWithoutMaximumCount > 0;
        break;
    }
    // The first score changes the column's masks at once; later ones raise the count, by which
    // Uncount sees when the last one goes.
    if (m_scoredInColumn[c]++ == 0) {
        column.hasScores = true;
        Classify(column);
        ++m_columnsWithScores;
    }
    // With whole scores 17.5 of 20 is counted as 18, while the share uses the unrounded value and
    // is 87500.
    cell.counted = whole ? WholeScore(cell.value) : cell.value;
    m_shares[index] = ShareOfMaximum(cell.value, column.maximum);
}

float CategoryScores::LetterValue(const CGBCategory& category, const CGBCellRecord& record, const Column& column)
{
    const ClassRecords* doc = category.Document();
    if (!doc)
        return 0;
    // A letter's percent is kept after the first lookup, as 0 when the scale gives it no value;
    // Refresh compares these entries with the scale.
    auto known = std::find_if(m_letterPercents.begin(), m_letterPercents.end(),
        [&](const auto& entry) { return entry.first == record.m_text; });
    if (known == m_letterPercents.end()) {
        float percent = 0;
        std::uint32_t colour = 0;
        const bool valued = m_subject ? m_subject->LetterToPercent(percent, record.m_text, colour)
                                      : category.LetterToPercent(percent, record.m_text, colour);
        if (!valued)
            percent = 0;
        known = m_letterPercents.insert(m_letterPercents.end(), {record.m_text, percent});
    }
    float percent = known->second;
    // A letter worth 0 falls back on its own cell's percent text. The kept entry stays 0, since
    // other cells with that letter may carry other texts.
    if (percent == 0 && !record.m_percentText.isEmpty())
        percent = ParseFloatText(record.m_percentText);
    // A letter at 85 percent is worth 42.5 in a column of 50, and 0.85 where no maximum is
    // entered.
    return column.maximumText ? percent / 100.0f * column.maximum : percent / 100.0f;
}

// Sets one bit per cell kind, so that a cell can be tested against its column with one mask. Has
// to run again when the maximum, the weight, hasScores or the missing-work switch changes.
void CategoryScores::Classify(Column& column) const
{
    const auto bit = [](Kind kind) { return std::uint8_t(1U << unsigned(kind)); };
    column.excusedKinds = 0;
    if (column.hasHeader && column.hasMaximum) {
        column.excusedKinds = bit(Kind::Excused);
        if (m_excuseMissing && column.hasScores)
            column.excusedKinds |= bit(Kind::Empty);
    }
    column.scoredKinds = column.hasHeader ? bit(Kind::Scored) : 0;
    column.weightedMaximum = column.maximum * column.weight;
    column.droppableKinds = 0;
    // An empty cell can be dropped while missing work counts, but not when it is excused. Excused
    // cells are not droppable, nor is anything in a column with a maximum of 0.
    if (column.hasScores && column.maximum != 0)
        column.droppableKinds = std::uint8_t(bit(Kind::Scored) | (m_excuseMissing ? 0 : bit(Kind::Empty)));
}

void CategoryScores::ClassifyColumns()
{
    for (Column& column : m_columns)
        Classify(column);
}

float CategoryScores::DroppedEarned(int row) const
{
    float earned = 0;
    const Cell* cells = Row(row);
    for (int c = 0; cells && c < Columns(); ++c) {
        if (cells[c].dropped && cells[c].kind == Kind::Scored)
            earned += cells[c].Counted(true) * ColumnAt(c).weight;
    }
    return earned;
}

void CategoryScores::SetDropped(int row, int column, bool dropped)
{
    // The row is counted in the category, while a table made by OfRow starts at its own row, so
    // the offset comes off first.
    row -= m_firstRow;
    if (row < 0 || row >= m_rows || column < 0 || column >= Columns())
        return;
    m_cells[std::size_t(row) * m_columns.size() + std::size_t(column)].dropped = dropped;
    // The flag is raised but not lowered, because clearing one cell says nothing about the others.
    m_anyDropped = m_anyDropped || dropped;
}
