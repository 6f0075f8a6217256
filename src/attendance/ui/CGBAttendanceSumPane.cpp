/*
 * Sizes and paints a grid of counts from a class's attendance. OnInitialUpdate asks the document
 * for its codes and students and stores the column count, row count, column width and totals;
 * OnDraw paints the background, stripes and lines from those stored sizes. DrawCell reads the
 * class again for its own cell, so the stored sizes may lag behind the class until OnInitialUpdate
 * runs again.
 */
#include "attendance/ui/CGBAttendanceSumPane.h"

#include "attendance/AttendanceSummary.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBStudentRecord.h"
#include "resources/CommandIds.h"

#include <QFontMetrics>
#include <QPainter>

CGBAttendanceSumPane::CGBAttendanceSumPane(CGDoc* doc, CGBSplit* split, QWidget* parent)
    : CGBGradePane(doc, split, PANE_KIND_SUMMARY_W, parent)
{
    // Display only: every command of the base panes but Print is shown disabled here.
    for (const int id : Commands().Ids()) {
        if (id != ID_FILE_PRINT)
            Commands().Set({.id = id});
    }
}

int CGBAttendanceSumPane::CodeColumnWidth(const QStringList& codes)
{
    const QFontMetrics metrics(GridStyle::GridFont());
    int widest = metrics.horizontalAdvance(QStringLiteral("XXXXX"));
    for (const QString& code : codes) {
        const auto [upper, lower] = AttendanceSummary::HeaderLines(code);
        widest = std::max({widest, metrics.horizontalAdvance(upper), metrics.horizontalAdvance(lower)});
    }
    return widest + 3;
}

void CGBAttendanceSumPane::OnInitialUpdate()
{
    CGBGradePane::OnInitialUpdate();
    m_pCategory = nullptr;
    const QStringList codes = m_doc ? ClassAttendance(*m_doc).Codes() : QStringList();
    m_columns = int(codes.size());
    m_rows = m_doc ? ClassAttendance(*m_doc).StudentCount() : 0;
    m_columnWidth = CodeColumnWidth(codes);
    m_totalHeight = m_rows * m_rowHeight;
    m_totalWidth = m_columns * m_columnWidth;
    UpdateScrollSizes();
    viewport()->update();
}

void CGBAttendanceSumPane::OnDraw(QPainter& painter, const QRect& visible)
{
    painter.fillRect(visible, GridStyle::ButtonFace());
    DrawStripes(painter, visible, m_totalWidth);
    // Starting at 1 draws lines only between columns: 4 columns of 50 pixels get lines at 50, 100
    // and 150.
    for (int column = 1; column < m_columns; ++column)
        GridStyle::VLine(painter, column * m_columnWidth, 0, std::max(0, m_totalHeight - 2), Qt::black);
    DrawVisibleCells(painter, visible);
    DrawEdge(painter, m_totalWidth, m_totalHeight);
}

void CGBAttendanceSumPane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    if (!m_doc || m_columns <= 0)
        return;
    const ClassAttendance attendance(*m_doc);
    // Cells are numbered from 1, row by row: with 5 columns, cell 7 is row 1, column 1. The check
    // above also keeps a zero column count out of this division.
    const int row = (cell - 1) / m_columns;
    const int column = (cell - 1) % m_columns;
    const CGBStudentRecord* student = attendance.Student(row);
    if (!student || column >= attendance.Codes().size())
        return;
    const QString text = QString::number(AttendanceSummary::Count(*student, attendance.Codes()[column]));
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    // The y given to drawText is the baseline: in a cell 20 high, a font of height 16 and ascent
    // 12 is drawn at 16.
    painter.drawText(rect.left() + rect.width() - metrics.horizontalAdvance(text) - 8,
        rect.top() + rect.height() - metrics.height() + metrics.ascent(), text);
}
