/*
 * Holds one category's score cells, header cells and assignment records as flat lists in row
 * order, and does their editing, storing and arithmetic. Inserting, deleting or reordering rows
 * and columns runs LinkCells, which renumbers the cells and discards the kept widths and scores;
 * single edits reported through NoteCellEdited or NoteMaximumEdited refresh only what they touch.
 * Grade arithmetic reads a CategoryScores object, in which DropLowScores marks dropped cells and
 * from which the totals are summed. The assignment statistics read the cells directly, and the
 * term cells combine earlier grading periods with the current one.
 */
#include "model/CGBCategory.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/ClassObserver.h"
#include "model/ClassRecords.h"
#include "model/GradeRun.h"
#include "model/TransferText.h"
#include "platform/Archive.h"
#include "platform/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr int kMinCellChars = 4;
// The room beside an assignment ID in its header cell: the lines at its sides and the gap
// the header leaves before its right line.
constexpr int kHeaderTextMargin = 7;
// Row and column counts are kept in signed 16-bit numbers, so no insertion may take them past
// this.
constexpr int kMaxCount = 32767;

template <typename T>
void InsertNew(OwnedList<T>& list, std::size_t at, std::unique_ptr<T> item)
{
    list.insert(list.begin() + std::ptrdiff_t(at), std::move(item));
}

template <typename T>
void EraseRange(OwnedList<T>& list, std::size_t from, std::size_t count)
{
    const auto first = list.begin() + std::ptrdiff_t(from);
    list.erase(first, first + std::ptrdiff_t(count));
}

// Gives the character count of the longest letter in the subject's scale, or 0 when the scale is
// empty; null entries are passed over.
int LongestLetter(const CGBSubject& subject)
{
    int longest = 0;
    for (const auto& entry : subject.m_gradeScale) {
        if (entry)
            longest = std::max(longest, int(entry->m_letter.size()));
    }
    return longest;
}

} // namespace

CGBCategory::CGBCategory() = default;
CGBCategory::~CGBCategory() = default;

GridCharWidths CGBCategory::CharWidths() const
{
    return m_doc ? m_doc->m_charWidths : GridCharWidths();
}

bool CGBCategory::LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const
{
    return m_subject && m_subject->LetterToPercent(percent, letter, colour);
}

void CGBCategory::PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const
{
    if (m_subject)
        m_subject->PercentToLetter(percent, letter, colour);
}

// Five grid characters, so a character width of 7 gives 35.
std::int16_t CGBCategory::NewCellWidth(const GridCharWidths& widths)
{
    constexpr int kNewCellChars = 5;
    return SaturateToInt16(double(kNewCellChars) * widths.grid);
}

// Raises a width below four grid characters and leaves wider ones alone; with a character width of
// 7 the floor is 28. Without a positive character width nothing changes.
void CGBCategory::KeepMinimumWidth()
{
    if (const int cw = CharWidths().grid; cw > 0)
        m_cellWidth = std::max(m_cellWidth, std::int16_t(kMinCellChars * cw));
}

void CGBCategory::Serialize(Archive& ar)
{
    // Storing can change this object: under the blank copy switches PrepareBlankCopy empties or
    // replaces its records. That has to happen before the first list, because the calls below
    // write what they find.
    if (ar.IsStoring())
        PrepareBlankCopy();
    // The order of these calls is the layout of the stored category; a moved or added field would
    // shift all that follows it on reading.
    ar.IoOwnedList(m_cells);
    ar.IoOwnedList(m_headerCells);
    ar.IoOwnedList(m_assignRecords);
    ar.IoOwnedList(m_spareCells);
    ar.IoWordList(m_spareWords);
    ar.IoOwnedList(m_termCells);
    ar.Io(m_name);
    ar.Io(m_columnCount);
    ar.Io(m_columnCountCopy);
    ar.Io(m_displayMode);
    ar.Io(m_weight);
    ar.Io(m_number);
    ar.Io(m_totalPoints);
    ar.Io(m_dropLowest);
    ar.Io(m_reportSummaryOnly);
    ar.Io(m_reportMissingOnly);
    ar.Io(m_reservedCount);
    ar.Io(m_name); // stored twice; the second copy is the one kept
    ar.Io(m_cellWidth);
    ar.Io(m_rowCount);
    // After loading, the cells are tied to this category and numbered by their place, and widths
    // or scores kept from before are given up.
    if (ar.IsLoading())
        LinkCells();
}

// ---- positions

int CGBCategory::GetCellIndex(CellPos pos, bool inHeader) const
{
    // The result counts from 1, row by row, so that 0 can mean outside: with 5 columns, row 2 and
    // column 3 give 2 * 5 + 3 + 1 = 14. A category with one student row still has two header rows,
    // so the row limit is raised to 2 for header positions.
    int rows = m_rowCount;
    if (rows == 1 && inHeader)
        rows = 2;
    if (pos.column < 0 || pos.column >= m_columnCount || pos.row < 0 || pos.row >= rows)
        return 0;
    return pos.row * m_columnCount + pos.column + 1;
}

// The place in the flat list, counted from 0. The column is checked on its own because column 5 of
// a 5-column grid would otherwise land on column 0 of the next row.
std::size_t CGBCategory::CellIndex(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return kOutside;
    return std::size_t(row) * std::size_t(m_columnCount) + std::size_t(column);
}

// Row 0 holds the assignment IDs and row 1 the maxima, one after the other in a single list; with
// 5 columns the maximum of column 2 stands at place 7.
std::size_t CGBCategory::HeaderCellIndex(int headerRow, int column) const
{
    if (headerRow < 0 || headerRow > 1 || column < 0 || column >= m_columnCount)
        return kOutside;
    return std::size_t(headerRow) * std::size_t(m_columnCount) + std::size_t(column);
}

std::size_t CGBCategory::AssignRecordIndex(int column) const
{
    if (column < 0 || column >= m_columnCount)
        return kOutside;
    return std::size_t(column);
}

// ---- structure

std::unique_ptr<CGBCellRecord> CGBCategory::NewCell(int position)
{
    return std::make_unique<CGBCellRecord>(m_doc, this, position);
}

// Negative counts become 0. The former cells are destroyed, so no pointer to one may be held
// across this call.
void CGBCategory::BuildGrid(std::int16_t rows, std::int16_t columns)
{
    m_rowCount = std::max<std::int16_t>(rows, 0);
    m_columnCount = std::max<std::int16_t>(columns, 0);
    m_columnCountCopy = m_columnCount;
    const int cellCount = m_rowCount * m_columnCount;
    m_cells.clear();
    m_cells.reserve(std::size_t(cellCount));
    for (int i = 0; i < cellCount; ++i)
        m_cells.push_back(NewCell(i));
    m_headerCells.clear();
    m_assignRecords.clear();
    if (IsSummary())
        return;
    // Both lists get two rows of m_columnCount entries, the size that GridIsWhole demands. Of the
    // records, AssignRecordIndex reaches the first row only; the second gives the list the same
    // shape as the header cells.
    for (int i = 0; i < 2 * m_columnCount; ++i) {
        m_headerCells.push_back(NewCell(i));
        m_assignRecords.push_back(std::make_unique<CGBAssignRecord>());
    }
}

