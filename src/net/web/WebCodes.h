#pragma once

#include <cstdint>

// The codes of a web answer. Codes below 1000 are the service's own; codes from 1000 on
// are the client's, for an operation that never got an answer from the service.
namespace WebCodes {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kStudentExists = 1;
constexpr std::int32_t kBadRequest = 2;
constexpr std::int32_t kNotSignedIn = 3;
constexpr std::int32_t kTeacherTaken = 4;
constexpr std::int32_t kNoTeacher = 5;
constexpr std::int32_t kWrongPassword = 6;
constexpr std::int32_t kClassExists = 10;
constexpr std::int32_t kNoClass = 11;
constexpr std::int32_t kAlreadyEnrolled = 12;
constexpr std::int32_t kNoReport = 13;
constexpr std::int32_t kNoStudent = 14;
constexpr std::int32_t kServiceFailed = 20;

constexpr std::int32_t kNotHttps = 1001;          // the address is not an https:// address
constexpr std::int32_t kNoConnection = 1002;      // the host was not found or not reached
constexpr std::int32_t kCertificateRefused = 1003; // the service's certificate was not trusted
constexpr std::int32_t kNotTheService = 1004;     // something answered, but not the web service
constexpr std::int32_t kTimedOut = 1005;          // no answer within the time allowed
constexpr std::int32_t kConnectionDropped = 1006; // the connection ended before the answer
constexpr std::int32_t kNoClient = 1007;          // no web client is set up

// True for the client's own codes: the service was not reached or did not answer.
constexpr bool NotAnswered(std::int32_t code)
{
    return code >= 1000;
}

// True for a request that went out and got no answer: the service may have carried it out.
constexpr bool MayHaveActed(std::int32_t code)
{
    return code == kTimedOut || code == kConnectionDropped;
}

} // namespace WebCodes
