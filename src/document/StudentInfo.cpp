#include "document/StudentInfo.h"

#include "model/CGBStudentRecord.h"
#include "model/ClassRecords.h"

StudentInfo StudentInfo::From(const CGBStudentRecord& student)
{
    StudentInfo info;
    info.archived = student.m_archived != 0;
    info.privateComments = student.m_privateComments;
    info.idNumber = student.m_idNumber;
    info.secondLanguage = student.m_secondLanguage != 0;
    info.name = student.m_name;
    info.phone = student.m_phone;
    info.yearInSchool = student.m_yearInSchool;
    info.parentName = student.m_parentName;
    info.address = student.m_address;
    info.email2 = student.m_email2;
    info.email = student.m_email;
    info.markIncomplete = student.m_markIncomplete != 0;
    info.reportComments = student.m_reportComments;
    return info;
}

void StudentInfo::StoreInto(CGBStudentRecord& student) const
{
    student.m_privateComments = privateComments;
    student.SetIdNumber(idNumber);
    student.m_secondLanguage = secondLanguage ? 1 : 0;
    // The name first: archiving adds its mark to the name as stored, restoring removes it.
    student.SetName(name);
    student.EndEdit();
    student.SetArchived(archived);
    student.SetPhone(phone);
    student.SetYearInSchool(yearInSchool);
    student.m_email = email;
    student.m_email2 = email2;
    student.m_address = address;
    student.m_parentName = parentName;
    student.m_reportComments = reportComments;
    if (student.m_markIncomplete != (markIncomplete ? 1 : 0) && student.m_doc)
        student.m_doc->InvalidateGrades(); // the letter becomes "I", or no longer is
    student.m_markIncomplete = markIncomplete ? 1 : 0;
}
