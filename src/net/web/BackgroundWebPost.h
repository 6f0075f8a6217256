#pragma once

#include "net/web/CWebPost.h"

#include <functional>
#include <memory>

// The web operations a command must not wait for: each call makes a web-posting object of
// its own on the caller's thread, hands it to a worker thread and answers at once with
// success, whatever the service later says. Nothing is sent without a way to the service
// (the program's web session has one once its run sets the web client up).
class BackgroundWebPost : public CWebPost
{
public:
    // Makes the web-posting object of one operation; it is used on a worker thread.
    using Factory = std::function<std::unique_ptr<CWebPost>()>;

    BackgroundWebPost() = default;
    explicit BackgroundWebPost(Factory factory);

    // Waits until every operation handed over so far has ended (the program's end, tests).
    static void WaitForDone();

    STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment) override;

private:
    Factory m_factory;
};
