#include "net/web/BackgroundWebPost.h"

#include <QMutex>
#include <QThreadPool>

namespace {

QMutex s_mutex;
BackgroundWebPost::Factory s_factory;

QThreadPool& Pool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void BackgroundWebPost::Install(Factory factory)
{
    const QMutexLocker lock(&s_mutex);
    s_factory = std::move(factory);
}

void BackgroundWebPost::WaitForDone()
{
    Pool().waitForDone();
}

STATUS_TYPE BackgroundWebPost::DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment)
{
    Factory factory;
    {
        const QMutexLocker lock(&s_mutex);
        factory = s_factory;
    }
    std::shared_ptr<CWebPost> post = factory ? factory() : nullptr;
    if (post)
        Pool().start([post, enrolment] { post->DeleteStudentClass(enrolment); });
    return {};
}
