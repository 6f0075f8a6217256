#include "net/web/BackgroundWebPost.h"

#include <QThreadPool>

namespace {

QThreadPool& Pool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

BackgroundWebPost::BackgroundWebPost(Factory factory)
    : m_factory(std::move(factory))
{
}

void BackgroundWebPost::WaitForDone()
{
    Pool().waitForDone();
}

STATUS_TYPE BackgroundWebPost::DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment)
{
    std::shared_ptr<CWebPost> post = m_factory ? m_factory() : nullptr;
    if (post)
        Pool().start([post, enrolment] { post->DeleteStudentClass(enrolment); });
    return {};
}