// Each cell carries a copy of the category number, so both lists must follow when it changes.
void CGBCategory::SetNumber(std::int16_t number)
{
    m_number = number;
    for (auto* list : {&m_cells, &m_headerCells}) {
        for (auto& cell : *list) {
            if (cell)
                cell->m_categoryNumber = number;
        }
    }
}

// Must follow a change to the order or number of cells: a cell's index is its place in its own
// list, with null slots counted too, and the header cells start again at 0. Widths and scores were
// kept by the old places, so they are discarded as well.
void CGBCategory::LinkCells()
{
    m_widthsKept = false;
    m_keptScores.reset();
    for (auto* list : {&m_cells, &m_headerCells}) {
        int index = 0;
        for (auto& cell : *list) {
            if (cell) {
                cell->SetOwner(this);
                cell->m_index = index;
            }
            ++index;
        }
    }
}

// Row and column edits compute flat places from the counts, which is right only while the list
// holds exactly rows * columns entries. With any other size they refuse and change nothing.
bool CGBCategory::RowsAreWhole() const
{
    return m_rowCount >= 0 && m_columnCount >= 0
        && m_cells.size() == std::size_t(m_rowCount) * std::size_t(m_columnCount);
}

bool CGBCategory::GridIsWhole() const
{
    if (!CGBCategory::RowsAreWhole())
        return false;
    const auto headerSize = 2 * std::size_t(m_columnCount);
    return IsSummary() || (m_headerCells.size() == headerSize && m_assignRecords.size() == headerSize);
}

// Inserts before the given row; a row equal to m_rowCount appends. The limit is tested by
// subtraction, since adding a huge count to the row count could overflow. On false nothing has
// changed.
bool CGBCategory::InsertStudentRows(int row, int count)
{
    if (count <= 0 || row < 0 || row > m_rowCount || count > kMaxCount - m_rowCount || !CGBCategory::RowsAreWhole())
        return false;
    // With 4 columns, inserting 2 rows at row 3 puts 8 new cells at places 12 to 19.
    const auto at = std::size_t(row) * std::size_t(m_columnCount);
    const auto added = std::size_t(count) * std::size_t(m_columnCount);
    for (std::size_t i = 0; i < added; ++i)
        InsertNew(m_cells, at + i, NewCell(int(at + i)));
    m_rowCount = std::int16_t(m_rowCount + count);
    LinkCells();
    return true;
}

bool CGBCategory::DeleteStudentRows(int row, int count)
{
    if (count <= 0 || row < 0 || row > m_rowCount || count > m_rowCount - row || !CGBCategory::RowsAreWhole())
        return false;
    // The rows are consecutive cells, so a single erase takes them: with 4 columns, deleting 2
    // rows from row 1 removes places 4 to 11.
    EraseRange(m_cells, std::size_t(row) * std::size_t(m_columnCount), std::size_t(count) * std::size_t(m_columnCount));
    m_rowCount = std::int16_t(m_rowCount - count);
    LinkCells();
    return true;
}

// oldRows names for each new row the old row that goes there, so {2, 0, 1} puts the third row
// first. It must hold each row exactly once. This is checked in full before the first cell is
// moved, since a repeated row would be moved from twice and leave null cells.
bool CGBCategory::ReorderStudentRows(const std::vector<int>& oldRows)
{
    if (!CGBCategory::RowsAreWhole() || oldRows.size() != std::size_t(m_rowCount))
        return false;
    std::vector<bool> taken(oldRows.size(), false);
    for (int old : oldRows) {
        if (old < 0 || std::size_t(old) >= taken.size() || taken[std::size_t(old)])
            return false;
        taken[std::size_t(old)] = true;
    }
    const auto columns = std::size_t(m_columnCount);
    std::vector<std::unique_ptr<CGBCellRecord>> reordered;
    reordered.reserve(m_cells.size());
    for (int old : oldRows) {
        auto from = m_cells.begin() + std::ptrdiff_t(std::size_t(old) * columns);
        std::move(from, from + std::ptrdiff_t(columns), std::back_inserter(reordered));
    }
    m_cells = std::move(reordered);
    LinkCells();
    return true;
}

// Rows are handled from last to first, so that places computed with the old column count stay
// right: an insertion shifts only what lies behind it. With 2 rows of 3 columns and column 1, new
// cells go in at 4 and then at 1, which gives two rows of 4. The new cells have position 0 until
// the caller runs LinkCells.
void CGBCategory::InsertColumnAt(int column)
{
    const int old = m_columnCount;
    for (int r = m_rowCount - 1; r >= 0; --r)
        InsertNew(m_cells, std::size_t(r * old + column), NewCell(0));
    if (!IsSummary()) {
        for (int headerRow = 1; headerRow >= 0; --headerRow) {
            const auto at = std::size_t(headerRow * old + column);
            InsertNew(m_headerCells, at, NewCell(0));
            InsertNew(m_assignRecords, at, std::make_unique<CGBAssignRecord>());
        }
    }
    ++m_columnCount;
}

// The column counts from 0 here and may equal the column count, which appends.
bool CGBCategory::InsertAssignments(int column, int count)
{
    if (count <= 0 || column < 0 || column > m_columnCount || count > kMaxCount - m_columnCount || !GridIsWhole())
        return false;
    for (int i = 0; i < count; ++i)
        InsertColumnAt(column + i);
    LinkCells();
    RecalcCellWidth(true);
    return true;
}

// Unlike in InsertAssignments, the column counts from 1. With 5 columns, deleting from column 4
// allows a count of at most 5 - 4 + 1 = 2.
bool CGBCategory::DeleteAssignments(int column, int count)
{
    if (count <= 0 || column < 1 || column > m_columnCount || count > m_columnCount - column + 1 || !GridIsWhole())
        return false;
    const int first = column - 1;
    const int old = m_columnCount;
    // Last row first, as in InsertColumnAt, so that the places of the rows before it are still
    // right.
    for (int r = m_rowCount - 1; r >= 0; --r)
        EraseRange(m_cells, std::size_t(r * old + first), std::size_t(count));
    if (!IsSummary()) {
        for (int headerRow = 1; headerRow >= 0; --headerRow) {
            EraseRange(m_headerCells, std::size_t(headerRow * old + first), std::size_t(count));
            EraseRange(m_assignRecords, std::size_t(headerRow * old + first), std::size_t(count));
        }
    }
    m_columnCount = std::int16_t(old - count);
    LinkCells();
    return true;
}

// ---- filling from lists

