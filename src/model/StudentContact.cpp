/*
 * Copies a student's contact fields into a plain value and writes them back.
 */
#include "model/StudentContact.h"

#include "model/CGBStudentRecord.h"

StudentContact StudentContact::Of(const CGBStudentRecord& student)
{
    // Values are matched to fields by position, so this order must follow the declaration; all
    // fields are strings, and a swap would still compile.
    return {student.m_name, student.m_idNumber, student.m_parentName, student.m_address, student.m_phone,
        student.m_yearInSchool, student.m_email, student.m_email2};
}

void StudentContact::StoreInto(CGBStudentRecord& student) const
{
    student.SetIdNumber(idNumber);
    student.SetName(name);
    student.EndEdit();
    student.SetPhone(phone);
    student.SetYearInSchool(yearInSchool);
    student.m_email = email;
    student.m_email2 = email2;
    student.m_address = address;
    student.m_parentName = parentName;
}
