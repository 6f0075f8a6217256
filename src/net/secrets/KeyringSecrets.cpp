#include "net/secrets/KeyringSecrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// A job that outlived its time limit and has not finished yet. The keyring runs its jobs
// one after the other, so every job started meanwhile would wait behind it, and a write
// or removal reported as not done would still be done later.
QPointer<QKeychain::Job> g_jobPastItsTime;

// Runs a keyring job to its end or the time limit; Unavailable when the keyring did not
// answer or has no backend, NotFound when it holds nothing under the name. The job lives on
// the heap and deletes itself once it has finished, so a keyring that answers after the
// time limit reaches a job that still exists; what it found is copied out as it finishes.
// While a job is past its time, no other is started: the keyring counts as unavailable.
SecretBackend::Result Run(QKeychain::Job* job, int timeoutMs, QString* text = nullptr)
{
    if (g_jobPastItsTime) {
        delete job;
        return SecretBackend::Result::Unavailable;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done); read && text)
            *text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();
    if (!finished) {
        g_jobPastItsTime = job;
        return SecretBackend::Result::Unavailable;
    }
    switch (error) {
    case QKeychain::NoError:
        return SecretBackend::Result::Done;
    case QKeychain::EntryNotFound:
        return SecretBackend::Result::NotFound;
    default:
        return SecretBackend::Result::Unavailable;
    }
}

} // namespace

KeyringSecrets::KeyringSecrets(QString service, int timeoutMs)
    : m_service(std::move(service))
    , m_timeoutMs(timeoutMs)
{
}

bool KeyringSecrets::Reachable()
{
    return QCoreApplication::instance() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && qEnvironmentVariableIsEmpty("MARKLOW_NO_KEYRING");
}

std::optional<QString> KeyringSecrets::Read(const QString& name, Result& result)
{
    result = Result::Unavailable;
    if (!Reachable())
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(name);
    QString secret;
    result = Run(job, m_timeoutMs, &secret);
    if (result != Result::Done)
        return std::nullopt;
    return secret;
}

SecretBackend::Result KeyringSecrets::Write(const QString& name, const QString& secret)
{
    if (!Reachable())
        return Result::Unavailable;
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(name);
    job->setTextData(secret);
    return Run(job, m_timeoutMs);
}

SecretBackend::Result KeyringSecrets::Remove(const QString& name)
{
    if (!Reachable())
        return Result::Unavailable;
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(name);
    return Run(job, m_timeoutMs);
}