void CGBCategory::SetCellText(int column, int row, const QString& text)
{
    // The row counts from 1 here but the column from 0.
    if (CGBCellRecord* cell = Cell(row - 1, column))
        cell->SetText(text);
}

void CGBCategory::FillColumns(int firstColumn, const QStringList& texts,
    const std::function<void(int column, const QString& text)>& fill)
{
    // A first column equal to the column count is allowed; the first text then already needs a new
    // column.
    if (firstColumn < 0 || firstColumn > m_columnCount)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const int column = firstColumn + i;
        // Texts past the last column add one column each, but only when the category has a
        // document. Where no column could be added, the remaining texts are dropped.
        if (column >= m_columnCount && m_doc)
            InsertAssignments(m_columnCount, 1);
        if (column >= m_columnCount)
            return;
        fill(column, texts[i]);
    }
}

void CGBCategory::SetRowScores(int row, int firstColumn, const QStringList& texts)
{
    // The selection is cleared before any score changes, and also when the row turns out to lie
    // outside the grid.
    if (m_doc)
        m_doc->Observer().ClearSelection();
    if (row < 0 || row >= m_rowCount)
        return;
    // Both texts of the cell get the same value, so no uncurved text of an earlier score stays
    // behind.
    FillColumns(firstColumn, texts, [this, row](int column, const QString& text) {
        if (CGBCellRecord* cell = Cell(row, column)) {
            cell->SetText(text);
            cell->SetUncurvedText(text);
        }
    });
}

void CGBCategory::SetHeaderTexts(int headerRow, int firstColumn, const QStringList& texts)
{
    if (IsSummary() || headerRow < 0 || headerRow > 1)
        return;
    FillColumns(firstColumn, texts, [this, headerRow](int column, const QString& text) {
        if (CGBCellRecord* cell = HeaderCell(headerRow, column))
            cell->SetText(text);
    });
}

// ---- queries

bool CGBCategory::AssignmentHasScores(int column) const
{
    // Columns count from 1 here and in the assignment statistics, while the cells are addressed
    // from 0.
    if (column < 1 || column > m_columnCount)
        return false;
    for (int r = 0; r < m_rowCount; ++r) {
        const CGBCellRecord* cell = Cell(r, column - 1);
        if (cell && !cell->m_text.isEmpty())
            return true;
    }
    return false;
}

int CGBCategory::CountLabelledAssignments() const
{
    // An assignment counts once if it has an ID or a description, and not twice if it has both.
    int count = 0;
    for (int c = 0; c < m_columnCount; ++c) {
        const CGBCellRecord* id = HeaderCell(0, c);
        const CGBAssignRecord* record = AssignRecord(c);
        if ((id && !id->m_text.isEmpty()) || (record && !record->m_description.isEmpty()))
            ++count;
    }
    return count;
}

// Takes 8 units for each character of the longest text in headers and cells; 6 characters give 48.
void CGBCategory::CalcPrintWidth()
{
    qsizetype longest = 0;
    for (const auto* list : {&m_headerCells, &m_cells}) {
        for (const auto& cell : *list) {
            if (cell)
                longest = std::max(longest, cell->m_text.size());
        }
    }
    m_printWidth = SaturateToInt16(8.0 * double(longest));
}

std::int16_t CGBCategory::AutoWidthCharacters() const
{
    // The caller must have checked m_doc and brought m_widths up to date, as UpdateCellWidth does.
    // With 2 decimal places, MaxChars at 8 and MaxDecimals at 5, the result is max(4 + 2, 8) - 3 =
    // 5.
    const int decimals = m_doc->m_decimalPlaces;
    const int chars = std::max(4 + decimals, m_widths.MaxChars());
    const int decimalsWritten = m_widths.MaxDecimals();
    // Texts written with 4 decimals do not need room for all of them.
    const int narrower = decimalsWritten != 5 ? 0 : decimals == 0 ? 5 : decimals == 1 ? 4 : 3;
    return SaturateToInt16(double(chars - narrower));
}

// Reads the cells again only when nothing is kept, the document's score generation has moved on or
// the number of cells differs. Otherwise the kept widths stand, with single edits worked in by
// NoteCellEdited.
void CGBCategory::KeepWidths()
{
    const std::uint64_t generation = m_doc->ScoreGeneration();
    if (m_widthsKept && m_widthsGeneration == generation && m_widths.Size() == m_cells.size())
        return;
    m_widths.Rebuild(m_cells);
    m_widthsKept = true;
    m_widthsGeneration = generation;
}

// Rereads one cell for the kept widths and scores, which spares reading the whole category. The
// index is the cell's place in m_cells; header cells are numbered separately, so an index of
// theirs would refresh the wrong cell.
void CGBCategory::NoteCellEdited(int index)
{
    if (index < 0 || std::size_t(index) >= m_cells.size())
        return;
    if (m_widthsKept)
        m_widths.Update(std::size_t(index), m_cells[std::size_t(index)].get());
    if (m_keptScores)
        m_keptScores->Reread(*this, std::size_t(index));
}

// A maximum bears on the scores of its whole column, so the column is read again as a whole.
void CGBCategory::NoteMaximumEdited(int column)
{
    if (m_keptScores)
        m_keptScores->RereadColumn(*this, column);
}

// Reuses the kept scores when Refresh accepts them for this subject and setting, and builds new
// ones otherwise. The reference ends with the object in m_keptScores, so it must not be held
// across LinkCells or ClearDropMarks.
CategoryScores& CGBCategory::KeptScores(const CGBSubject* subject, bool excuseMissing)
{
    if (!m_keptScores || !m_keptScores->Refresh(*this, subject, excuseMissing))
        m_keptScores = std::make_unique<CategoryScores>(*this, subject, excuseMissing);
    return *m_keptScores;
}

// When no scores are kept, they are created in their unread form and the reading is left to
// ReadAhead. Scores already kept are used as they are, without the Refresh that KeptScores makes.
bool CGBCategory::ReadScoresAhead(const CGBSubject* subject, bool excuseMissing, int rows)
{
    if (!m_keptScores)
        m_keptScores = std::make_unique<CategoryScores>(*this, subject, excuseMissing, CategoryScores::Unread{});
    return m_keptScores->ReadAhead(*this, rows);
}

// A width set here ends automatic sizing, so UpdateCellWidth leaves it alone from now on. That
// holds even when the number of characters is not usable and the width stays as it was.
void CGBCategory::SetCellWidth(int characters)
{
    m_autoWidth = 0;
    // Without character widths a character has no width to go by.
    if (const int cw = CharWidths().grid; characters > 0 && cw > 0)
        m_cellWidth = SaturateToInt16(double(characters) * double(cw));
}

// Discards the kept widths to force a full reading, which covers changes that were not reported
// cell by cell; UpdateCellWidth alone relies on what is kept.
bool CGBCategory::RecalcCellWidth(bool refresh)
{
    m_widthsKept = false;
    return UpdateCellWidth(refresh);
}

