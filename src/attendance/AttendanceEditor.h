#pragma once

#include <QString>

class CGBAttendanceCellRecord;
class CGBStudentRecord;
class ClassAttendance;

// One cell of an attendance month: a student row and a day column of month `month`.
struct AttendanceCell {
    int month = 0;
    int row = 0;
    int column = 0;
};

// The edits of the month grid. Each works on the cell given (the current cell of the
// grid), does nothing when the cell lies outside the month or its class, and marks the
// class modified when it changed a mark. Marks are kept by the students, found by the
// long date of the day column.
class AttendanceEditor
{
public:
    enum class Fill {
        ThisDay, // every later day of the row on the same weekday
        Right,   // every later day of the row
        Down,    // the same day of every later student
    };

    static const QString kHoliday; // "H"
    static const QString kPresent; // "Present"

    explicit AttendanceEditor(ClassAttendance& attendance);

    // Gives the cell the class's code of that index; a day that has a mark gets the code
    // added after a blank.
    bool GiveCode(const AttendanceCell& cell, int codeIndex);
    // Removes the cell's mark.
    bool DeleteCode(const AttendanceCell& cell);
    // Every student's mark of the cell's day becomes "H".
    bool MarkHoliday(const AttendanceCell& cell);
    // Every student without a mark on the cell's day gets "Present", and the class's codes
    // get "Present" when none of them is exactly that.
    bool MarkEmptyPresent(const AttendanceCell& cell);
    // Copies the code text of the cell's mark; nothing when the cell has none. Days that
    // have a mark get the code added after a blank.
    bool FillFrom(const AttendanceCell& cell, Fill fill);
    // The journal entry of the cell's day (its row does not matter).
    bool SetJournalEntry(const AttendanceCell& cell, const QString& text);

private:
    CGBAttendanceCellRecord* Day(const AttendanceCell& cell) const;
    // Gives every student the code on the cell's day: replacing their marks, or only those
    // without one.
    bool MarkDay(const AttendanceCell& cell, const QString& code, bool replace);
    static void AddMark(CGBStudentRecord& student, const CGBAttendanceCellRecord& day, const QString& code);
    bool Changed(bool changed) const;

    ClassAttendance& m_attendance;
};
