/*
 * Lays out, edits, draws and prints a two-row header over a category's header cells. Cell numbers
 * run row by row from 1: with 8 columns, 1 to 8 are the upper row and 9 to 16 the lower, so
 * comparing a cell number with m_columns tells the rows apart. Typed characters are screened here
 * before the base class gets them. Screen and printer share DrawCell, which draws into the
 * rectangle its caller works out. OnInitialUpdate has to run first, as the row height and the
 * header font come from it.
 */
#include "grid/ui/CGBAssignPane.h"

#include "document/AssignmentTransfer.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/GridClipboard.h"
#include "grid/ui/GridLines.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/ShellTexts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

CGBAssignPane::CGBAssignPane(CGDoc* doc, CGBSplit* split, QWidget* parent)
    : CGBGradePane(doc, split, PANE_KIND_ASSIGN, parent)
{
    // Out can start from a block or from the current cell, so either one enables it. In needs a
    // current cell, whose column is the first to be overwritten.
    Commands().Set({.id = ID_TRANSFER_ASSIGNMENT_OUT,
        .run = [this] { OnTransferAssignmentOut(); },
        .enabled = [this] { return TransfersAssignments() && (m_currentCell != 0 || !m_selected.IsEmpty()); }});
    Commands().Set({.id = ID_TRANSFER_ASSIGNMENT_IN,
        .run = [this] { OnTransferAssignmentIn(); },
        .enabled = [this] { return TransfersAssignments() && m_currentCell != 0; }});
}

bool CGBAssignPane::TransfersAssignments() const
{
    const CGBCellPane* body = m_split ? m_split->Body() : nullptr;
    return m_pCategory && !m_pCategory->IsSummary() && !(body && body->Kind() == PANE_KIND_ATTEND);
}

void CGBAssignPane::OnTransferAssignmentOut()
{
    ResetUndo();
    const GridGeometry geometry = Geometry();
    const bool block = !m_selected.IsEmpty();
    // A cell of either row gives the same column: with 8 columns, cells 3 and 11 both lie in
    // column 2, counted from 0.
    const int first = geometry.CellIndexToPos(block ? m_selected.first : m_currentCell).column;
    const int count = block ? m_selected.columns : 1;
    EndEdit();
    GridClipboard::SetText(AssignmentTransfer::ColumnsOut(*m_pCategory, first, count));
}

void CGBAssignPane::OnTransferAssignmentIn()
{
    ResetUndo();
    const int column = Geometry().CellIndexToPos(m_currentCell).column;
    EndEdit();
    // A false result leaves the class unmarked and the layout as it was. After a transfer the
    // geometry is refreshed before the repaint, so that the repaint uses the new measures.
    if (!AssignmentTransfer::ColumnsIn(GridClipboard::Text(), *m_pCategory, column, AppState::Global().prompt))
        return;
    SetModified(true);
    if (m_split)
        m_split->RefreshGeometry();
    InvalidateWindow();
}

void CGBAssignPane::OnInitialUpdate()
{
    CGBGradePane::OnInitialUpdate();
    // Has to follow the base call, which sets m_rowHeight and puts the viewport's height into
    // m_printHeight. The header prints at a fixed height instead: 37 for rows of 16 pixels.
    m_printHeight = 2 * m_rowHeight + 5;
    m_headerFont = GridStyle::HeaderFont();
}

OwnedList<CGBCellRecord>* CGBAssignPane::CellList() const
{
    // Points at the category's own list, not a copy; null while the pane has no category.
    return m_pCategory ? &m_pCategory->m_headerCells : nullptr;
}

QSize CGBAssignPane::ScrollTotal() const
{
    // The extra width equals that of CGBCellPane::ScrollTotal, which keeps the horizontal range in
    // step with a grid of the same width. The extra height below the rows is left out.
    return {m_totalWidth + 25, m_totalHeight};
}