// Gives true only when the width really changed; only then, and if refresh is asked for, are the
// panes marked for rebuilding.
bool CGBCategory::UpdateCellWidth(bool refresh)
{
    const GridCharWidths units = CharWidths();
    const int cw = units.grid;
    // KeepWidths and AutoWidthCharacters read the document unchecked, so a category without one
    // must leave here.
    if (!m_autoWidth || !m_doc || cw <= 0)
        return false;
    KeepWidths();
    int chars = AutoWidthCharacters();
    // Both header rows count by text length, but only the IDs, the first m_columnCount cells, are
    // also measured as drawn.
    qsizetype longestHeader = 0;
    int widestId = 0;
    for (std::size_t i = 0; i < m_headerCells.size(); ++i) {
        const CGBCellRecord* cell = m_headerCells[i].get();
        if (!cell)
            continue;
        longestHeader = std::max(longestHeader, cell->m_text.size());
        // An ID as the header draws it: its own width, right-aligned inside the lines.
        if (units.header && i < std::size_t(m_columnCount) && !cell->m_text.isEmpty())
            widestId = std::max(widestId, units.header->Width(cell->m_text) + kHeaderTextMargin);
    }
    // The letter modes read the subject's scale below, so without a subject the width stays as it
    // is.
    const bool letterMode = m_displayMode == DISPLAY_LETTERS || m_displayMode == DISPLAY_POINTS_LETTERS;
    if (letterMode && !m_subject)
        return false;
    // chars counts grid characters and is multiplied later, while extra is already a width, for
    // text at the smaller character width.
    int extra = 0;
    switch (m_displayMode) {
    case DISPLAY_POINTS_PERCENTS:
        extra = 5 * units.small;
        chars += m_doc->m_decimalPlaces;
        break;
    case DISPLAY_PERCENTS:
        chars += 2;
        break;
    case DISPLAY_POINTS_LETTERS:
        extra = LongestLetter(*m_subject) * units.small;
        chars += 1;
        break;
    case DISPLAY_LETTERS:
        m_letterWidth = std::int16_t(LongestLetter(*m_subject));
        break;
    default:
        break;
    }
    // The largest need wins. In percent mode, with 6 characters before the 2 added, a character
    // width of 7 and a longest header of 9 characters, the scores need 8 * 7 = 56 and the header
    // 63, so 63 is taken unless a drawn ID needs more. The floor would be 28.
    const double width = std::max({double(cw) * double(longestHeader), double(widestId), double(cw) * chars + extra,
        double(kMinCellChars * cw)});
    const std::int16_t newWidth = SaturateToInt16(width);
    const bool changed = newWidth != m_cellWidth;
    m_cellWidth = newWidth;
    if (changed && refresh)
        m_doc->m_rebuildPanes = 1;
    return changed;
}

// ---- transfer text

QString CGBCategory::GetRowText(int row) const
{
    // Each cell gives its own transfer text and the record end closes the row. SetRowFromText
    // walks the cells in the same order, so the two must change together.
    QString out;
    for (int c = 0; c < m_columnCount; ++c) {
        if (const CGBCellRecord* cell = Cell(row, c))
            out += cell->GetTransferText();
    }
    out += TransferText::kRecordEnd;
    return out;
}

// The position is moved on by the cells and then past the record end, so that successive calls can
// read successive rows from one text.
void CGBCategory::SetRowFromText(int row, const QString& text, int& position)
{
    for (int c = 0; c < m_columnCount; ++c) {
        if (CGBCellRecord* cell = Cell(row, c))
            cell->ParseTransferText(text, position);
    }
    TransferText::SkipRecordEnd(text, position);
}

// ---- blank copies

void CGBCategory::ClearScores()
{
    for (auto& cell : m_cells) {
        if (cell)
            cell->Clear();
    }
}

void CGBCategory::ClearHeaders()
{
    if (IsSummary())
        return;
    for (auto& cell : m_headerCells) {
        if (cell)
            cell->Clear();
    }
    for (auto& record : m_assignRecords) {
        if (record)
            record->Clear();
    }
}

// The totals are worked out as texts before anything is cleared, because the scores and maxima
// they come from are emptied next. Afterwards column 0 holds each student's total and its maximum
// the points possible.
void CGBCategory::CarryTotals()
{
    const CategoryScores scores(*this, nullptr, m_doc && m_doc->m_blank.excuseMissing);
    const PointsPossible possible = GetPointsPossible(scores);
    QStringList totals;
    for (int row = 0; row < m_rowCount; ++row) {
        const StudentTotals student = GetStudentTotals(row, scores, true);
        // Points earned out of what was not excused, scaled to the whole category.
        const float counted = possible.total - student.excusedPossible;
        // With 100 points possible, 20 of them excused and 72 earned, the student gets 100 * (72 /
        // 80) = 90. When nothing is left after the excused points, the earned points stand
        // unscaled, which avoids dividing by 0.
        totals << FormatTwoDecimals(counted > 0 ? possible.total * (student.earned / counted) : student.earned);
    }
    ClearScores();
    ClearHeaders();
    for (int row = 0; row < m_rowCount; ++row) {
        if (CGBCellRecord* cell = Cell(row, 0))
            cell->SetText(totals[row]);
    }
    // The maximum must be written before the percent texts, which are computed from it. Without a
    // header cell only the points are carried.
    CGBCellRecord* maximum = HeaderCell(1, 0);
    if (!maximum)
        return;
    maximum->SetText(FormatOneDecimal(possible.total));
    for (int row = 0; row < m_rowCount; ++row) {
        if (CGBCellRecord* cell = Cell(row, 0))
            cell->UpdatePercentText(maximum);
    }
}

// Changes the records in place, so the category in memory afterwards holds what the copy holds.
// Without a document there are no switches to read and nothing changes.
void CGBCategory::PrepareBlankCopy()
{
    if (!m_doc)
        return;
    const ClassRecords& doc = *m_doc;
    const bool blank = doc.m_blank.blankCopy != 0;
    // With no totals, assignments or averages to carry, the spare and term cells go along with
    // scores and headers.
    if (blank && !doc.m_blank.carryTotals && !doc.m_blank.carryAssignments && !doc.m_blank.carryAverages) {
        ClearScores();
        ClearHeaders();
        m_spareCells.clear();
        m_termCells.clear();
    } else if (blank && doc.m_blank.carryTotals && !IsSummary()) {
        CarryTotals();
    } else if ((blank && doc.m_blank.carryAverages) || (doc.m_blank.carryNames && !doc.m_blank.carryAssignments)) {
        ClearScores();
        ClearHeaders();
    }
    // This step empties the scores alone and touches no header, so that IDs, maxima and
    // descriptions can travel with the copy.
    if (blank && doc.m_blank.carryAssignments)
        ClearScores();
}

