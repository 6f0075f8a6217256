#pragma once

#include "net/web/WebRecords.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

class WebTransport;

// All traffic with the web service goes through this class, one object per command. Each
// operation sends one record over the transport and turns the reply into its answer
// record; an operation without a transport answers WebCodes::kNoClient. The operations
// are virtual so that a test or a background runner may stand in for the service.
class CWebPost
{
public:
    CWebPost() = default;
    explicit CWebPost(std::shared_ptr<WebTransport> transport);
    virtual ~CWebPost() = default;

    virtual TEACHER_RETURN_TYPE GetTeacher(const TEACHER_TYPE& teacher);
    // Signs in with the password; success hands the client a session for the other calls.
    virtual TEACHER_RETURN_TYPE ValidateTeacher(const TEACHER_TYPE& teacher);
    virtual TEACHER_RETURN_TYPE AddTeacher(const TEACHER_TYPE& teacher);
    virtual STATUS_TYPE UpdateTeacher(const TEACHER_UPDATE_TYPE& update);
    virtual STATUS_TYPE DeleteTeacher(const TEACHER_TYPE& teacher);
    virtual STATUS_TYPE RememberTeacherPassword(const TEACHER_TYPE& teacher);

    virtual CLASS_RETURN_TYPE AddClass(const CLASS_TYPE& cls);
    virtual STATUS_TYPE UpdateClass(const CLASS_TYPE& cls);
    virtual STATUS_TYPE DeleteClass(const CLASS_TYPE& cls);
    virtual STATUS_TYPE GetClass(const CLASS_TYPE& cls);
    virtual STATUS_TYPE TeacherGetClassInfo(const CLASS_TYPE& cls);

    virtual STATUS_TYPE AddStudent(const STUDENT_TYPE& student);
    virtual STATUS_TYPE AddStudentClass(const STUDENT_CLASS_TYPE& enrolment);
    // Removes the student's posted information from the class. Callers do not read the
    // answer: a local delete goes on whatever the service says.
    virtual STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment);
    // The students enrolled in the class (web ID and name); the service changes nothing.
    virtual CLASS_STUDENTS_RETURN_TYPE GetClassStudents(const CLASS_TYPE& cls);
    virtual STATUS_TYPE RememberStudentPassword(const STUDENT_TYPE& student);
    // Mails the student's login information, with a copy to `copyTo`.
    virtual STATUS_TYPE SendStudentLoginInformation(const STUDENT_TYPE& student, const QString& copyTo);

    virtual STATUS_TYPE AddReport(const REPORT_TYPE& report);
    virtual STATUS_TYPE DeleteReport(const REPORT_TYPE& report);

private:
    QJsonObject Send(const char* op, const QJsonObject& record);
    STATUS_TYPE Status(const char* op, const QJsonObject& record);

    std::shared_ptr<WebTransport> m_transport;
};
