#include "net/secrets/KeyringSecrets.h"

#include "net/secrets/QtKeychainJobs.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

// One request's answer, given on the keyring's thread and waited for on the caller's.
class KeyringSecrets::Waiting
{
public:
    void Give(const KeyringJobs::Answer& answer)
    {
        const std::lock_guard lock(m_mutex);
        m_answer = answer;
        m_given.notify_all();
    }
    // The answer, once given; none when `timeoutMs` passed first.
    std::optional<KeyringJobs::Answer> WaitFor(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        m_given.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_answer.has_value(); });
        return m_answer;
    }
    bool Given()
    {
        const std::lock_guard lock(m_mutex);
        return m_answer.has_value();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_given;
    std::optional<KeyringJobs::Answer> m_answer;
};

KeyringSecrets::KeyringSecrets(const QString& service, int timeoutMs)
    : KeyringSecrets(std::make_unique<QtKeychainJobs>(service), timeoutMs)
{
}

KeyringSecrets::KeyringSecrets(std::unique_ptr<KeyringJobs> jobs, int timeoutMs)
    : m_jobs(std::move(jobs))
    , m_timeoutMs(timeoutMs)
{
    m_onThread.moveToThread(&m_thread);
}

KeyringSecrets::~KeyringSecrets()
{
    m_thread.quit();
    m_thread.wait();
}

KeyringJobs::Answer KeyringSecrets::Ask(const KeyringJobs::Request& request)
{
    if (!m_jobs->Reachable())
        return {};
    if (m_late && !m_late->Given()) {
        // The keyring answers one request after the other: a change asked for now is made
        // after the late request, whenever that is answered, and the keyring counts as late
        // until it is. A read would only wait behind them.
        if (request.ask != KeyringJobs::Ask::Read)
            m_late = Start(request);
        return {SecretBackend::Result::Late, QString()};
    }
    m_late.reset();
    const std::shared_ptr<Waiting> waiting = Start(request);
    const std::optional<KeyringJobs::Answer> answer = waiting->WaitFor(m_timeoutMs);
    if (answer)
        return *answer;
    m_late = waiting;
    return {SecretBackend::Result::Late, QString()};
}

std::shared_ptr<KeyringSecrets::Waiting> KeyringSecrets::Start(const KeyringJobs::Request& request)
{
    if (!m_thread.isRunning())
        m_thread.start();
    auto waiting = std::make_shared<Waiting>();
    KeyringJobs* jobs = m_jobs.get();
    QMetaObject::invokeMethod(
        &m_onThread,
        [jobs, request, waiting] { jobs->Start(request, [waiting](const KeyringJobs::Answer& answer) { waiting->Give(answer); }); },
        Qt::QueuedConnection);
    return waiting;
}

std::optional<QString> KeyringSecrets::Read(const QString& name, Result& result)
{
    const KeyringJobs::Answer answer = Ask({KeyringJobs::Ask::Read, name, QString()});
    result = answer.result;
    if (result != Result::Done)
        return std::nullopt;
    return answer.secret;
}

SecretBackend::Result KeyringSecrets::Write(const QString& name, const QString& secret)
{
    return Ask({KeyringJobs::Ask::Write, name, secret}).result;
}

SecretBackend::Result KeyringSecrets::Remove(const QString& name)
{
    return Ask({KeyringJobs::Ask::Remove, name, QString()}).result;
}
