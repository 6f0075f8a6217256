/*
 * Lays out, paints and prints a subject's summary results, whose records lie in the subject's
 * first category. OnInitialUpdate must run first: until it finds a subject with categories,
 * m_layout stays empty and OnDraw paints only the background. A paint compares the class's change
 * count with m_laidOut and lays out again when the measured widths no longer fit. Ordinary cells
 * are numbered from 1, row by row, while cells of earlier periods have their own list and indexes
 * from 0. Screen and paper share the cell drawing, but a page shifts its slice of columns to the
 * left edge.
 */
#include "grid/ui/CGBSumPane.h"

#include "document/CGDoc.h"
#include "grading/EarlierPeriodAverage.h"
#include "grid/ui/CGBChangePrevAverage.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "widgets/PopupMenuItems.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {

std::uint32_t KindOf(SummaryLayout::System system)
{
    return system == SummaryLayout::System::Weighted ? PANE_KIND_SUMMARY_W : PANE_KIND_SUMMARY_T;
}

// The text a summary cell shows.
QString ShownText(const CGBCellRecord& record)
{
    // QString::left returns the whole string for a negative count, so a negative m_length is
    // raised to 0 and shows nothing.
    return record.m_text.ToString().left(std::max<int>(0, record.m_length));
}

// The width of the missing-work columns that their widest value ("14/10") needs: the value
// ends 3 pixels inside the cell, itself 3 pixels narrower than the column, and keeps 3
// pixels clear of the line on its left. The values repeat from row to row: each distinct one
// is measured once.
int MissingColumnWidth(const CGBCategory& summary, const SummaryLayout& layout)
{
    const CachedFontMetrics metrics(GridStyle::GridFont());
    const int columns = std::max(1, layout.Columns());
    int widest = 0;
    for (std::size_t i = 0; i < summary.m_cells.size(); ++i) {
        const CGBCellRecord* record = summary.m_cells[i];
        // The cells lie row by row, so the remainder is the column: of 8 columns, index 19 is in
        // column 3 of row 2.
        if (record && layout.IsMissingColumn(int(i % std::size_t(columns))))
            widest = std::max(widest, metrics.Width(ShownText(*record)));
    }
    return widest + 9;
}

} // namespace

CGBSumPane::CGBSumPane(CGDoc* doc, CGBSplit* split, SummaryLayout::System system, QWidget* parent)
    : CGBGradePane(doc, split, KindOf(system), parent)
    , m_system(system)
{
}

int CGBSumPane::PercentWidth()
{
    return QFontMetrics(GridStyle::GridFont()).horizontalAdvance(QStringLiteral("00000.0%")) + 3;
}

int CGBSumPane::PointsWidth(int decimals)
{
    // Five digits plus one for each decimal place, at most seven: 0 places measure "00000", 2 or
    // more measure "0000000".
    const QString digits = QStringLiteral("0000000").left(std::clamp(decimals + 5, 0, 7));
    return QFontMetrics(GridStyle::GridFont()).horizontalAdvance(digits) + 3;
}

SummaryLayout CGBSumPane::LayoutFor(const CGDoc& doc, SummaryLayout::System system)
{
    // One block for each earlier period and a last one for the combined average: 2 earlier terms
    // give 3 blocks, and without the flag there are 0.
    const int terms = doc.m_hasPreviousTerms ? doc.m_previousTermCount + 1 : 0;
    const int categories = ClassWindow::RealCategoryCount(&doc);
    const int percent = PercentWidth();
    const int points = PointsWidth(doc.m_decimalPlaces);
    const CGBSubject* subject = doc.SubjectInFront();
    if (!subject || subject->m_categories.empty())
        return SummaryLayout(system, categories, percent, points, terms);
    // Measuring needs to know which columns hold missing work, so a layout without the measured
    // width is made first to answer that.
    const SummaryLayout plain(system, categories, percent, points, terms);
    return SummaryLayout(
        system, categories, percent, points, terms, MissingColumnWidth(*subject->m_categories.front(), plain));
}

bool CGBSumPane::LayoutFits(const CGDoc& doc, const SummaryLayout& layout, std::uint64_t& laidOut)
{
    if (doc.Changes() == laidOut)
        return true;
    // The count moves on before the comparison, so a misfit is reported only once: a caller that
    // gets false must lay out again at once, since the next call returns true until the class
    // changes.
    laidOut = doc.Changes();
    return LayoutFor(doc, layout.GetSystem()) == layout;
}

