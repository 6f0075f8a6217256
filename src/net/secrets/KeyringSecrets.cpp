#include "net/secrets/KeyringSecrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// Runs a keyring job to its end or the time limit; Unavailable when the keyring did not
// answer or has no backend, NotFound when it holds nothing under the name.
SecretBackend::Result Run(QKeychain::Job& job, int timeoutMs)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    if (!finished)
        return SecretBackend::Result::Unavailable;
    switch (job.error()) {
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
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(name);
    result = Run(job, m_timeoutMs);
    if (result != Result::Done)
        return std::nullopt;
    return job.textData();
}

SecretBackend::Result KeyringSecrets::Write(const QString& name, const QString& secret)
{
    if (!Reachable())
        return Result::Unavailable;
    QKeychain::WritePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(name);
    job.setTextData(secret);
    return Run(job, m_timeoutMs);
}

SecretBackend::Result KeyringSecrets::Remove(const QString& name)
{
    if (!Reachable())
        return Result::Unavailable;
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(name);
    return Run(job, m_timeoutMs);
}
