#include "net/secrets/KeyringSecrets.h"
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "net/secrets/PasswordStore.h"
#include "support/LateKeyring.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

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

// A request past its time limit counts as late; until the keyring answers it, a read does not
// ask it again, and once it has, it does.
TEST_F(KeyringSecretsTest, AKeyringPastItsTimeIsNotAskedAgainUntilItHasAnswered)
{
    auto owned = std::make_unique<LateKeyring>(0);
    LateKeyring& late = *owned;
    KeyringSecrets keyring(std::move(owned), 20);
    late.Hold();
    EXPECT_EQ(keyring.Write(QStringLiteral("mail"), QStringLiteral("s3cret")), SecretBackend::Result::Late);
    late.AwaitRequest();
    SecretBackend::Result result = SecretBackend::Result::Done;
    EXPECT_EQ(keyring.Read(QStringLiteral("mail"), result), std::nullopt);
    EXPECT_EQ(result, SecretBackend::Result::Late);
    EXPECT_EQ(late.Started(), 1);

    late.Release();
    EXPECT_EQ(keyring.Read(QStringLiteral("mail"), result), QStringLiteral("s3cret"));
    EXPECT_EQ(late.Started(), 2);
}

// A keyring that answers late (an unlock prompt left up) while the password is changed and
// while it is forgotten, and answers at last or never: every read gives the last password
// stored, or none once it is forgotten, in this run and in the next; a keyring that answered
// ends holding what was stored last, and the end of the run does not wait for one that never
// answers.
TEST_F(KeyringSecretsTest, ALateKeyringNeverBringsAnOlderPasswordBack)
{
    const QString name = QStringLiteral("mail");
    const QString old = QStringLiteral("old-s3cret");
    const QString changed = QStringLiteral("n3w-s3cret");
    for (const bool forget : {false, true}) {
        for (const bool answers : {true, false}) {
            SCOPED_TRACE(std::string(forget ? "forgotten" : "changed") + (answers ? ", answered late" : ", never answered"));
            const std::optional<QString> expected = forget ? std::nullopt : std::optional(changed);
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("profile.ini.secrets"));
            auto owned = std::make_unique<LateKeyring>(0);
            LateKeyring& late = *owned;
            auto keyring = std::make_unique<KeyringSecrets>(std::move(owned), 20);
            PasswordStore store(keyring.get(), std::make_unique<OwnerOnlyFileSecrets>(file));
            ASSERT_TRUE(store.Write(name, old));
            late.Hold();
            // The dialog reads the password as it opens; the keyring does not answer in time.
            EXPECT_EQ(store.Read(name), std::nullopt);
            if (forget)
                store.Forget(name);
            else
                ASSERT_TRUE(store.Write(name, changed));
            EXPECT_EQ(store.Read(name), expected);
            if (answers) {
                // The change reaches the keyring after the late read, if it is made there.
                QElapsedTimer waited;
                waited.start();
                while (late.Started() < 3 && waited.elapsed() < 2000)
                    QThread::msleep(5);
                late.Release();
                EXPECT_EQ(store.Read(name), expected);
                const std::map<QString, QString> kept = late.Kept();
                EXPECT_EQ(kept.count(name) ? std::optional(kept.at(name)) : std::nullopt, expected);
            }
            const std::map<QString, QString> kept = late.Kept();
            QElapsedTimer ended;
            ended.start();
            keyring.reset();
            EXPECT_LT(ended.elapsed(), 1000);

            // The next run asks a keyring that answers at once, holding what this one kept.
            KeyringSecrets next(std::make_unique<LateKeyring>(0, kept), 1000);
            EXPECT_EQ(PasswordStore(&next, std::make_unique<OwnerOnlyFileSecrets>(file)).Read(name), expected);
        }
    }
}

// A password changed or forgotten while the keyring is late is kept in the owner-only file
// (an empty one for a password forgotten); once the keyring has answered and holds the same,
// the next read takes the clear copy out of the file.
TEST_F(KeyringSecretsTest, TheFilesCopyGoesOnceTheKeyringHoldsThePassword)
{
    const QString name = QStringLiteral("mail");
    for (const bool forget : {false, true}) {
        SCOPED_TRACE(forget ? "forgotten" : "changed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("profile.ini.secrets"));
        auto owned = std::make_unique<LateKeyring>(0, std::map<QString, QString>{{name, QStringLiteral("old-s3cret")}});
        LateKeyring& late = *owned;
        // Long enough for a keyring that answers at once, whatever the machine's load.
        KeyringSecrets keyring(std::move(owned), 300);
        PasswordStore store(&keyring, std::make_unique<OwnerOnlyFileSecrets>(file));
        const auto copy = [&file, &name] {
            SecretBackend::Result result = SecretBackend::Result::Done;
            return OwnerOnlyFileSecrets(file).Read(name, result);
        };
        late.Hold();
        if (forget)
            store.Forget(name);
        else
            ASSERT_TRUE(store.Write(name, QStringLiteral("n3w-s3cret")));
        EXPECT_EQ(copy(), forget ? QString() : QStringLiteral("n3w-s3cret"));
        late.AwaitRequest();
        late.Release();
        EXPECT_EQ(store.Read(name), forget ? std::nullopt : std::optional(QStringLiteral("n3w-s3cret")));
        EXPECT_EQ(copy(), std::nullopt);
        EXPECT_EQ(late.Kept().count(name), forget ? 0u : 1u);
    }
}

namespace {

// The desktop keyring as another program reaches it: the same one.
class SameKeyring : public KeyringJobs
{
public:
    explicit SameKeyring(LateKeyring& keyring) : m_keyring(keyring) {}
    bool Reachable() const override { return true; }
    void Start(const Request& request, const Answered& answered) override { m_keyring.Start(request, answered); }

private:
    LateKeyring& m_keyring;
};

} // namespace

// Two runs of the program on one profile while the keyring is late for both: each reads the
// password stored last by either, before the keyring answers and after, and the keyring ends
// holding it.
TEST_F(KeyringSecretsTest, TwoProgramsOnALateKeyringReadThePasswordStoredLastByEither)
{
    const QString name = QStringLiteral("web:ms");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini.secrets"));
    LateKeyring keyring(0);
    KeyringSecrets firstKeyring(std::make_unique<SameKeyring>(keyring), 20);
    KeyringSecrets secondKeyring(std::make_unique<SameKeyring>(keyring), 20);
    PasswordStore first(&firstKeyring, std::make_unique<OwnerOnlyFileSecrets>(file));
    PasswordStore second(&secondKeyring, std::make_unique<OwnerOnlyFileSecrets>(file));
    ASSERT_TRUE(first.Write(name, QStringLiteral("one")));
    keyring.Hold();
    EXPECT_EQ(second.Read(name), std::nullopt);
    ASSERT_TRUE(second.Write(name, QStringLiteral("two")));
    EXPECT_EQ(first.Read(name), QStringLiteral("two"));
    ASSERT_TRUE(first.Write(name, QStringLiteral("three")));
    EXPECT_EQ(second.Read(name), QStringLiteral("three"));

    QElapsedTimer waited;
    waited.start();
    while (keyring.Started() < 4 && waited.elapsed() < 2000)
        QThread::msleep(5);
    keyring.Release();
    EXPECT_EQ(first.Read(name), QStringLiteral("three"));
    EXPECT_EQ(second.Read(name), QStringLiteral("three"));
    EXPECT_EQ(keyring.Kept()[name], QStringLiteral("three"));
}