void CGBSumPane::OnInitialUpdate()
{
    // Kept at 1 or more because scroll positions and clicks are divided by it.
    m_rowHeight = std::max(1, GridStyle::RowHeight());
    if (!m_doc || !m_doc->SubjectInFront() || m_doc->SubjectInFront()->m_categories.empty())
        return;
    m_pCategory = m_doc->SubjectInFront()->m_categories.front().get();
    m_layout = LayoutFor(*m_doc, m_system);
    m_laidOut = m_doc->Changes();
    m_columns = m_layout->Columns();
    m_rows = m_doc->m_studentCount;
    m_columnWidth = m_layout->GroupWidth();
    m_pCategory->m_cellWidth = std::int16_t(m_columnWidth);
    if (m_system == SummaryLayout::System::Rubric)
        m_pCategory->m_columnCount = std::int16_t(m_columns);
    m_extraWidth = m_layout->ExtraWidth();
    m_totalWidth = m_layout->TotalWidth();
    m_totalHeight = m_rowHeight * m_rows;
    m_printHeight = viewport()->height();
    UpdateScrollSizes();
    viewport()->update();
}

QSize CGBSumPane::ScrollTotal() const
{
    const int extra = m_system == SummaryLayout::System::Weighted ? 20 : 0;
    return {m_totalWidth + 20, m_totalHeight + extra};
}

QRect CGBSumPane::GetCellRect(int cell) const
{
    if (!m_layout)
        return {};
    const CellPos pos = Geometry().CellIndexToPos(cell);
    return {
        m_layout->ColumnX(pos.column), pos.row * m_rowHeight, m_layout->ColumnWidth(pos.column), m_rowHeight};
}

QRect CGBSumPane::TermCellRect(int index) const
{
    // Indexes count from 0 across the rows: with 6 cells per row, index 15 is cell 3 of row 2. The
    // rectangle starts 1 pixel in and ends 1 pixel short of the row's bottom, which leaves the
    // lines between cells uncovered.
    const int perRow = m_layout->TermCellsPerRow();
    const int row = index / perRow;
    const int within = index % perRow;
    return QRect(m_layout->TermCellX(within), row * m_rowHeight, m_layout->TermCellWidth(within), m_rowHeight)
        .adjusted(1, 1, 0, -1);
}

std::vector<int> CGBSumPane::CellsIn(const QRect& visible) const
{
    std::vector<int> cells;
    if (!m_layout || m_rows <= 0)
        return cells;
    const int firstRow = std::max(0, visible.top() / m_rowHeight);
    const int lastRow = std::min(m_rows - 1, visible.bottom() / m_rowHeight);
    std::vector<int> columns;
    for (int c = 0; c < m_columns; ++c) {
        const int x = m_layout->ColumnX(c);
        if (x <= visible.right() && x + m_layout->ColumnWidth(c) >= visible.left())
            columns.push_back(c);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        // Cell numbers start at 1: with 6 columns, row 2 and column 3 make cell 16.
        for (int c : columns)
            cells.push_back(row * m_columns + c + 1);
    }
    return cells;
}

void CGBSumPane::DrawBands(QPainter& painter, const QRect& visible) const
{
    if (m_rows == 1) {
        GridStyle::FillIfSet(painter, QRect(0, 0, m_totalWidth, m_rowHeight), GridStyle::DarkStripe(Program()));
        return;
    }
    const int first = std::max(0, visible.top() / m_rowHeight);
    const int last = std::min(m_rows - 1, visible.bottom() / m_rowHeight);
    for (int row = first; row <= last; ++row)
        GridStyle::FillIfSet(
            painter, QRect(0, row * m_rowHeight, m_totalWidth, m_rowHeight), GridStyle::StripeForRow(row, Program()));
}

void CGBSumPane::DrawColumnLines(
    QPainter& painter, int firstColumn, int endColumn, bool terms, int height) const
{
    const int origin = m_layout->ColumnX(firstColumn);
    for (int c = firstColumn + 1; c < endColumn; ++c)
        GridStyle::VLine(painter, m_layout->ColumnX(c) - origin, 0, height, Qt::black);
    // The group of columns ends where the next column would begin, or at the earlier periods when
    // the last column is included.
    const int end = endColumn < m_columns ? m_layout->ColumnX(endColumn) : m_layout->TermsX();
    GridStyle::VLine(painter, end - origin, 0, height, Qt::black);
    if (!terms)
        return;
    for (int i = 0; i < m_layout->TermCellsPerRow(); ++i) {
        const int x = m_layout->TermCellX(i) - m_layout->TermsX() + end - origin;
        GridStyle::VLine(painter, x, 0, height, Qt::black);
        GridStyle::VLine(painter, x + m_layout->TermCellWidth(i), 0, height, Qt::black);
    }
}

