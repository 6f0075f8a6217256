/*
 * Reads a class's attendance straight from its document, which must outlive the view. The lists
 * and pointers handed out belong to the document, so a pointer to a month is no longer valid once
 * the months are replaced or removed.
 */
#include "attendance/ClassAttendanceView.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "records/CGBAttendanceCategory.h"

ClassAttendanceView::ClassAttendanceView(const CGDoc& doc)
    : m_read(doc)
{
}

const ClassAttendanceView::Months& ClassAttendanceView::MonthList() const
{
    return m_read.m_attendanceMonths;
}

int ClassAttendanceView::MonthCount() const
{
    return int(m_read.m_attendanceMonths.size());
}

const CGBAttendanceCategory* ClassAttendanceView::Month(int index) const
{
    return Element(m_read.m_attendanceMonths, index);
}

MeetingDays ClassAttendanceView::StoredMeetingDays() const
{
    return AttendanceCalendar::FromStored(m_read.m_attendance.meetingDays);
}

const QStringList& ClassAttendanceView::Codes() const
{
    return m_read.m_attendance.codes;
}

const OwnedList<CGBStudentRecord>& ClassAttendanceView::Students() const
{
    return m_read.m_students;
}

int ClassAttendanceView::StudentCount() const
{
    return int(m_read.m_students.size());
}

const CGBStudentRecord* ClassAttendanceView::Student(int row) const
{
    // A negative row becomes a huge index in this cast and so falls outside the class.
    return m_read.m_students.Get(std::size_t(row));
}
