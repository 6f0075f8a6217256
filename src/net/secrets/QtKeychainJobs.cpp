/*
 * Turns a request into a QtKeychain job and starts it. Start returns without waiting for the
 * keyring. When the job signals that it has finished, AnswerOf maps the library's error to a
 * Result and the callback receives it.
 */
#include "net/secrets/QtKeychainJobs.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

QKeychain::Job* JobFor(const QString& service, const KeyringJobs::Request& request)
{
    switch (request.ask) {
    case KeyringJobs::Ask::Write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(request.secret);
        return job;
    }
    case KeyringJobs::Ask::Remove:
        return new QKeychain::DeletePasswordJob(service);
    case KeyringJobs::Ask::Read:
        break;
    }
    return new QKeychain::ReadPasswordJob(service);
}

// Unavailable when the keyring did not answer or has no backend, NotFound when it holds
// nothing under the name.
KeyringJobs::Answer AnswerOf(QKeychain::Job& job)
{
    KeyringJobs::Answer answer;
    switch (job.error()) {
    case QKeychain::NoError:
        answer.result = SecretBackend::Result::Done;
        break;
    case QKeychain::EntryNotFound:
        answer.result = SecretBackend::Result::NotFound;
        break;
    default:
        return answer;
    }
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(&job))
        answer.secret = read->textData();
    return answer;
}

} // namespace

QtKeychainJobs::QtKeychainJobs(QString service)
    : m_service(std::move(service))
{
}

bool QtKeychainJobs::Reachable() const
{
    // An unset variable counts as empty too, so the second one turns the keyring off when it has
    // any non-empty value.
    return QCoreApplication::instance() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && qEnvironmentVariableIsEmpty("MARKLOW_NO_KEYRING");
}

void QtKeychainJobs::Start(const Request& request, const Answered& answered)
{
    // The job deletes itself once it has finished.
    QKeychain::Job* job = JobFor(m_service, request);
    job->setAutoDelete(true);
    // Without a usable keyring the job must fail rather than store plain text; the answer is then
    // Unavailable and PasswordStore turns to its own file.
    job->setInsecureFallback(false);
    job->setKey(request.name);
    // The callback is captured by value because the caller's reference may be gone by the time the
    // job finishes.
    QObject::connect(job, &QKeychain::Job::finished, job, [answered](QKeychain::Job* done) { answered(AnswerOf(*done)); });
    job->start();
}