void CGBSumPane::paintEvent(QPaintEvent* event)
{
    // The grades calculated since the layout may need wider or narrower columns.
    if (m_layout && !LayoutFits(*m_doc, *m_layout, m_laidOut))
        OnInitialUpdate();
    CGBGradePane::paintEvent(event);
}

void CGBSumPane::OnDraw(QPainter& painter, const QRect& visible)
{
    painter.fillRect(visible, GridStyle::ButtonFace());
    if (!m_layout)
        return;
    DrawBands(painter, visible);
    DrawColumnLines(painter, 0, m_columns, m_extraWidth != 0, m_totalHeight - 2);
    DrawVisibleCells(painter, visible);
    // CellsIn lists only the layout's ordinary columns, so the earlier periods' cells are drawn in
    // a loop of their own over the visible rows.
    if (m_extraWidth != 0 && m_pCategory) {
        const int firstRow = std::max(0, visible.top() / m_rowHeight);
        const int lastRow = std::min(m_rows - 1, visible.bottom() / m_rowHeight);
        const int perRow = m_layout->TermCellsPerRow();
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int i = row * perRow; i < (row + 1) * perRow; ++i)
                DrawTermCell(painter, i, TermCellRect(i), false);
        }
    }
    DrawSelection(painter);
    if (m_currentCell)
        DrawCellFocus(painter, m_currentCell);
    DrawEdge(painter, m_totalWidth, m_totalHeight);
}

void CGBSumPane::DrawTextBottom(QPainter& painter, const QRect& rect, const QString& text, bool left, int inset)
{
    const QFont& font = painter.font();
    // The measured widths hold for one font only, so another font in the painter starts a new
    // cache.
    if (!m_textMetrics || m_textMetrics->Font() != font)
        m_textMetrics.emplace(font);
    // Left-aligned text starts 6 pixels in; other text ends the inset's width before the right
    // edge: a cell at 100, 60 wide, with text 30 wide and an inset of 3 starts it at 127.
    const int x = left ? rect.left() + 6 : rect.left() + rect.width() - m_textMetrics->Width(text) - inset;
    DrawCellText(painter, font, painter.pen().color(), QPoint(x, rect.top() + rect.height() - m_textMetrics->Descent()), text);
}

void CGBSumPane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    const CGBCellRecord* record = CellRecord(cell);
    if (!m_layout || !m_doc || cell < 1)
        return;
    const CellPos pos = Geometry().CellIndexToPos(cell);
    QRect box = rect;
    const bool printing = painter.device()->devType() != QInternal::Widget;
    // The stripe is filled again 1 pixel in from the left and top, clear of the column line;
    // rubric cells use their rectangle as it is and keep the band behind them.
    if (m_system != SummaryLayout::System::Rubric) {
        box.adjust(1, 1, 0, 0);
        if (!printing)
            GridStyle::FillIfSet(painter, box, GridStyle::StripeForRow(pos.row, Program()));
    }
    if (!record)
        return;
    painter.save();
    // The two overall columns replace this pen below, so greying shows only in the other columns.
    painter.setPen(record->m_greyed ? QColor(128, 128, 128) : QColor(Qt::black));
    // The colours come from the scale of the subject the summary shows, which stays current
    // only while the window shows it (Add Subject makes the new subject current while its
    // dialogs are open over the window).
    std::uint32_t colour = 0;
    // The percent is read back from the record's text only to find its colour; the letter that
    // comes with it is not used.
    if (pos.column == m_layout->OverallPercentColumn()) {
        QString letter;
        m_pCategory->PercentToLetter(ParseFloatText(record->m_text), letter, colour);
        painter.setPen(GridStyle::FromColorRef(colour));
    } else if (pos.column == m_layout->OverallLetterColumn()) {
        float percent = 0;
        QString letter = record->m_text;
        // Any percent sign is taken out of weighted letter text before the lookup, and the percent
        // returned is not used.
        if (m_system == SummaryLayout::System::Weighted)
            letter.remove(QLatin1Char('%'));
        m_pCategory->LetterToPercent(percent, letter, colour);
        painter.setPen(GridStyle::FromColorRef(colour));
    }
    DrawTextBottom(painter, box, ShownText(*record), pos.column == m_layout->OverallLetterColumn(), 3);
    painter.restore();
}

