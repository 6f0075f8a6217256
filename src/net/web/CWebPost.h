#pragma once

#include <QString>

#include <cstdint>

// The answer of the web service to one operation: code 0 is success, any other code a
// failure that the service describes in the message.
struct STATUS_TYPE {
    std::int32_t m_code = 0;
    QString m_message;
};

// A student's enrolment in a teacher's class at the web service.
struct STUDENT_CLASS_TYPE {
    QString m_studentWebId;
    QString m_studentName;
    QString m_teacherWebId;
    QString m_classKey;
};

// All traffic with the web service goes through this interface, one object per command
// made for the data web address. Each operation takes one record and returns the
// service's answer.
class CWebPost
{
public:
    virtual ~CWebPost() = default;

    // Removes the student's posted information from the class. Callers do not read the
    // answer: a local delete goes on whatever the service says.
    virtual STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment) = 0;
};
