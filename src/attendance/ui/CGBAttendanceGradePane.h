#pragma once

#include "attendance/ui/AttendancePaneMonth.h"
#include "attendance/AttendanceEditor.h"
#include "grid/ui/CGBGradePane.h"

#include <optional>

class CGBAttendanceCategory;
class QMenu;

// The grid of one attendance month: one row per student, one column per school day, each
// cell showing the code text of that student's mark for that day. Marks are not typed:
// a right click, a double click or any typed character opens the code menu, Delete
// removes the mark, and the fill, holiday and present commands work from the current
// cell. The pane keeps no data: it draws and edits the marks the students hold.
class CGBAttendanceGradePane : public CGBGradePane
{
    Q_OBJECT
public:
    // The code items the menu shows at most.
    static constexpr int kMaxCodeItems = 30;

    // The pane's commands are the code items, Delete Code, Mark Holiday, Mark Empty Cells
    // Present and the three fills; Fill Selection is never enabled here.
    CGBAttendanceGradePane(CGDoc* doc, CGBSplit* split, int month, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    bool BeginEdit(int) override { return false; }
    // Any character but Tab and Enter opens the code menu at the current cell.
    void OnChar(QChar c) override;

    // The code menu: the attendance pop-up's commands, then one item per code (at most
    // 30) and "Delete Code". Shown at a point of the screen.
    void ShowCodeMenu(QPoint globalPoint);
    void FillCodeMenu(QMenu& menu) const;

    // The month's pages: across its printed days first, then down to the next students.
    std::optional<GridPrintLayout> PrintLayout(
        const GridPrintPage& page, int nameWidth, int firstColumn, int columns) const override;
    // Every printed page names the month.
    QString PrintTitle() const override;

    CGBAttendanceCategory* Month() const;
    int MonthIndex() const { return m_month.Index(); }
    // The month and cell of the current cell; empty without one.
    std::optional<AttendanceCell> CurrentAttendanceCell() const;

protected:
    void OnDraw(QPainter& painter, const QRect& visible) override;
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    void ShowCellStatus(CellPos pos) override;
    void OnContextMenu(QPoint globalPoint, QPoint viewportPoint) override;
    void OnLButtonDblClk(QPoint point) override;
    void OnDeleteKey() override;

private:
    // The month's cell width, fitted to its longest code when the pane is set up and
    // after each of its edits, is the column width.
    void TakeColumnWidth();
    // The width the printed days need: their weekday and date and the codes of their
    // marks, with the cell's margins.
    int PrintColumnWidth(int firstColumn, int lastColumn) const;
    bool Edit(const std::function<bool(AttendanceEditor&, const AttendanceCell&)>& edit);

    AttendancePaneMonth m_month;
};