void CGBSumPane::DrawTermCell(QPainter& painter, int index, const QRect& rect, bool printing)
{
    const auto& cells = m_pCategory->m_termCells;
    // Fewer records than term cells are allowed: an index past the end draws nothing, not even a
    // stripe.
    if (index < 0 || std::size_t(index) >= cells.size())
        return;
    if (!printing)
        GridStyle::FillIfSet(painter, rect, GridStyle::StripeForRow(index / m_layout->TermCellsPerRow(), Program()));
    const CGBCellRecord* record = cells[std::size_t(index)];
    if (!record)
        return;
    painter.setPen(Qt::black);
    // When a block holds two cells, the second one shows a letter and is aligned left: indexes 1,
    // 3 and 5.
    const bool letter = m_layout->TermCellsPerBlock() == 2 && index % 2 == 1;
    DrawTextBottom(painter, rect, record->m_text, letter, 1);
}

void CGBSumPane::OnContextMenu(QPoint globalPoint, QPoint)
{
    QMenu menu(this);
    PopupMenuItems::AddClassroom(menu);
    AddCategoryItems(menu);
    ExecMenu(menu, globalPoint);
}

void CGBSumPane::keyPressEvent(QKeyEvent* event)
{
    // The movement keys select nothing here; typed characters reach the cells that
    // Select All made current.
    if (event->key() == Qt::Key_Backspace) {
        // Backspace is passed on as character 8 here, because the loop below drops characters
        // under 0x20.
        OnChar(QChar(8));
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    for (QChar c : event->text()) {
        if (c.unicode() >= 0x20)
            OnChar(c);
    }
}

void CGBSumPane::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    if (!m_layout || !m_doc)
        return;
    const GridPrintLayout& layout = context.layout;
    const int firstRow = layout.FirstRow(context.page);
    const int lastRow = std::min(firstRow + layout.rowsPerPage, m_rows);
    const int first = layout.FirstColumn(context.page);
    const int end = std::min(first + layout.columnsPerPage, m_columns);
    const int origin = m_layout->ColumnX(first);
    // The earlier periods go on the last page across only, and only when the page is wide enough:
    // 6 term cells per row need at least 8 columns per page. CGBSumPaneHeader::PrintPage makes the
    // same test, and the two must agree or headings and averages part.
    const bool terms = m_extraWidth != 0 && layout.IsLastAcross(context.page)
        && layout.columnsPerPage >= m_layout->TermCellsPerRow() + 2;
    const int termsAt = (end < m_columns ? m_layout->ColumnX(end) : m_layout->TermsX()) - origin;
    const int width = termsAt + (terms ? m_layout->ExtraWidth() : 0);
    const int height = (lastRow - firstRow) * m_rowHeight;
    painter.setFont(GridStyle::GridFont());
    GatheringTexts(painter, context.texts, [&] {
        for (int row = firstRow; row < lastRow; ++row) {
            const int k = row - firstRow;
            for (int c = first; c < end; ++c) {
                const int cell = row * m_columns + c + 1;
                const QRect own = GetCellRect(cell);
                DrawCell(
                    painter, cell, QRect(own.left() - origin, k * m_rowHeight, own.width(), m_rowHeight - 2));
            }
            for (int i = 0; terms && i < m_layout->TermCellsPerRow(); ++i) {
                const int index = row * m_layout->TermCellsPerRow() + i;
                const QRect own = TermCellRect(index);
                // The offset within the period area is kept, but the area itself starts right
                // after the page's last column.
                const int x = m_layout->TermCellX(i) - m_layout->TermsX() + termsAt;
                DrawTermCell(painter, index, QRect(x + 1, k * m_rowHeight + 1, own.width(), own.height()), true);
            }
            GridStyle::HLine(painter, 0, k * m_rowHeight, width, Qt::black);
        }
    });
    DrawColumnLines(painter, first, end, terms, height - 2);
    DrawEdge(painter, width, height);
}

void CGBSumPane::OnLButtonDblClk(QPoint point)
{
    if (!m_layout || !m_doc || !m_doc->SubjectInFront() || m_rowHeight <= 0)
        return;
    CGBSubject& subject = *m_doc->SubjectInFront();
    // The click is relative to the viewport; adding the scroll offset gives grid coordinates,
    // which the layout and the row division expect.
    const QPoint at = point + ContentOffset();
    const int period = m_layout->TermBlockAt(at.x());
    // The last block, "Combined", is no period of its own.
    if (period < 0 || period >= m_layout->TermBlocks() - 1 || at.y() < 0)
        return;
    // The row comes from whole row heights: y = 50 with rows of 18 pixels is row 2. No average for
    // it means no dialog.
    const int row = at.y() / m_rowHeight;
    const std::optional<QString> average = EarlierPeriodAverage::Text(*m_doc, subject, row, period);
    if (!average)
        return;
    CGBChangePrevAverage dialog(*average, this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    EarlierPeriodAverage::Change(*m_doc, subject, row, period, dialog.Average());
    viewport()->update();
}
