#pragma once

#include "net/secrets/KeyringJobs.h"

#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// A keyring that answers late: each request a little while after it is asked, or, while
// held, only once released (never, when it is not). It keeps what it is given by name,
// starting with `kept`.
class LateKeyring : public KeyringJobs
{
public:
    explicit LateKeyring(int delayMs, std::map<QString, QString> kept = {})
        : m_delayMs(delayMs)
        , m_kept(std::move(kept))
    {
    }

    bool Reachable() const override { return true; }
    void Start(const Request& request, const Answered& answered) override
    {
        ++m_started;
        const std::lock_guard lock(m_mutex);
        m_pending.push_back({request, answered});
        if (!m_held)
            QTimer::singleShot(m_delayMs, [this] { AnswerPending(); });
        m_arrived.release();
    }
    // Returns once a request has reached the keyring.
    void AwaitRequest() { m_arrived.acquire(); }

    // From now on requests wait until Release.
    void Hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    // Answers the held requests (on the test's thread: what is given is given under a lock).
    void Release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        AnswerPending();
    }
    int Started() const { return m_started; }
    std::map<QString, QString> Kept()
    {
        const std::lock_guard lock(m_mutex);
        return m_kept;
    }

private:
    struct Pending {
        Request request;
        Answered answered;
    };

    void AnswerPending()
    {
        std::vector<Pending> pending;
        {
            const std::lock_guard lock(m_mutex);
            pending.swap(m_pending);
        }
        for (const Pending& asked : pending)
            asked.answered(AnswerTo(asked.request));
    }
    Answer AnswerTo(const Request& request)
    {
        const std::lock_guard lock(m_mutex);
        switch (request.ask) {
        case Ask::Write:
            m_kept[request.name] = request.secret;
            return {SecretBackend::Result::Done, QString()};
        case Ask::Remove:
            return {m_kept.erase(request.name) ? SecretBackend::Result::Done : SecretBackend::Result::NotFound, QString()};
        case Ask::Read:
            break;
        }
        const auto kept = m_kept.find(request.name);
        if (kept == m_kept.end())
            return {SecretBackend::Result::NotFound, QString()};
        return {SecretBackend::Result::Done, kept->second};
    }

    const int m_delayMs;
    std::mutex m_mutex;
    std::vector<Pending> m_pending;
    std::map<QString, QString> m_kept;
    bool m_held = false;
    std::atomic<int> m_started{0};
    QSemaphore m_arrived;
};