QRect CGBAssignPane::GetCellRect(int cell) const
{
    // At least one column is assumed, to avoid dividing by zero. With 8 columns of 50 pixels and
    // rows of 16, cell 11 is row 1, column 2, at (100, 22) and 49 by 16. The top 5 pixels belong
    // to the edge, and the pixel between the rows to the black line.
    const int columns = std::max(m_columns, 1);
    const int row = (cell - 1) / columns;
    const int column = (cell - 1) % columns;
    return {column * m_columnWidth, row * (m_rowHeight + 1) + 5, m_columnWidth - 1, m_rowHeight};
}

std::vector<int> CGBAssignPane::CellsIn(const QRect& visible) const
{
    std::vector<int> cells;
    // Only the horizontal extent counts; both rows are returned for each column touched. With 8
    // columns of 50 pixels, x from 120 to 260 touches columns 2 to 5, giving cells 3 to 6 and 11
    // to 14.
    const int first = std::max(0, visible.left() / std::max(1, m_columnWidth));
    const int last = std::min(m_columns - 1, visible.right() / std::max(1, m_columnWidth));
    for (int row = 0; row < 2; ++row) {
        for (int column = first; column <= last; ++column)
            cells.push_back(row * m_columns + column + 1);
    }
    return cells;
}

TypedCharRule CGBAssignPane::TypingRule(int cell) const
{
    return cell > m_columns ? TypedCharRule::MaxPoints : TypedCharRule::FreeText;
}

void CGBAssignPane::OnChar(QChar c)
{
    if (!m_doc || m_currentCell == 0)
        return;
    // The checks hold for the lower row only. A refused character is dropped before the base class
    // sees it, so it starts neither an edit nor an undo step.
    if (m_currentCell > m_columns) {
        if (m_doc->m_standardsBased)
            return;
        if (m_pCategory && m_pCategory->m_displayMode != DISPLAY_POINTS) {
            if (Prompt* prompt = AppState::Global().prompt) {
                prompt->Inform(ShellTexts::kProgramTitle,
                    QStringLiteral("Please click the Points button before changing the assignment value."),
                    Prompt::Icon::Warning);
            }
            return;
        }
    }
    CGBGradePane::OnChar(c);
}

void CGBAssignPane::CellTextLimitReached()
{
    if (Prompt* prompt = AppState::Global().prompt) {
        prompt->Inform(ShellTexts::kProgramTitle,
            QStringLiteral(
                "Assignment ID is limited to 10 characters so that columns do not become too wide.\n"
                "Long titles can be entered in the Full Description box and will appear on reports."));
    }
    if (m_split)
        m_split->RouteCommand(ID_ASSIGNMENT_INFO);
}

void CGBAssignPane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    if (!m_pCategory || cell < 1 || cell > 2 * m_columns)
        return;
    const CGBCellRecord* record = CellRecord(cell);
    if (!record)
        return;
    const bool maximumRow = cell > m_columns;
    const QString text
        = maximumRow && m_doc && m_doc->m_standardsBased ? QStringLiteral("---") : record->m_text;
    const int mode = m_pCategory->m_displayMode;
    painter.save();
    if (mode == DISPLAY_POINTS_PERCENTS || mode == DISPLAY_POINTS_LETTERS) {
        painter.setFont(m_headerFont);
        painter.setPen(QColor(128, 0, 0));
    } else {
        painter.setPen(Qt::black);
    }
    const QFontMetrics metrics(painter.font());
    // One past the last pixel of the rectangle. The text ends 4 pixels before it: a left edge of
    // 100, a width of 50 and a 30-pixel text start at 116. A longer text runs out to the left, as
    // it is not clipped to the cell here.
    const int right = rect.left() + rect.width();
    painter.drawText(right - metrics.horizontalAdvance(text) - 4, rect.top() + 2 + metrics.ascent(), text);
    painter.restore();
}

QRect CGBAssignPane::MarkRect(int cell) const
{
    // Moved one pixel right, the mark starts beside the black column line instead of on it.
    QRect rect = GetCellRect(cell).translated(1, 0);
    if (cell > m_columns)
        rect.setBottom(rect.bottom() - 1);
    return rect;
}

