/*
 * Turns the web records into JSON and back, and wraps a record into the body of a request. A
 * ToJson result becomes the "record" of Request, beside the operation, version and key; a reply is
 * read by StatusFrom and the other From functions. Those readers are lenient and turn a missing
 * field into an empty string or 0, while IsReply is the strict test.
 */
#include "net/web/WebProtocol.h"

#include <QJsonDocument>
#include <QUuid>

namespace {

// A missing field or one that is not a string gives an empty string, so a number 5 reads as "" and
// not "5".
QString Text(const QJsonObject& json, const char* name)
{
    return json.value(QLatin1String(name)).toString();
}

} // namespace

namespace WebProtocol {

QJsonObject ToJson(const TEACHER_TYPE& teacher)
{
    return {{QStringLiteral("webId"), teacher.m_webId},
            {QStringLiteral("password"), teacher.m_password},
            {QStringLiteral("name"), teacher.m_name},
            {QStringLiteral("altEmail"), teacher.m_altEmail}};
}

QJsonObject ToJson(const CLASS_TYPE& cls)
{
    return {{QStringLiteral("teacherWebId"), cls.m_teacherWebId},
            {QStringLiteral("classKey"), cls.m_classKey},
            {QStringLiteral("classTitle"), cls.m_classTitle}};
}

QJsonObject ToJson(const STUDENT_TYPE& student)
{
    return {{QStringLiteral("webId"), student.m_webId}, {QStringLiteral("name"), student.m_name}};
}

QJsonObject ToJson(const STUDENT_CLASS_TYPE& enrolment)
{
    return {{QStringLiteral("studentWebId"), enrolment.m_studentWebId},
            {QStringLiteral("studentName"), enrolment.m_studentName},
            {QStringLiteral("teacherWebId"), enrolment.m_teacherWebId},
            {QStringLiteral("classKey"), enrolment.m_classKey}};
}

QJsonObject ToJson(const REPORT_TYPE& report)
{
    return {{QStringLiteral("classKey"), report.m_classKey},
            {QStringLiteral("studentWebId"), report.m_studentWebId},
            {QStringLiteral("studentName"), report.m_studentName},
            {QStringLiteral("teacherWebId"), report.m_teacherWebId},
            {QStringLiteral("date"), report.m_date},
            {QStringLiteral("term"), report.m_term},
            {QStringLiteral("page"), report.m_page},
            {QStringLiteral("title"), report.m_title},
            {QStringLiteral("body"), report.m_body}};
}

QJsonObject ToJson(const TEACHER_UPDATE_TYPE& update)
{
    return {{QStringLiteral("oldWebId"), update.m_oldWebId}, {QStringLiteral("teacher"), ToJson(update.m_teacher)}};
}

TEACHER_TYPE TeacherFrom(const QJsonObject& json)
{
    // The values fill the record by position. All four are strings, so a changed member order in
    // TEACHER_TYPE would still compile and put the password in another field.
    return {Text(json, "webId"), Text(json, "password"), Text(json, "name"), Text(json, "altEmail")};
}

CLASS_TYPE ClassFrom(const QJsonObject& json)
{
    return {Text(json, "teacherWebId"), Text(json, "classKey"), Text(json, "classTitle")};
}

STUDENT_TYPE StudentFrom(const QJsonObject& json)
{
    return {Text(json, "webId"), Text(json, "name")};
}

STATUS_TYPE StatusFrom(const QJsonObject& reply)
{
    // A missing code reads as 0, which means success, so an object has to pass IsReply before its
    // status means anything.
    return {std::int32_t(reply.value(QStringLiteral("code")).toInt()), Text(reply, "message")};
}

QByteArray Request(const QString& op, const QJsonObject& record, const QString& requestKey)
{
    // The key is handed in rather than made here, so that a repeat of the request can carry the
    // same one.
    const QJsonObject request{{QStringLiteral("op"), op}, {QStringLiteral("version"), kVersion},
        {QStringLiteral("requestKey"), requestKey}, {QStringLiteral("record"), record}};
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

QString NewRequestKey()
{
    // Id128 leaves out the braces and hyphens of the usual UUID text, which gives 32 characters
    // instead of 38.
    return QUuid::createUuid().toString(QUuid::Id128);
}

QJsonObject ClientReply(std::int32_t code, const QString& message)
{
    // Has the shape of a service reply, so StatusFrom and IsReply take it unchanged.
    return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

bool IsReply(const QJsonObject& reply)
{
    const QJsonValue code = reply.value(QStringLiteral("code"));
    // A JSON number is held as a double, and toInt gives 0 for one that is not a whole int. Thus
    // 2.5 is compared with 0 and refused, 3.0 passes, and the string "3" already fails isDouble.
    return code.isDouble() && code.toDouble() == double(code.toInt());
}

} // namespace WebProtocol
