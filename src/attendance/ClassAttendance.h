#pragma once

#include "attendance/ClassAttendanceView.h"

class CGBAttendanceCategory;
class CGBStudentRecord;
class CGDoc;

// The attendance of one class as the attendance operations see it: its months, month
// names, meeting days, codes and students, and the class's modified marker. Every
// attendance operation reaches the class document through this one view of it; the
// reports read it through ClassAttendanceView.
class ClassAttendance : public ClassAttendanceView
{
public:
    explicit ClassAttendance(CGDoc& doc);

    CGDoc& Document() const { return m_doc; }
    // The month of an index, to change; null outside the list or when missing.
    CGBAttendanceCategory* Month(int index) const;
    // The student of a row, to change; null outside the class or when missing.
    CGBStudentRecord* Student(int row) const;

    // The days the months built next are made of.
    void SetMeetingDays(const MeetingDays& meetingDays);
    // Replaces the months and their names and sets the set-up switch; the class window is
    // told to rebuild its panes.
    void Replace(Months months);
    // Removes every month and name and clears the set-up switch (meeting days stay).
    void RemoveMonths();
    void SetCodes(const QStringList& codes);
    void AppendCode(const QString& code);
    // The class was changed; like a score, a mark makes its grades due for calculation.
    void MarkModified() const;

private:
    CGDoc& m_doc;
};
