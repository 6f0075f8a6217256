#include "net/secrets/KeyringSecrets.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace {

// A keyring that answers late: each request a little while after it is asked, or, while
// held, only once released. It keeps what it is given by name.
class LateKeyring : public KeyringJobs
{
public:
    explicit LateKeyring(int delayMs) : m_delayMs(delayMs) {}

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

// The program's thread with an application object, as in the program, so that anything
// posted to it would run in an event loop spun while the keyring is asked.
class KeyringSecretsTest : public ::testing::Test
{
protected:
    int argc = 1;
    char name[8] = "keyring";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

} // namespace

// While a command waits for the keyring, nothing else runs on the program's thread: not a
// timer (the idle auto-save and calculation run on one) and not a command posted meanwhile.
// They run once the command is back in the program's event loop.
TEST_F(KeyringSecretsTest, NothingElseRunsWhileACommandWaitsForTheKeyring)
{
    auto late = std::make_unique<LateKeyring>(50);
    KeyringSecrets keyring(std::move(late), 60000);
    int ranMeanwhile = 0;
    QTimer::singleShot(0, &app, [&ranMeanwhile] { ++ranMeanwhile; });
    QMetaObject::invokeMethod(&app, [&ranMeanwhile] { ++ranMeanwhile; }, Qt::QueuedConnection);

    EXPECT_EQ(keyring.Write(QStringLiteral("mail"), QStringLiteral("s3cret")), SecretBackend::Result::Done);
    SecretBackend::Result result = SecretBackend::Result::Unavailable;
    EXPECT_EQ(keyring.Read(QStringLiteral("mail"), result), QStringLiteral("s3cret"));
    EXPECT_EQ(result, SecretBackend::Result::Done);
    EXPECT_EQ(keyring.Remove(QStringLiteral("web")), SecretBackend::Result::NotFound);
    EXPECT_EQ(ranMeanwhile, 0);

    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ranMeanwhile, 2);
}

// A request past its time limit counts as unavailable; until the keyring answers it, the
// keyring is not asked again, and once it has, it is.
TEST_F(KeyringSecretsTest, AKeyringPastItsTimeIsNotAskedAgainUntilItHasAnswered)
{
    auto owned = std::make_unique<LateKeyring>(0);
    LateKeyring& late = *owned;
    KeyringSecrets keyring(std::move(owned), 20);
    late.Hold();
    EXPECT_EQ(keyring.Write(QStringLiteral("mail"), QStringLiteral("s3cret")), SecretBackend::Result::Unavailable);
    late.AwaitRequest();
    SecretBackend::Result result = SecretBackend::Result::Done;
    EXPECT_EQ(keyring.Read(QStringLiteral("mail"), result), std::nullopt);
    EXPECT_EQ(result, SecretBackend::Result::Unavailable);
    EXPECT_EQ(late.Started(), 1);

    late.Release();
    EXPECT_EQ(keyring.Read(QStringLiteral("mail"), result), QStringLiteral("s3cret"));
    EXPECT_EQ(late.Started(), 2);
}