// ---- arithmetic

namespace {

using Kind = CategoryScores::Kind;

constexpr float kNoMinimum = 150000.0f;
constexpr float kGraphMaximumLimit = 100000.0f;

// The text must be the letter alone; "E " with a blank behind it does not match.
bool IsExcuseText(const QString& text)
{
    return text == QLatin1String("e") || text == QLatin1String("E");
}

// The first row of a run that drops scores checks whether the category drops as many
// scores as it has scored columns; the finding holds for the run's other rows.
void CheckDroppingEverything(CategoryScores& scores, int dropCount)
{
    if (scores.DropWarningChecked())
        return;
    scores.SetDropWarningChecked();
    // With 2 scored columns and 2 scores to drop the flag is set; with 3 scored columns it is not.
    if (scores.ColumnsWithScores() <= dropCount)
        scores.SetDropsEveryScore();
}

// Sets or clears a cell's dropped mark in the facts of the run, and on the record when given
// the category whose cells to mark.
void MarkDropped(CGBCategory* marked, CategoryScores& scores, int row, int column, bool dropped)
{
    scores.SetDropped(row, column, dropped);
    if (CGBCellRecord* cell = marked ? marked->Cell(row, column) : nullptr)
        cell->m_dropped = dropped ? 1 : 0;
}

// The number an earlier period's average text stands for: its "%" and what follows it
// are not read.
float PeriodValue(const QString& text)
{
    return ParseFloatText(text.contains(QLatin1Char('%')) ? text.chopped(1) : text);
}

QString LetterFor(const CGBSubject& subject, float percent)
{
    QString letter;
    std::uint32_t colour = 0;
    subject.PercentToLetter(percent, letter, colour);
    return letter;
}

QString FormattedNumber(float value, int decimals)
{
    QString text;
    FormatFloat(value, text, decimals);
    return text;
}

int SubjectIndex(const ClassRecords& doc, const CGBSubject& subject)
{
    return FindObjectIndex(doc.m_subjects, &subject);
}

// The dropCount droppable cells of a row with the lowest share of the maximum, as
// share x 2^32 + column in ascending order.
void FindLowest(const CategoryScores& scores, int row, int dropCount, std::vector<std::int64_t>& lowest)
{
    const CategoryScores::Cell* cells = scores.Row(row);
    const std::int32_t* shares = scores.Shares(row);
    // Kept in order while the row is read; the column in the low bits puts the leftmost of
    // equal shares first. The bounds are held in locals, which the stores into the list
    // leave alone.
    const int columns = scores.Columns();
    // dropCount must be at least 1, which DropRow checks: with 0 the list would count as full at
    // once and low[kept - 1] would read before its start.
    const std::size_t wanted = std::size_t(dropCount);
    lowest.resize(wanted);
    std::int64_t* low = lowest.data();
    std::size_t kept = 0;
    for (int c = 0; c < columns; ++c) {
        if (!scores.ColumnAt(c).Drops(cells[c].kind))
            continue;
        const std::int64_t candidate = std::int64_t(shares[c]) * (std::int64_t(1) << 32) + c;
        // Once the list is full, a cell must lie below the highest one kept, which then gives up
        // its place. For 2 drops and shares of 70, 50 and 60 the list goes from 70 to 50, 70 and
        // ends as 50, 60.
        if (kept == wanted) {
            if (candidate >= low[kept - 1])
                continue;
            --kept;
        }
        std::size_t at = kept++;
        for (; at > 0 && candidate < low[at - 1]; --at)
            low[at] = low[at - 1];
        low[at] = candidate;
    }
    // A row with fewer droppable cells than dropCount fills only part of the list, so the unused
    // entries are cut off.
    lowest.resize(kept);
}

// The column of a drop candidate.
int CandidateColumn(std::int64_t candidate)
{
    // The share was multiplied by 2^32, so the low 32 bits hold the column unchanged, even below a
    // negative share.
    return int(candidate & 0xffffffff);
}

// Adds one cell to a student's points sums, all but the late marks. The sums select
// rather than branch: the kinds of a row's cells follow no pattern the processor could
// predict. Adding 0 leaves a sum as it was. With kZeroLetters a letter in a column without
// maximum is worth nothing.
template <bool kZeroLetters>
void AddCellPoints(const CategoryScores::Column& column, const CategoryScores::Cell& cell, StudentTotals& totals)
{
    const bool excused = column.Excuses(cell.kind);
    const bool scored = column.Scores(cell.kind);
    const float counted = kZeroLetters ? cell.Counted(true) : cell.counted;
    // The maximum of excused work is summed apart, so that a caller can take it off the points
    // possible, as CarryTotals does.
    totals.excusedPossible += excused ? column.weightedMaximum : 0.0f;
    totals.excusedCount += excused ? 1 : 0;
    totals.earned += scored ? counted * column.weight : 0.0f;
    totals.scored += scored ? 1 : 0;
}

// Sums a row's cells into totals and gives the number of late marks; a late mark stands
// only on a cell that exists. The sums are kept in locals, which no store to a cell could
// change, so that they stay in registers.
template <bool kZeroLetters>
int SumStudentRow(const CategoryScores& scores, const CategoryScores::Cell* cells, StudentTotals& totals)
{
    StudentTotals sums;
    int late = 0;
    const int columns = scores.Columns();
    for (int c = 0; c < columns; ++c) {
        const CategoryScores::Column& column = scores.ColumnAt(c);
        AddCellPoints<kZeroLetters>(column, cells[c], sums);
        // The conditional applies to both tests together: a late mark adds 1 only in a column that
        // has a header.
        late += column.hasHeader && cells[c].late ? 1 : 0;
    }
    totals = sums;
    return late;
}

// A row's standards sums (see CGBCategory::GetStudentStandardTotals) but its late marks,
// which it counts and gives. With kWithPoints the same cells give the points sums too. The
// sums are kept in locals, as in SumStudentRow.
template <bool kWithPoints>
int SumStandardRow(const CategoryScores& scores, const CategoryScores::Cell* cells, bool noMaximumIsZero,
    bool skipDropped, StudentTotals& totals, StudentTotals* points)
{
    const bool excuseMissing = scores.ExcuseMissing();
    const bool wholeWeights = scores.WholeWeights();
    const int columns = scores.Columns();
    StudentTotals sums;
    StudentTotals pointSums;
    int late = 0;
    // Adds up weights and not cells: a level in a column of weight 2 counts as 2, while an excused
    // one counts as 1 whatever the weight.
    float count = 0;
    for (int c = 0; c < columns; ++c) {
        const CategoryScores::Column& column = scores.ColumnAt(c);
        const CategoryScores::Cell& cell = cells[c];
        if (!column.hasHeader || cell.kind == Kind::Missing)
            continue;
        // A cell without header or record adds nothing to the points sums either.
        if constexpr (kWithPoints)
            AddCellPoints<true>(column, cell, pointSums);
        // A late mark counts even on a level that is dropped.
        late += cell.late ? 1 : 0;
        // The points sums have already taken this cell above, so skipping dropped levels affects
        // the standards sums alone.
        if (skipDropped && cell.dropped)
            continue;
        // An excused cell is unscored too, so in a column without scores it falls into the first
        // branch and adds nothing.
        const bool unscored = cell.kind != Kind::Scored;
        if (unscored && !column.hasScores) {
            // An unassessed column counts for nobody.
        } else if (cell.kind == Kind::Excused || (unscored && excuseMissing)) {
            sums.excusedPossible += column.weightedMaximum;
            ++sums.excusedCount;
            count += 1;
        } else {
            // A level, or missing work that counts as 0: the cell carries its weight.
            sums.earned += cell.Counted(noMaximumIsZero) * column.weight;
            count += column.weight;
        }
        // Rounding after each column differs from rounding the sum: two weights of 1.3 give 1 and
        // then 2, where their sum of 2.6 would give 3. With whole weights the count is whole
        // already and the step can be left out.
        if (!wholeWeights)
            count = RoundToWhole(count);
    }
    sums.scored = int(count);
    totals = sums;
    if constexpr (kWithPoints)
        *points = pointSums;
    return late;
}

} // namespace

