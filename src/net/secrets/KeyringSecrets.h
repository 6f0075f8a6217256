#pragma once

#include "net/secrets/KeyringJobs.h"
#include "net/secrets/SecretBackend.h"

#include <QObject>
#include <QThread>

#include <memory>

// Secrets in the desktop keyring, asked on a thread of its own. The caller waits for the
// answer without running an event loop, so while a command waits for the keyring no window
// event, timer (the idle auto-save and calculation) or other command runs on the program's
// thread. Each call waits at most `timeoutMs`. A request that outlives it is left to finish
// on the keyring's thread, and until it has, the keyring counts as late (Late): it answers
// one request after the other, so a later one would only wait behind it. A write or removal
// asked for meanwhile answers Late at once and is still made, after the late request,
// so that the keyring ends with the last change asked for, not with the late one (the store
// keeps the change in its file too, which it reads first). Where no keyring is reachable
// each call answers Unavailable at once. The program makes one and hands it to its stores.
class KeyringSecrets : public SecretBackend
{
public:
    // The service name the program keeps its passwords under in the desktop keyring.
    inline static const QString kProgramService = QStringLiteral("Marklow");

    // The desktop keyring through QtKeychain, under the service name.
    explicit KeyringSecrets(const QString& service, int timeoutMs = 5000);
    KeyringSecrets(std::unique_ptr<KeyringJobs> jobs, int timeoutMs);
    ~KeyringSecrets() override;
    KeyringSecrets(const KeyringSecrets&) = delete;
    KeyringSecrets& operator=(const KeyringSecrets&) = delete;

    std::optional<QString> Read(const QString& name, Result& result) override;
    Result Write(const QString& name, const QString& secret) override;
    Result Remove(const QString& name) override;

private:
    class Waiting;

    // Asks the keyring on its thread and waits for the answer or the time limit.
    KeyringJobs::Answer Ask(const KeyringJobs::Request& request);
    // Starts the request on the keyring's thread; its answer is given to what is returned.
    std::shared_ptr<Waiting> Start(const KeyringJobs::Request& request);

    std::unique_ptr<KeyringJobs> m_jobs;
    int m_timeoutMs;
    QThread m_thread;
    // Lives on the keyring's thread: the requests are started there through it.
    QObject m_onThread;
    // The request that outlived its time limit, or the last one started after it, while it may
    // not have been answered.
    std::shared_ptr<Waiting> m_late;
};
