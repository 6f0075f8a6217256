/*
 * Carries out changes to a class's attendance directly on its document, with no copy kept here.
 * The months, their names and the set-up switch are changed together, while meeting days and codes
 * change on their own. None of these changes marks the class as modified, so the caller calls
 * MarkModified afterwards.
 */
#include "attendance/ClassAttendance.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "records/CGBAttendanceCategory.h"

ClassAttendance::ClassAttendance(CGDoc& doc)
    : ClassAttendanceView(doc)
    , m_doc(doc)
{
}

CGBAttendanceCategory* ClassAttendance::Month(int index) const
{
    return Element(m_doc.m_attendanceMonths, index);
}

CGBStudentRecord* ClassAttendance::Student(int row) const
{
    return m_doc.m_students.Get(std::size_t(row));
}

void ClassAttendance::SetMeetingDays(const MeetingDays& meetingDays)
{
    m_doc.m_attendance.meetingDays = AttendanceCalendar::ToStored(meetingDays);
}

void ClassAttendance::Replace(Months months)
{
    // Names are copied before the months are moved away below. No element may be null, because its
    // name is read here.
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
