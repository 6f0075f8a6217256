#include "model/CGBCategory.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/TransferText.h"
#include "platform/ActivePane.h"
#include "platform/AppState.h"
#include "platform/Archive.h"
#include "platform/TextMeasurer.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMinCellChars = 4;
constexpr int kMaxCount = 32767;

int WidthOfY(const TextMeasurer* font)
{
    return font ? font->Width(QStringLiteral("Y")) : 0;
}

void EndPaneEdit()
{
    if (ActivePane* pane = AppState::Global().activePane)
        pane->EndEdit();
}

template <typename T>
void InsertNew(std::vector<std::unique_ptr<T>>& list, std::size_t at, std::unique_ptr<T> item)
{
    list.insert(list.begin() + std::ptrdiff_t(at), std::move(item));
}

template <typename T>
void EraseRange(std::vector<std::unique_ptr<T>>& list, std::size_t from, std::size_t count)
{
    const auto first = list.begin() + std::ptrdiff_t(from);
    list.erase(first, first + std::ptrdiff_t(count));
}

int LongestLetter(const CGDoc& doc)
{
    int longest = 0;
    for (const auto& entry : doc.m_pCurrentSubject->m_gradeScale) {
        if (entry)
            longest = std::max(longest, int(entry->m_letter.size()));
    }
    return longest;
}

} // namespace

CGBCategory::CGBCategory() = default;
CGBCategory::~CGBCategory() = default;

int CGBCategory::CharWidth()
{
    return WidthOfY(AppState::Global().gridFont);
}

int CGBCategory::SmallCharWidth()
{
    return WidthOfY(AppState::Global().smallGridFont);
}

void CGBCategory::Serialize(Archive& ar)
{
    if (ar.IsStoring())
        PrepareBlankCopy();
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
    if (ar.IsLoading()) {
        if (const int cw = CharWidth(); cw > 0)
            m_cellWidth = std::max(m_cellWidth, std::int16_t(kMinCellChars * cw));
        LinkCells();
    }
}

void CGBCategory::AddToAssignmentCount(std::int16_t n)
{
    m_columnCount = SaturateToInt16(double(m_columnCount) + n);
}

void CGBCategory::SetCellWidth(std::int16_t characters)
{
    if (characters == 0) {
        m_autoWidth = 0;
        return;
    }
    if (const int cw = CharWidth(); cw > 0)
        m_cellWidth = SaturateToInt16(double(characters) * cw);
}

// ---- positions

int CGBCategory::GetCellIndex(CellPos pos) const
{
    int rows = m_rowCount;
    if (rows == 1) {
        const ActivePane* pane = AppState::Global().activePane;
        if (pane && pane->Kind() == PANE_KIND_ASSIGN)
            rows = 2;
    }
    if (pos.column < 0 || pos.column >= m_columnCount || pos.row < 0 || pos.row >= rows)
        return 0;
    return pos.row * m_columnCount + pos.column + 1;
}

CGBCellRecord* CGBCategory::Cell(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return nullptr;
    const auto index = std::size_t(row) * std::size_t(m_columnCount) + std::size_t(column);
    return index < m_cells.size() ? m_cells[index].get() : nullptr;
}

CGBCellRecord* CGBCategory::HeaderCell(int headerRow, int column) const
{
    if (headerRow < 0 || headerRow > 1 || column < 0 || column >= m_columnCount)
        return nullptr;
    const auto index = std::size_t(headerRow) * std::size_t(m_columnCount) + std::size_t(column);
    return index < m_headerCells.size() ? m_headerCells[index].get() : nullptr;
}

CGBAssignRecord* CGBCategory::AssignRecord(int column) const
{
    if (column < 0 || column >= m_columnCount || std::size_t(column) >= m_assignRecords.size())
        return nullptr;
    return m_assignRecords[std::size_t(column)].get();
}

// ---- structure

std::unique_ptr<CGBCellRecord> CGBCategory::NewCell(int position)
{
    return std::make_unique<CGBCellRecord>(m_doc, this, position);
}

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
    for (int i = 0; i < 2 * m_columnCount; ++i) {
        m_headerCells.push_back(NewCell(i));
        m_assignRecords.push_back(std::make_unique<CGBAssignRecord>());
    }
}

void CGBCategory::LinkCells()
{
    for (auto* list : {&m_cells, &m_headerCells}) {
        int index = 0;
        for (auto& cell : *list) {
            if (cell) {
                cell->m_category = this;
                cell->m_index = index;
            }
            ++index;
        }
    }
}

bool CGBCategory::GridIsWhole() const
{
    if (m_rowCount < 0 || m_columnCount < 0)
        return false;
    if (m_cells.size() != std::size_t(m_rowCount) * std::size_t(m_columnCount))
        return false;
    const auto headerSize = 2 * std::size_t(m_columnCount);
    return IsSummary() || (m_headerCells.size() == headerSize && m_assignRecords.size() == headerSize);
}

void CGBCategory::InsertStudentRows(int row, int count)
{
    if (count <= 0 || row < 0 || row > m_rowCount || m_rowCount + count > kMaxCount || !GridIsWhole())
        return;
    const auto at = std::size_t(row) * std::size_t(m_columnCount);
    const auto added = std::size_t(count) * std::size_t(m_columnCount);
    for (std::size_t i = 0; i < added; ++i)
        InsertNew(m_cells, at + i, NewCell(int(at + i)));
    m_rowCount = std::int16_t(m_rowCount + count);
    LinkCells();
}

