#pragma once

class CGBAttendanceCategory;
class CGDoc;

// The month an attendance pane shows, by its index in the class's months, read afresh at
// every use so that a month rebuilt by set-up is never held on to.
class AttendancePaneMonth
{
public:
    AttendancePaneMonth(CGDoc* doc, int index);

    CGBAttendanceCategory* Month() const;
    int Index() const { return m_index; }
    // The month's cell width after fitting it to its longest code: the column width of
    // both the grid and its date header, which so stay in step. At least 1; 1 without a
    // month.
    int FittedColumnWidth() const;

private:
    CGDoc* m_doc;
    int m_index;
};