void CGBAssignPane::ShowCellStatus(CellPos pos)
{
    if (!m_doc || !m_pCategory)
        return;
    // Row 0 is read whichever row the cell is in, so a maximum-points cell shows its column's ID.
    const CGBCellRecord* id = m_pCategory->HeaderCell(0, pos.column);
    ShowStatus(id ? id->m_text : QString());
}

void CGBAssignPane::DrawHeaderEdge(QPainter& painter, int width, int rightEnd) const
{
    // From the outside in: window frame, shadow, face, highlight, face.
    const auto colours = GridStyle::EdgeColours();
    for (int i = 0; i < 5; ++i) {
        const QColor& colour = colours[std::size_t(4 - i)];
        GridStyle::VLine(painter, width + 4 - i, 0, m_totalHeight + 3, colour);
        GridStyle::HLine(painter, 0, i, width + 5 - i, colour);
    }
    if (rightEnd > 0)
        GridStyle::HLine(painter, width + 4, 0, rightEnd, colours[3]);
}

void CGBAssignPane::OnDraw(QPainter& painter, const QRect& visible)
{
    painter.fillRect(visible, GridStyle::ButtonFace());
    GridStyle::FillIfSet(painter, QRect(0, 0, m_totalWidth, m_printHeight + 4), GridStyle::LightStripe(Program()));
    for (int cell : CellsIn(visible))
        DrawCell(painter, cell, GetCellRect(cell).adjusted(0, 0, 1, 1));
    // The selection inverts what is already painted, so the texts come before it, and the marks
    // and black lines after it.
    DrawSelection(painter);
    if (m_highlight)
        DrawHighlight(painter, m_highlight);
    if (m_currentCell)
        DrawCellFocus(painter, m_currentCell);
    GridStyle::HLine(painter, 0, m_rowHeight + 5, m_totalWidth, Qt::black);
    for (int column = 1; column <= m_columns; ++column)
        GridStyle::VLine(painter, m_columnWidth * column, 0, m_totalHeight, Qt::black);
    // The edge goes on to the right end of the viewport in content coordinates: 800 pixels
    // scrolled by 100 give 900, unless two columns past the grid is further.
    const int right = std::max(viewport()->width() + ContentOffset().x(), m_totalWidth + 2 * m_columnWidth);
    DrawHeaderEdge(painter, m_totalWidth, right);
}

void CGBAssignPane::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    if (!m_doc)
        return;
    const int columnWidth = context.ColumnWidth(m_columnWidth);
    const int perPage = context.ColumnsPerPage();
    const int first = context.emptyGrid ? 0 : context.firstColumn + context.layout.FirstColumn(context.page);
    // An empty grid takes a full page of columns. Otherwise the nearest limit wins: from first 14,
    // with 10 per page, firstColumn 4, 15 print columns and 40 in the category, end is 19 and five
    // columns print.
    const int end = context.emptyGrid
        ? perPage
        : std::min(first + perPage, std::min(context.firstColumn + context.printColumns, m_columns));
    const int printed = std::max(0, end - first);
    painter.setFont(GridStyle::GridFont());
    for (int row = 0; row < 2 && !context.emptyGrid; ++row) {
        for (int column = first; column < end; ++column) {
            // Only the top and height of this rectangle are used; the horizontal place follows the
            // printed column width, counted from the page's first column.
            const QRect own = GetCellRect(row * m_columns + (column - first) + 1);
            QRect rect(
                QPoint((column - first) * columnWidth, own.top() + 2), QSize(columnWidth - 1, own.height()));
            DrawCell(painter, row * m_columns + column + 1, rect);
        }
    }
    GridLines lines;
    for (int column = 0; column < printed; ++column)
        lines.HLine(column * columnWidth + 4, m_rowHeight + 5, columnWidth - 8);
    lines.HLine(4, 2 * m_rowHeight + 5, printed * columnWidth - 4);
    lines.Draw(painter, Qt::black);
    DrawHeaderEdge(painter, printed * columnWidth, 0);
}
