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
    // The month's cell width: the column width of both the grid and its date header,
    // which so stay in step. At least 1; 1 without a month.
    int ColumnWidth() const;
    // Fits the month's cell width to its longest code (a walk over every mark of the
    // class, so the grid does it when it is set up and after its edits, not per paint).
    void Fit() const;

private:
    CGDoc* m_doc;
    int m_index;
};