void CGBCategory::DeleteStudentRows(int row, int count)
{
    if (count <= 0 || row < 0 || row + count > m_rowCount || !GridIsWhole())
        return;
    EraseRange(m_cells, std::size_t(row) * std::size_t(m_columnCount), std::size_t(count) * std::size_t(m_columnCount));
    m_rowCount = std::int16_t(m_rowCount - count);
    LinkCells();
}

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

void CGBCategory::InsertAssignments(int column, int count)
{
    if (count <= 0 || column < 0 || column > m_columnCount || m_columnCount + count > kMaxCount || !GridIsWhole())
        return;
    for (int i = 0; i < count; ++i)
        InsertColumnAt(column + i);
    LinkCells();
    RecalcCellWidth(true);
}

void CGBCategory::DeleteAssignments(int column, int count)
{
    if (count <= 0 || column < 1 || column + count - 1 > m_columnCount || !GridIsWhole())
        return;
    const int first = column - 1;
    const int old = m_columnCount;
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
}

// ---- filling from lists

void CGBCategory::SetCellText(int column, int row, const QString& text)
{
    EndPaneEdit();
    if (CGBCellRecord* cell = Cell(row - 1, column))
        cell->SetText(text);
}

void CGBCategory::FillColumns(int firstColumn, const QStringList& texts,
    const std::function<void(int column, const QString& text)>& fill)
{
    if (firstColumn < 0 || firstColumn > m_columnCount)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const int column = firstColumn + i;
        if (column >= m_columnCount && m_doc)
            InsertAssignments(m_columnCount, 1);
        if (column >= m_columnCount)
            return;
        fill(column, texts[i]);
    }
}

void CGBCategory::SetRowScores(int row, int firstColumn, const QStringList& texts)
{
    EndPaneEdit();
    if (ActivePane* pane = AppState::Global().activePane)
        pane->ClearSelection();
    if (row < 0 || row >= m_rowCount)
        return;
    FillColumns(firstColumn, texts, [this, row](int column, const QString& text) {
        if (CGBCellRecord* cell = Cell(row, column)) {
            cell->SetText(text);
            cell->SetUncurvedText(text);
        }
    });
}

void CGBCategory::SetHeaderTexts(int headerRow, int firstColumn, const QStringList& texts)
{
    EndPaneEdit();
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
    int count = 0;
    for (int c = 0; c < m_columnCount; ++c) {
        const CGBCellRecord* id = HeaderCell(0, c);
        const CGBAssignRecord* record = AssignRecord(c);
        if ((id && !id->m_text.isEmpty()) || (record && !record->m_description.isEmpty()))
            ++count;
    }
    return count;
}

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
    const int decimals = m_doc->m_decimalPlaces;
    qsizetype chars = 4 + decimals;
    qsizetype decimalsWritten = 0;
    for (const auto& cell : m_cells) {
        if (!cell)
            continue;
        const qsizetype length = cell->m_text.size();
        chars = std::max(chars, length + (cell->m_late || cell->m_incomplete ? 2 : 0));
        decimalsWritten = std::max(decimalsWritten, length - cell->m_text.indexOf(QLatin1Char('.')));
    }
    // Texts written with 4 decimals do not need room for all of them.
    if (decimalsWritten == 5)
        chars -= decimals == 0 ? 5 : decimals == 1 ? 4 : 3;
    return SaturateToInt16(double(chars));
}

bool CGBCategory::RecalcCellWidth(bool refresh)
{
    const int cw = CharWidth();
    if (!m_autoWidth || !m_doc || cw <= 0)
        return false;
    int chars = AutoWidthCharacters();
    qsizetype longestHeader = 0;
    for (const auto& cell : m_headerCells) {
        if (cell)
            longestHeader = std::max(longestHeader, cell->m_text.size());
    }
    const bool letterMode = m_displayMode == DISPLAY_LETTERS || m_displayMode == DISPLAY_POINTS_LETTERS;
    if (letterMode && !m_doc->m_pCurrentSubject)
        return false;
    int extra = 0;
    switch (m_displayMode) {
    case DISPLAY_POINTS_PERCENTS:
        extra = 5 * SmallCharWidth();
        chars += m_doc->m_decimalPlaces;
        break;
    case DISPLAY_PERCENTS:
        chars += 2;
        break;
    case DISPLAY_POINTS_LETTERS:
        extra = LongestLetter(*m_doc) * SmallCharWidth();
        chars += 1;
        break;
    case DISPLAY_LETTERS:
        m_letterWidth = std::int16_t(LongestLetter(*m_doc));
        break;
    default:
        break;
    }
    const double width = std::max({double(cw) * double(longestHeader), double(cw) * chars + extra, double(kMinCellChars * cw)});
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
    QString out;
    for (int c = 0; c < m_columnCount; ++c) {
        if (const CGBCellRecord* cell = Cell(row, c))
            out += cell->GetTransferText();
    }
    out += TransferText::kRecordEnd;
    return out;
}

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

void CGBCategory::PrepareBlankCopy()
{
    if (!m_doc)
        return;
    const CGDoc& doc = *m_doc;
    const bool blank = doc.m_blankCopy != 0;
    if (blank && !doc.m_carryTotals && !doc.m_carryAssignments && !doc.m_carryAverages) {
        ClearScores();
        ClearHeaders();
        m_spareCells.clear();
        m_termCells.clear();
    } else if (blank && doc.m_carryTotals && !IsSummary()) {
        // With totals carried, a real category keeps its scores and headers here.
    } else if ((blank && doc.m_carryAverages) || (doc.m_carryNames && !doc.m_carryAssignments)) {
        ClearScores();
        ClearHeaders();
    }
    if (blank && doc.m_carryAssignments)
        ClearScores();
}
