#include "net/web/CWebPost.h"

#include "net/web/WebCodes.h"
#include "net/web/WebProtocol.h"
#include "net/web/WebTransport.h"

#include <QJsonArray>

using namespace WebProtocol;

namespace {

// The teacher record of an operation that needs no password: the password stays home.
QJsonObject WithoutPassword(const TEACHER_TYPE& teacher)
{
    TEACHER_TYPE copy = teacher;
    copy.m_password.clear();
    return ToJson(copy);
}

TEACHER_RETURN_TYPE TeacherReply(const QJsonObject& reply)
{
    const STATUS_TYPE status = StatusFrom(reply);
    return {status.m_code, status.m_message, TeacherFrom(reply.value(QStringLiteral("teacher")).toObject())};
}

} // namespace

CWebPost::CWebPost(std::shared_ptr<WebTransport> transport)
    : m_transport(std::move(transport))
{
}

QJsonObject CWebPost::Send(const char* op, const QJsonObject& record)
{
    if (!m_transport)
        return ClientReply(WebCodes::kNoClient, QStringLiteral("No web service is set up."));
    return m_transport->Post(QString::fromLatin1(op), record);
}

STATUS_TYPE CWebPost::Status(const char* op, const QJsonObject& record)
{
    return StatusFrom(Send(op, record));
}

TEACHER_RETURN_TYPE CWebPost::GetTeacher(const TEACHER_TYPE& teacher)
{
    return TeacherReply(Send("GetTeacher", WithoutPassword(teacher)));
}

TEACHER_RETURN_TYPE CWebPost::ValidateTeacher(const TEACHER_TYPE& teacher)
{
    return TeacherReply(Send("ValidateTeacher", ToJson(teacher)));
}

TEACHER_RETURN_TYPE CWebPost::AddTeacher(const TEACHER_TYPE& teacher)
{
    return TeacherReply(Send("AddTeacher", ToJson(teacher)));
}

STATUS_TYPE CWebPost::UpdateTeacher(const TEACHER_UPDATE_TYPE& update)
{
    return Status("UpdateTeacher", ToJson(update));
}

STATUS_TYPE CWebPost::DeleteTeacher(const TEACHER_TYPE& teacher)
{
    return Status("DeleteTeacher", WithoutPassword(teacher));
}

STATUS_TYPE CWebPost::RememberTeacherPassword(const TEACHER_TYPE& teacher)
{
    return Status("RememberTeacherPassword", WithoutPassword(teacher));
}

CLASS_RETURN_TYPE CWebPost::AddClass(const CLASS_TYPE& cls)
{
    const QJsonObject reply = Send("AddClass", ToJson(cls));
    const STATUS_TYPE status = StatusFrom(reply);
    const QJsonValue stored = reply.value(QStringLiteral("class"));
    return {status.m_code, status.m_message, stored.isObject() ? ClassFrom(stored.toObject()) : cls};
}

STATUS_TYPE CWebPost::UpdateClass(const CLASS_TYPE& cls)
{
    return Status("UpdateClass", ToJson(cls));
}

STATUS_TYPE CWebPost::DeleteClass(const CLASS_TYPE& cls)
{
    return Status("DeleteClass", ToJson(cls));
}

STATUS_TYPE CWebPost::GetClass(const CLASS_TYPE& cls)
{
    return Status("GetClass", ToJson(cls));
}

STATUS_TYPE CWebPost::TeacherGetClassInfo(const CLASS_TYPE& cls)
{
    return Status("TeacherGetClassInfo", ToJson(cls));
}

STATUS_TYPE CWebPost::AddStudent(const STUDENT_TYPE& student)
{
    return Status("AddStudent", ToJson(student));
}

STATUS_TYPE CWebPost::AddStudentClass(const STUDENT_CLASS_TYPE& enrolment)
{
    return Status("AddStudentClass", ToJson(enrolment));
}

STATUS_TYPE CWebPost::DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment)
{
    return Status("DeleteStudentClass", ToJson(enrolment));
}

CLASS_STUDENTS_RETURN_TYPE CWebPost::GetClassStudents(const CLASS_TYPE& cls)
{
    const QJsonObject reply = Send("GetClassStudents", ToJson(cls));
    const STATUS_TYPE status = StatusFrom(reply);
    CLASS_STUDENTS_RETURN_TYPE answer{status.m_code, status.m_message, {}};
    for (const QJsonValue& student : reply.value(QStringLiteral("students")).toArray())
        answer.m_students.push_back(StudentFrom(student.toObject()));
    return answer;
}

STATUS_TYPE CWebPost::RememberStudentPassword(const STUDENT_TYPE& student)
{
    return Status("RememberStudentPassword", ToJson(student));
}

STATUS_TYPE CWebPost::SendStudentLoginInformation(const STUDENT_TYPE& student, const QString& copyTo)
{
    QJsonObject record = ToJson(student);
    record.insert(QStringLiteral("copyTo"), copyTo);
    return Status("SendStudentLoginInformation", record);
}

STATUS_TYPE CWebPost::AddReport(const REPORT_TYPE& report)
{
    return Status("AddReport", ToJson(report));
}

STATUS_TYPE CWebPost::DeleteReport(const REPORT_TYPE& report)
{
    return Status("DeleteReport", ToJson(report));
}
