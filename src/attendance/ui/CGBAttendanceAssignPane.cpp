/*
 * Draws the two header rows of a month, with the day texts taken from the month's record. Set-up
 * fixes the counts and sizes, while each paint takes the column width again first, since an edit
 * in the grid may have refitted it.
 */
#include "attendance/ui/CGBAttendanceAssignPane.h"

#include "attendance/ClassAttendance.h"
#include "records/CGBAttendanceCategory.h"

#include <QPainter>

CGBAttendanceAssignPane::CGBAttendanceAssignPane(CGDoc* doc, CGBSplit* split, int month, QWidget* parent)
    : CGBAssignPane(doc, split, parent)
    , m_month(doc, month)
{
}

CGBAttendanceCategory* CGBAttendanceAssignPane::Month() const
{
    return m_month.Month();
}

void CGBAttendanceAssignPane::OnInitialUpdate()
{
    CGBAssignPane::OnInitialUpdate();
    CGBAttendanceCategory* month = Month();
    m_pCategory = month;
    m_rows = 2;
    m_columns = month ? month->m_columnCount : 0;
    m_month.Fit();
    TakeColumnWidth();
    m_totalHeight = 2 * m_rowHeight + 5;
    UpdateScrollSizes();
    viewport()->update();
}

void CGBAttendanceAssignPane::TakeColumnWidth()
{
    m_columnWidth = m_month.ColumnWidth();
    m_totalWidth = m_columns * m_columnWidth;
}

void CGBAttendanceAssignPane::OnDraw(QPainter& painter, const QRect& visible)
{
    TakeColumnWidth();
    CGBAssignPane::OnDraw(painter, visible);
}

// Cells count from 1 along the upper row, then along the lower. With 20 columns, cell 3 is the
// weekday of day column 2, and cell 23 gives (23 - 1) % 20 = 2, the date of the same day.
void CGBAttendanceAssignPane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    const CGBAttendanceCategory* month = Month();
    if (!month || cell < 1 || cell > 2 * m_columns)
        return;
    const CGBAttendanceCellRecord* day = month->DayColumn((cell - 1) % m_columns);
    if (!day)
        return;
    const QString& text = cell <= m_columns ? day->m_weekday : day->m_dateText;
    const QFontMetrics metrics(painter.font());
    // QRect::right() would be one pixel less than left plus width, so the edge is computed here.
    const int right = rect.left() + rect.width();
    painter.setPen(Qt::black);
    painter.drawText(right - metrics.horizontalAdvance(text) - 4, rect.top() + 2 + metrics.ascent(), text);
}