// This overload changes neither cells nor document; late marks are only reported in the totals. A
// row that the scores do not hold gives totals in their initial state.
StudentTotals CGBCategory::GetStudentTotals(int row, const CategoryScores& scores, bool noMaximumIsZero) const
{
    StudentTotals totals;
    const CategoryScores::Cell* cells = scores.Row(row);
    if (!cells)
        return totals;
    // Without letters in columns without maximum both readings of a value agree.
    const int late = noMaximumIsZero && scores.LettersWithoutMaximum() ? SumStudentRow<true>(scores, cells, totals)
                                                                      : SumStudentRow<false>(scores, cells, totals);
    if (late != 0 && m_doc)
        totals.lateCount = late;
    return totals;
}

StudentTotals CGBCategory::GetStudentTotals(int row, const CategoryScores& scores, bool noMaximumIsZero)
{
    // as_const selects the const overload; without it this method would call itself without end.
    const StudentTotals totals = std::as_const(*this).GetStudentTotals(row, scores, noMaximumIsZero);
    NoteLateMarks(totals);
    return totals;
}

StudentTotals CGBCategory::GetStudentStandardTotals(int row, const CategoryScores& scores, bool noMaximumIsZero,
    bool skipDropped, StudentTotals* points)
{
    const StudentTotals totals
        = std::as_const(*this).GetStudentStandardTotals(row, scores, noMaximumIsZero, skipDropped, points);
    NoteLateMarks(totals);
    return totals;
}

// Sets the document's flag but does not clear it, so a row without late marks leaves an earlier
// finding in place.
void CGBCategory::NoteLateMarks(const StudentTotals& totals)
{
    if (totals.lateCount != 0 && m_doc)
        m_doc->m_hasLateMarks = 1;
}

// points may be null; when given, both kinds of sums come from one pass over the row. For a row
// that the scores do not hold it is left untouched, so the caller's own values stay in it.
StudentTotals CGBCategory::GetStudentStandardTotals(int row, const CategoryScores& scores, bool noMaximumIsZero,
    bool skipDropped, StudentTotals* points) const
{
    StudentTotals totals;
    const CategoryScores::Cell* cells = scores.Row(row);
    if (!cells)
        return totals;
    const int late = points ? SumStandardRow<true>(scores, cells, noMaximumIsZero, skipDropped, totals, points)
                            : SumStandardRow<false>(scores, cells, noMaximumIsZero, skipDropped, totals, points);
    if (late != 0 && m_doc) {
        totals.lateCount = late;
        if (points)
            points->lateCount += late;
    }
    return totals;
}

PointsPossible CGBCategory::GetPointsPossible(const CategoryScores& scores) const
{
    PointsPossible points;
    if (!m_doc)
        return points;
    const bool standards = m_doc->m_standardsBased;
    for (int c = 0; c < scores.Columns(); ++c) {
        const CategoryScores::Column& column = scores.ColumnAt(c);
        // An assignment without scores adds nothing to the points possible. Neither does a maximum
        // that is not a number, unless the class is standards based.
        if (!column.hasHeader || !column.hasScores || !column.hasMaximum || (!standards && !column.numericMaximum))
            continue;
        // A maximum of 50 with weight 2 adds 100; a column without a record adds its plain
        // maximum.
        points.total += column.hasRecord ? column.maximum * column.weight : column.maximum;
        ++points.count;
    }
    return points;
}

// Marks the category's cell records as well as the scores, whereas RowWithDrops marks the scores
// alone.
DroppedScores CGBCategory::DropLowScores(int row, CategoryScores& scores, bool noDrop)
{
    return DropRow(this, row, scores, noDrop);
}

// Picks the lowest cells, clears marks that no longer hold, then sets the new marks and adds up
// what was dropped. With noDrop, or when the category drops nothing, no cell is picked and the row
// merely loses its old marks.
DroppedScores CGBCategory::DropRow(CGBCategory* marked, int row, CategoryScores& scores, bool noDrop) const
{
    DroppedScores dropped;
    const CategoryScores::Cell* cells = scores.Row(row);
    if (!cells)
        return dropped;
    // Notes that the row's drops have been decided, so that ClearStaleDropMarks passes over it.
    scores.SetRowDropped(row);
    // The candidate list belongs to the scores and is used again for each row, so what the last
    // row left in it must go first.
    auto& lowest = scores.DropCandidates();
    lowest.clear();
    if (m_dropLowest && !noDrop && m_dropCount > 0) {
        CheckDroppingEverything(scores, m_dropCount);
        FindLowest(scores, row, m_dropCount, lowest);
    }
    const auto dropsColumn = [&lowest](int c) {
        return std::any_of(lowest.begin(), lowest.end(), [c](std::int64_t low) { return CandidateColumn(low) == c; });
    };
    const int columns = scores.Columns();
    for (int c = 0; c < columns; ++c) {
        if (cells[c].dropped && !dropsColumn(c))
            MarkDropped(marked, scores, row, c, false);
    }
    for (const std::int64_t low : lowest) {
        const int c = CandidateColumn(low);
        const CategoryScores::Column& column = scores.ColumnAt(c);
        if (!cells[c].dropped)
            MarkDropped(marked, scores, row, c, true);
        // A dropped 6 out of 10 with weight 2 gives 12 earned, 20 possible and a weight of 2.
        // Cells that were marked before are added too, because the result covers the row's drops
        // and not just its new marks.
        dropped.earned += cells[c].counted * column.weight;
        dropped.possible += column.maximum * column.weight;
        dropped.weight += column.weight;
        dropped.unscored += column.Scores(cells[c].kind) ? 0 : 1;
        ++dropped.count;
    }
    return dropped;
}

