#pragma once

#include "attendance/ui/AttendancePaneMonth.h"
#include "grid/ui/CGBAssignPane.h"

class CGBAttendanceCategory;

// The date header of an attendance month: two rows per school day, the weekday name above
// the short date, scrolled with the month grid. Nothing is typed into it.
class CGBAttendanceAssignPane : public CGBAssignPane
{
    Q_OBJECT
public:
    CGBAttendanceAssignPane(CGDoc* doc, CGBSplit* split, int month, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    bool BeginEdit(int) override { return false; }
    void OnChar(QChar) override { }

    CGBAttendanceCategory* Month() const;
    int MonthIndex() const { return m_month.Index(); }

protected:
    OwnedList<CGBCellRecord>* CellList() const override { return nullptr; }
    void OnDraw(QPainter& painter, const QRect& visible) override;
    // Cell d of 1 .. day count is the weekday of day d, cell day count + d its date.
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;

private:
    // The month's cell width, which the month grid fits to its codes, is the column width.
    void TakeColumnWidth();

    AttendancePaneMonth m_month;
};
