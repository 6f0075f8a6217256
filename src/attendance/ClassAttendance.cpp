#include "attendance/ClassAttendance.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "records/CGBAttendanceCategory.h"

namespace {

// The element of an owning list at an index; null outside it or when missing.
template <typename T>
T* Element(const std::vector<std::unique_ptr<T>>& list, int index)
{
    return index < 0 || std::size_t(index) >= list.size() ? nullptr : list[std::size_t(index)].get();
}

} // namespace

ClassAttendance::ClassAttendance(CGDoc& doc)
    : m_doc(doc)
{
}

const ClassAttendance::Months& ClassAttendance::MonthList() const
{
    return m_doc.m_attendanceMonths;
}

int ClassAttendance::MonthCount() const
{
    return int(m_doc.m_attendanceMonths.size());
}

CGBAttendanceCategory* ClassAttendance::Month(int index) const
{
    return Element(m_doc.m_attendanceMonths, index);
}

MeetingDays ClassAttendance::StoredMeetingDays() const
{
    return AttendanceCalendar::FromStored(m_doc.m_attendance.meetingDays);
}

const QStringList& ClassAttendance::Codes() const
{
    return m_doc.m_attendance.codes;
}

const std::vector<std::unique_ptr<CGBStudentRecord>>& ClassAttendance::Students() const
{
    return m_doc.m_students;
}

int ClassAttendance::StudentCount() const
{
    return int(m_doc.m_students.size());
}

CGBStudentRecord* ClassAttendance::Student(int row) const
{
    return Element(m_doc.m_students, row);
}

void ClassAttendance::SetMeetingDays(const MeetingDays& meetingDays)
{
    m_doc.m_attendance.meetingDays = AttendanceCalendar::ToStored(meetingDays);
}

void ClassAttendance::Replace(Months months)
{
    m_doc.m_attendance.monthNames.clear();
    for (const auto& month : months)
        m_doc.m_attendance.monthNames << month->m_name;
    m_doc.m_attendanceMonths = std::move(months);
    m_doc.m_attendance.setUp = 1;
    m_doc.m_rebuildPanes = 1;
}

void ClassAttendance::RemoveMonths()
{
    m_doc.m_attendanceMonths.clear();
    m_doc.m_attendance.monthNames.clear();
    m_doc.m_attendance.setUp = 0;
    m_doc.m_rebuildPanes = 1;
}

void ClassAttendance::SetCodes(const QStringList& codes)
{
    m_doc.m_attendance.codes = codes;
}

void ClassAttendance::AppendCode(const QString& code)
{
    m_doc.m_attendance.codes << code;
}

void ClassAttendance::MarkModified() const
{
    m_doc.SetModified(true, true);
}
