#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The records exchanged with the web service, one per operation and answer. docs/web-protocol.md
// gives their JSON form: each field under its name without the "m_" prefix.

// The answer to an operation: code 0 is success, any other code a failure that the
// message describes (WebCodes lists them).
struct STATUS_TYPE {
    std::int32_t m_code = 0;
    QString m_message;
};

struct CLASS_TYPE {
    QString m_teacherWebId;
    QString m_classKey;
    QString m_classTitle;
};

struct CLASS_RETURN_TYPE {
    std::int32_t m_code = 0;
    QString m_message;
    CLASS_TYPE m_class;
};

struct TEACHER_TYPE {
    QString m_webId;
    QString m_password;
    QString m_name;
    QString m_altEmail;
};

struct TEACHER_RETURN_TYPE {
    std::int32_t m_code = 0;
    QString m_message;
    TEACHER_TYPE m_teacher;
};

struct TEACHER_UPDATE_TYPE {
    QString m_oldWebId;
    TEACHER_TYPE m_teacher;
};

struct STUDENT_TYPE {
    QString m_webId;
    QString m_name;
};

// The students enrolled in a class, as the service knows them.
struct CLASS_STUDENTS_RETURN_TYPE {
    std::int32_t m_code = 0;
    QString m_message;
    std::vector<STUDENT_TYPE> m_students;
};

// A student's enrolment in a teacher's class.
struct STUDENT_CLASS_TYPE {
    QString m_studentWebId;
    QString m_studentName;
    QString m_teacherWebId;
    QString m_classKey;
};

// A posted page; `m_page` is 0 Assignments, 1 Attendance, 2 Grades and `m_body` its HTML.
struct REPORT_TYPE {
    QString m_classKey;
    QString m_studentWebId;
    QString m_studentName;
    QString m_teacherWebId;
    QString m_date;
    QString m_term;
    std::int32_t m_page = 0;
    QString m_title;
    QString m_body;
};
