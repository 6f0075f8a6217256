#pragma once

#include "net/web/WebRecords.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The JSON form of the web records and of one request (docs/web-protocol.md): field names
// are the record's members without "m_"; a request is {"op", "version", "requestKey", "record"}; a reply
// holds "code", "message" and, for some operations, "teacher", "class" or "token".
namespace WebProtocol {

// Version 2 carries request keys: a service of version 1 would act again on a request
// sent twice, so it refuses version 2's requests (code 2) rather than acting on them.
constexpr int kVersion = 2;

QJsonObject ToJson(const TEACHER_TYPE& teacher);
QJsonObject ToJson(const CLASS_TYPE& cls);
QJsonObject ToJson(const STUDENT_TYPE& student);
QJsonObject ToJson(const STUDENT_CLASS_TYPE& enrolment);
QJsonObject ToJson(const REPORT_TYPE& report);
QJsonObject ToJson(const TEACHER_UPDATE_TYPE& update);

TEACHER_TYPE TeacherFrom(const QJsonObject& json);
CLASS_TYPE ClassFrom(const QJsonObject& json);
STUDENT_TYPE StudentFrom(const QJsonObject& json);
STATUS_TYPE StatusFrom(const QJsonObject& reply);

// The body of one request, under the request key the service answers again with its first
// answer when the same request comes a second time.
QByteArray Request(const QString& op, const QJsonObject& record, const QString& requestKey);
// A new request key: 32 hexadecimal digits from a random source.
QString NewRequestKey();
// A reply that came from the client rather than the service.
QJsonObject ClientReply(std::int32_t code, const QString& message);
// True when the object is a reply of the service: it carries an integer code.
bool IsReply(const QJsonObject& reply);

} // namespace WebProtocol
