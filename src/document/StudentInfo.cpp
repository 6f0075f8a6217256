#include "document/StudentInfo.h"

#include "model/CGBStudentRecord.h"
#include "model/ClassRecords.h"

StudentInfo StudentInfo::From(const CGBStudentRecord& student)
{
    StudentInfo info;
    static_cast<StudentContact&>(info) = StudentContact::Of(student);
    info.archived = student.m_archived != 0;
    info.privateComments = student.m_privateComments;
    info.secondLanguage = student.m_secondLanguage != 0;
    info.markIncomplete = student.m_markIncomplete != 0;
    info.reportComments = student.m_reportComments;
    return info;
}

bool StudentInfo::StoreInto(CGBStudentRecord& student) const
{
    if (From(student) == *this)
        return false;
    student.m_privateComments = privateComments;
    student.m_secondLanguage = secondLanguage ? 1 : 0;
    // The name first: archiving adds its mark to the name as stored, restoring removes it.
    StudentContact::StoreInto(student);
    student.SetArchived(archived);
    student.m_reportComments = reportComments;
    if (student.m_markIncomplete != (markIncomplete ? 1 : 0) && student.Document())
        student.Document()->InvalidateGrades(); // the letter becomes "I", or no longer is
    student.m_markIncomplete = markIncomplete ? 1 : 0;
    return true;
}
