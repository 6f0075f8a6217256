/*
 * Draws the attendance codes as column headings, on screen and on paper. Both ways go through
 * DrawCodes, which reads the codes from the class but relies on the column width and height that
 * OnInitialUpdate sets, so that must run first. The screen adds a background and raised edges; a
 * printed page draws its own range of columns.
 */
#include "attendance/ui/CGBAttendanceSumHeader.h"

#include "attendance/AttendanceSummary.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBAttendanceSumPane.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

CGBAttendanceSumHeader::CGBAttendanceSumHeader(CGDoc* doc, CGBSplit* split, QWidget* parent)
    : CGBCellPane(doc, split, 0, parent)
{
    // Display only: every command of the base panes is shown disabled here.
    for (const int id : Commands().Ids())
        Commands().Set({.id = id});
    // Keeps Tab and mouse clicks from moving the keyboard focus here.
    setFocusPolicy(Qt::NoFocus);
}

void CGBAttendanceSumHeader::OnInitialUpdate()
{
    CGBCellPane::OnInitialUpdate();
    m_pCategory = nullptr;
    const QStringList codes = m_doc ? ClassAttendance(*m_doc).Codes() : QStringList();
    m_rows = 2;
    m_columns = int(codes.size());
    // The summary pane supplies the width rule, so it is not repeated here.
    m_columnWidth = CGBAttendanceSumPane::CodeColumnWidth(codes);
    m_totalWidth = m_columns * m_columnWidth;
    m_totalHeight = 2 * m_rowHeight + 5;
    UpdateScrollSizes();
    viewport()->update();
}

void CGBAttendanceSumHeader::DrawCodes(QPainter& painter, int first, int end) const
{
    const QStringList codes = m_doc ? ClassAttendance(*m_doc).Codes() : QStringList();
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    // The codes are read afresh, so the loop also stops at their present number, which may be
    // below the column count taken at set-up.
    for (int i = first; i < std::min<int>(end, int(codes.size())); ++i) {
        const auto [upper, lower] = AttendanceSummary::HeaderLines(codes[i]);
        // Positions count from `first`: on a page starting at code 8 with columns 60 wide, code 9
        // is centred at 60 * (9 - 8) + 30 = 90.
        const int centre = m_columnWidth * (i - first) + m_columnWidth / 2;
        // The lower line ends 2 pixels above the bottom and the upper one sits directly on it.
        // drawText expects a baseline, hence the ascent added to each top.
        const int lowerTop = m_totalHeight - metrics.height() - 2;
        painter.drawText(centre - metrics.horizontalAdvance(upper) / 2, lowerTop - metrics.height() + metrics.ascent(),
            upper);
        painter.drawText(centre - metrics.horizontalAdvance(lower) / 2, lowerTop + metrics.ascent(), lower);
    }
}

void CGBAttendanceSumHeader::OnDraw(QPainter& painter, const QRect& visible)
{
    painter.fillRect(visible, GridStyle::ButtonFace());
    GridStyle::FillIfSet(painter, QRect(0, 0, m_totalWidth, m_totalHeight), GridStyle::LightStripe(Program()));
    DrawCodes(painter, 0, m_columns);
    // The 3-D edges right of the last column and along the top, from the outside in.
    const auto colours = GridStyle::EdgeColours();
    // Step 0 draws at x = m_totalWidth + 4 and y = 0 with colours[4], step 4 at x = m_totalWidth
    // and y = 4 with colours[0]. The top line gets one pixel shorter each step, so the edges meet
    // in a slanted corner.
    for (int i = 0; i < 5; ++i) {
        const QColor& colour = colours[std::size_t(4 - i)];
        GridStyle::VLine(painter, m_totalWidth + 4 - i, 0, m_totalHeight + 30, colour);
        GridStyle::HLine(painter, 0, i, m_totalWidth + 5 - i, colour);
    }
    // Continues the top edge to the right of the columns; the length is 0 when they fill the
    // visible part.
    GridStyle::HLine(painter, m_totalWidth + 4, 0, std::max(0, visible.right() - m_totalWidth - 4), colours[3]);
}

void CGBAttendanceSumHeader::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    const int first = context.layout.FirstColumn(context.page);
    // The last columns may not fill a page: with 25 codes and 10 to a page, a page starting at 20
    // ends at 25, not 30.
    const int end = std::min(first + context.layout.columnsPerPage, m_columns);
    painter.setFont(GridStyle::GridFont());
    DrawCodes(painter, first, end);
    GridStyle::HLine(painter, 0, m_totalHeight, std::max(0, end - first) * m_columnWidth, Qt::black);
}