CategoryScores CGBCategory::RowWithDrops(const CGBSubject* subject, bool excuseMissing, int row) const
{
    // The facts are built for this row alone, and DropRow gets null for the category, so drops
    // show in them and the cell records stay untouched. Rows that GradeRun::Counts accepts get no
    // dropping here.
    CategoryScores scores = CategoryScores::OfRow(*this, subject, excuseMissing, row);
    if (m_doc && !GradeRun::Counts(*m_doc, row))
        DropRow(nullptr, row, scores, false);
    return scores;
}

// The kept scores carry dropped marks of their own, so they must go together with the marks on the
// cells.
void CGBCategory::ClearDropMarks()
{
    m_keptScores.reset();
    for (auto& cell : m_cells) {
        if (cell)
            cell->m_dropped = 0;
    }
}

// Clears the marks of rows whose drops were not decided in these scores. It has to run after the
// DropLowScores calls, since until then their rows count as undecided too.
void CGBCategory::ClearStaleDropMarks(CategoryScores& scores)
{
    if (!scores.AnyDropped())
        return;
    // Rows are numbered as in the grid, and the scores may begin at a row other than 0.
    for (int r = scores.FirstRow(); r < scores.FirstRow() + scores.Rows(); ++r) {
        if (scores.RowDropped(r))
            continue;
        for (int c = 0; c < scores.Columns(); ++c) {
            if (scores.CellAt(r, c).dropped)
                MarkDropped(this, scores, r, c, false);
        }
    }
}

// ---- assignment statistics

// The Summary's columns have no maximum: their results are read as they stand, a percent as
// its number.
const CGBCellRecord* CGBCategory::MaximumCell(int column) const
{
    return IsSummary() ? nullptr : HeaderCell(1, column - 1);
}

AssignmentSum CGBCategory::GetAssignmentSum(int column) const
{
    AssignmentSum result;
    const CGBCellRecord* header = MaximumCell(column);
    for (int r = 0; r < m_rowCount; ++r) {
        const CGBCellRecord* cell = Cell(r, column - 1);
        // Blank and excused cells neither add nor count: 8, E, a blank and 6 give a sum of 14 and
        // a count of 2.
        if (!cell || cell->m_text.isEmpty() || IsExcuseText(cell->m_text))
            continue;
        result.sum += cell->GetValue(header, true);
        ++result.count;
    }
    return result;
}

// A column without counted scores gives 0, which avoids a division by 0.
float CGBCategory::GetAssignmentAverage(int column) const
{
    const AssignmentSum total = GetAssignmentSum(column);
    return total.count == 0 ? 0.0f : total.sum / float(total.count);
}

// Divides by the number of scores and not by one less: 8 and 6 with average 7 give sqrt((1 + 1) /
// 2) = 1. The cells skipped must be the same as in GetAssignmentSum, or the average and the
// deviations would rest on different scores. Without scores the divisor is 1 and the result 0.
float CGBCategory::GetAssignmentStdDev(int column) const
{
    const float average = GetAssignmentAverage(column);
    const CGBCellRecord* header = MaximumCell(column);
    float squares = 0;
    int n = 0;
    for (int r = 0; r < m_rowCount; ++r) {
        const CGBCellRecord* cell = Cell(r, column - 1);
        if (!cell || cell->m_text.isEmpty() || IsExcuseText(cell->m_text))
            continue;
        const float deviation = cell->GetValue(header, true) - average;
        squares += deviation * deviation;
        ++n;
    }
    return std::sqrt(squares / float(n < 2 ? 1 : n));
}

float CGBCategory::GetAssignmentMax(int column) const
{
    const CGBCellRecord* header = MaximumCell(column);
    // The search starts at 0, which is also the result for a column without scores.
    float largest = 0;
    for (int r = 0; r < m_rowCount; ++r) {
        const CGBCellRecord* cell = Cell(r, column - 1);
        if (cell && !cell->m_text.isEmpty())
            largest = std::max(largest, cell->GetValue(header, true));
    }
    return largest;
}

float CGBCategory::GetAssignmentMin(int column) const
{
    const CGBCellRecord* header = MaximumCell(column);
    // If no score lowers this start value, the minimum is reported as 0.
    float smallest = kNoMinimum;
    for (int r = 0; r < m_rowCount; ++r) {
        const CGBCellRecord* cell = Cell(r, column - 1);
        if (cell && !cell->m_text.isEmpty() && !IsExcuseText(cell->m_text))
            smallest = std::min(smallest, cell->GetValue(header, true));
    }
    return smallest < kNoMinimum ? smallest : 0.0f;
}

// The three lists stay parallel: a column is either skipped before anything is added or adds one
// entry to each of them.
StudentGraphData CGBCategory::GetStudentGraphData(int row) const
{
    StudentGraphData data;
    if (!m_doc)
        return data;
    for (int c = 0; c < m_columnCount; ++c) {
        const CGBCellRecord* cell = Cell(row, c);
        if (!cell || IsExcuseText(cell->m_text))
            continue;
        const CGBCellRecord* id = HeaderCell(0, c);
        const float average = GetAssignmentAverage(c + 1);
        if (m_doc->m_standardsBased) {
            if (!AssignmentHasScores(c + 1))
                continue;
            // Levels are taken as they stand, without conversion to a percent of a maximum.
            data.scores.push_back(SaturateToInt16(TextToDouble(cell->m_text)));
            data.classAverages.push_back(SaturateToInt16(average));
        } else {
            const CGBCellRecord* header = HeaderCell(1, c);
            const float maximum = header ? ParseFloatText(header->m_text) : 0.0f;
            // The percentages below divide by the maximum, so it must be positive. Written as a
            // negated range, the test also skips a maximum that is not a number.
            if (!(maximum > 0 && maximum <= kGraphMaximumLimit))
                continue;
            // A blank cell stands as 0 percent. A score of 18 out of 20 gives 90, and a class
            // average of 15 gives 75.
            const double percent = cell->m_text.isEmpty() ? 0.0 : TextToDouble(cell->m_text) * 100 / maximum;
            data.scores.push_back(SaturateToInt16(percent));
            data.classAverages.push_back(SaturateToInt16(average * 100 / maximum));
        }
        data.assignmentIds.append(id ? id->m_text : QString());
    }
    return data;
}

// ---- earlier grading periods

namespace {

// Term cells of a row, filled in order.
using TermCellCursor = std::vector<std::unique_ptr<CGBCellRecord>>::iterator;

// Fills a student's cells of the earlier periods (each stored average, with its letter when
// asked) and returns their weighted sum.
float FillEarlierPeriods(const ClassRecords& doc, const CGBSubject& subject, CGBStudentRecord* student,
    float divisor, bool withLetters, TermCellCursor& next)
{
    const int s = SubjectIndex(doc, subject);
    float combined = 0;
    for (int p = 0; p < std::max(doc.m_previousTermCount, 0); ++p) {
        const QString text = student ? student->GetTermAverage(s, p) : QString();
        // The cursor moves on for each period whether or not a text exists, so the cells stay in
        // step with the row layout of the callers.
        GradeRun::SetText((next++)->get(), text);
        const float value = PeriodValue(text);
        // An average of 0 is treated like an empty text: it adds nothing to the sum and gets no
        // letter.
        const bool counts = value != 0 && !text.isEmpty();
        // A weight of 40, an average of 80 and a divisor of 200 add 40 * 80 / 200 = 16.
        if (counts)
            combined += float(subject.TermWeight(p)) * value / divisor;
        if (withLetters)
            GradeRun::SetText((next++)->get(), counts ? LetterFor(subject, value) : QString());
    }
    return combined;
}

bool CarriesAverages(const ClassRecords* doc, int subject)
{
    return doc && doc->m_blank.carryAverages && subject >= 0 && std::size_t(subject) < doc->m_subjects.size();
}

// Stores the text of a summary column as each student's average of an earlier period.
void StoreTermTexts(const CGBCategory& summary, ClassRecords& doc, int subject, int period, int column)
{
    // A row without a cell passes on an empty text, and a row without a student is skipped.
    for (int r = 0; r < summary.m_rowCount; ++r) {
        const CGBCellRecord* cell = summary.Cell(r, column);
        if (CGBStudentRecord* student = GradeRun::Student(doc, r))
            student->SetTermAverage(cell ? cell->m_text : QString(), subject, period);
    }
}

} // namespace

// Shrinks the list as well as growing it. Cells already present stay with their texts, and only
// null slots get a new cell.
void CGBCategory::EnsureTermCells(std::size_t count)
{
    m_termCells.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_termCells[i])
            m_termCells[i] = NewCell(int(i));
    }
}

void CGBCategory::BuildTermCells(const CGBSubject& subject)
{
    if (!m_doc || !m_doc->m_hasPreviousTerms)
        return;
    ClassRecords& doc = *m_doc;
    const int periods = std::max(doc.m_previousTermCount, 0);
    // A row holds an average and a letter for each earlier period, then the combined average and
    // its letter; 2 periods make 6 cells.
    const int perRow = 2 + 2 * periods;
    const int rows = std::max<int>(doc.m_studentCount, 0);
    EnsureTermCells(std::size_t(rows) * std::size_t(perRow));
    if (subject.m_termWeights.empty())
        return;
    // With one earlier period the weights are parts of 100: weights of 40 and 60 with averages of
    // 80 and 90 give 32 + 54 = 86. From 2 earlier periods on they are parts of 200.
    const float divisor = periods <= 1 ? 100.0f : 200.0f;
    for (int r = 0; r < rows; ++r) {
        auto next = m_termCells.begin() + std::ptrdiff_t(r) * perRow;
        float combined = FillEarlierPeriods(doc, subject, GradeRun::Student(doc, r), divisor, true, next);
        const CGBCellRecord* overall = Cell(r, subject.m_weighted ? 0 : 1);
        const float current = overall ? PeriodValue(overall->m_text) : 0.0f;
        // The earlier periods use weights 0 to periods - 1, so the index periods gives the weight
        // of the current one.
        combined += float(subject.TermWeight(periods)) * current / divisor;
        const QString combinedText = FormattedNumber(combined, doc.m_decimalPlaces);
        // Without a current average the combined cells stay empty, even when earlier periods have
        // grades.
        GradeRun::SetText((next++)->get(), current != 0 && !combinedText.isEmpty() ? combinedText + QLatin1Char('%') : QString());
        GradeRun::SetText(next->get(), current != 0 && combined != 0 ? LetterFor(subject, combined) : QString());
    }
}

void CGBCategory::BuildStandardTermCells(const CGBSubject& subject)
{
    if (!m_doc || !m_doc->m_hasPreviousTerms)
        return;
    ClassRecords& doc = *m_doc;
    const int periods = std::max(doc.m_previousTermCount, 0);
    // There are no letters here, so a row is one cell for each earlier period and one for the
    // combined level; 2 periods make 3 cells.
    const int perRow = periods + 1;
    const int rows = std::max<int>(doc.m_studentCount, 0);
    // The cells are made anew, so nothing of an earlier calculation or file stays in them;
    // without term weights they stay empty.
    m_termCells.clear();
    EnsureTermCells(std::size_t(rows) * std::size_t(perRow));
    if (subject.m_termWeights.empty())
        return;
    for (int r = 0; r < rows; ++r) {
        auto next = m_termCells.begin() + std::ptrdiff_t(r) * perRow;
        // The divisor is 100 for any number of periods, unlike in BuildTermCells, and the current
        // level below must use the same one.
        float combined = FillEarlierPeriods(doc, subject, GradeRun::Student(doc, r), 100.0f, false, next);
        const CGBCellRecord* overall = Cell(r, 0);
        const float current = overall ? ParseFloatText(overall->m_text) : 0.0f;
        combined += float(subject.TermWeight(periods)) * current / 100.0f;
        GradeRun::SetText(next->get(), current != 0 ? FormattedNumber(combined, doc.m_decimalPlaces) : QString());
    }
}

// Writes nothing and gives false unless averages are being carried over and the subject index is
// valid.
bool CGBCategory::SaveTermAverages(int subject, int period)
{
    if (!CarriesAverages(m_doc, subject))
        return false;
    const CGBSubject* owner = m_doc->m_subjects[std::size_t(subject)].get();
    // The average is taken from column 0 for a weighted subject and from column 1 otherwise, the
    // same choice that BuildTermCells makes.
    StoreTermTexts(*this, *m_doc, subject, period, owner && owner->m_weighted ? 0 : 1);
    return true;
}

// Uses column 0 whatever the subject's weighting, the column from which BuildStandardTermCells
// reads the current level.
bool CGBCategory::SaveTermTotals(int subject, int period)
{
    if (!CarriesAverages(m_doc, subject))
        return false;
    StoreTermTexts(*this, *m_doc, subject, period, 0);
    return true;
}

// Fills null slots and does not lengthen any list; a new cell takes its place in the list as its
// position. With cellsOnly the header cells and assignment records keep their null slots.
void CGBCategory::FillMissingRecords(bool cellsOnly)
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (!m_cells[i])
            m_cells[i] = NewCell(int(i));
    }
    if (cellsOnly)
        return;
    for (std::size_t i = 0; i < m_headerCells.size(); ++i) {
        if (!m_headerCells[i])
            m_headerCells[i] = NewCell(int(i));
    }
    for (auto& record : m_assignRecords) {
        if (!record)
            record = std::make_unique<CGBAssignRecord>();
    }
}
