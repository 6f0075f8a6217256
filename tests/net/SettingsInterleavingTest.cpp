#include "net/secrets/KeyringSecrets.h"
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "net/secrets/PasswordStore.h"
#include "platform/Profile.h"
#include "support/LateKeyring.h"
#include "support/OtherProgramLock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

// The longest the program's thread may be held by a fresh read, a change or its end: far
// below a wait for another program's lock (seconds), far above what a loaded machine's
// scheduling adds to the sanitizer builds on two cores.
constexpr qint64 kHeldMs = 500;
// How long the keyring has to answer a request, and the most a password's read or change
// may take with it (the password file is synced to disk).
constexpr int kKeyringMs = 20;
constexpr qint64 kPasswordMs = kKeyringMs + kHeldMs;
constexpr int kRetryMs = 10;
constexpr int kKeys = 2; // written by every program
constexpr int kValues = 3; // stored again and again
const QString kSection = QStringLiteral("Settings");

// How many seeds (from 1) and steps a run plays: few by default, more when the environment
// asks ("MARKLOW_INTERLEAVING_SEEDS=300 MARKLOW_INTERLEAVING_STEPS=200").
int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// One run of the program on a profile and a keyring while other programs write the profile,
// hold its lock and stall or die, and the keyring answers late or never. Each step either
// keeps every invariant or says which one it broke.
class ProgramRun
{
public:
    ProgramRun(unsigned seed, int steps)
        : m_random(seed)
        , m_steps(steps)
        , m_path(m_dir.filePath(QStringLiteral("profile.ini")))
    {
        auto keyring = std::make_unique<LateKeyring>(0);
        m_keyring = keyring.get();
        m_secrets = std::make_unique<KeyringSecrets>(std::move(keyring), kKeyringMs);
        m_store = std::make_unique<PasswordStore>(
            m_secrets.get(), std::make_unique<OwnerOnlyFileSecrets>(m_path + QStringLiteral(".secrets")));
        // A setting no step removes, as a profile holds many: a whole file of no settings is
        // as empty as one cut off.
        {
            Profile first(m_path);
            first.WriteString(QStringLiteral("Start"), QStringLiteral("Kept"), QStringLiteral("1"));
            first.Sync();
        }
        m_profile = std::make_unique<Profile>(m_path, kRetryMs);
    }

    // The invariants broken, each as first broken by a kind of step; none when all held.
    std::string Play()
    {
        const std::function<std::string()> steps[] = {
            // The settings' steps come twice as often as the others: what the program and the
            // other programs store to the same keys must meet.
            [this] { return ChangeSetting(); },
            [this] { return ChangeSetting(); },
            [this] { return StoreElsewhere(); },
            [this] { return StoreElsewhere(); },
            [this] { return ReadAfresh(); },
            [this] { return TakeOrLetGoOfTheLock(); },
            [this] { return Idle(); },
            [this] { return SwitchTheKeyring(); },
            [this] { return ChangePassword(); },
            [this] { return ReadPassword(); },
        };
        std::map<int, std::string> broken; // by kind of step; -1: the file left empty
        for (int step = 0; step < m_steps; ++step) {
            const int kind = Pick(std::size(steps));
            const std::string breach = steps[kind]();
            if (!breach.empty())
                broken.emplace(kind, "step " + std::to_string(step) + ": " + breach);
            if (QFileInfo(m_path).exists() && QFileInfo(m_path).size() == 0)
                broken.emplace(-1, "step " + std::to_string(step) + ": the profile was left empty");
        }
        std::string all = End();
        for (const auto& [kind, breach] : broken)
            all += (all.empty() ? "" : "; ") + breach;
        return all;
    }

private:
    int Pick(std::size_t count) { return static_cast<int>(m_random() % count); }
    QString PickKey() { return QString::number(Pick(kKeys)); }
    // A value stored before as often as not, or none: the key removed.
    std::optional<QString> PickValue()
    {
        const int value = Pick(kValues + 1);
        return value == kValues ? std::nullopt : std::optional(QString::number(value));
    }
    static std::optional<QString> Held(const Profile& profile, const QString& key)
    {
        return profile.Contains(kSection, key) ? std::optional(profile.GetString(kSection, key)) : std::nullopt;
    }
    static void Store(Profile& profile, const QString& key, const std::optional<QString>& value)
    {
        if (value)
            profile.WriteString(kSection, key, *value);
        else
            profile.Remove(kSection, key);
    }
    static std::string Text(const std::optional<QString>& value)
    {
        return value ? value->toStdString() : std::string("none");
    }
    QString NextValue() { return QString::number(++m_values); }

    // How long `body` held the program's thread.
    static qint64 Timed(const std::function<void()>& body)
    {
        QElapsedTimer timer;
        timer.start();
        body();
        return timer.elapsed();
    }

    std::string ChangeSetting()
    {
        const QString key = PickKey();
        // Mostly the value the program stored there last, again (the teacher sets
        // the same thing once more, whatever other programs did meanwhile).
        const auto mine = m_mine.find(key);
        const std::optional<QString> value = mine != m_mine.end() && Pick(4) != 0 ? mine->second : PickValue();
        m_mine[key] = value;
        // The value a fresh read showed, stored back (a dialog's OK on what it showed), is no
        // change: what another program stored since stays. Anything else the program stores
        // is the setting's newest value.
        if (!value || m_storedSinceRead.count(key) || Held(*m_profile, key) != value) {
            m_expected[key] = value;
            m_storedSinceRead.insert(key);
            m_unwritten.insert(key);
        }
        const qint64 held = Timed([&] { Store(*m_profile, key, value); });
        return held < kHeldMs ? std::string() : "a change held the program " + std::to_string(held) + " ms";
    }

    // Another program (the tool) stores or removes a setting the program writes too, waiting
    // for the lock as it does; not while a stalled program holds the lock, which would hold
    // the test. A change the program may not have written yet is written first: a later store
    // elsewhere is then the setting's newest value.
    std::string StoreElsewhere()
    {
        if (m_holder)
            return {};
        const QString key = PickKey();
        const std::optional<QString> value = PickValue();
        if (m_unwritten.count(key)) {
            if (!m_profile->SyncNow())
                return "the program's write failed with the lock free: " + m_profile->SyncError().toStdString();
            m_unwritten.clear();
        }
        Profile other(m_path);
        Store(other, key, value);
        if (!other.Sync())
            return "another program's write failed: " + other.SyncError().toStdString();
        m_expected[key] = value;
        return {};
    }

    // A dialog opens: it shows every setting as last stored, by any program.
    std::string ReadAfresh()
    {
        const qint64 held = Timed([this] { m_profile->ReadAfresh(); });
        if (held >= kHeldMs)
            return "a fresh read held the program " + std::to_string(held) + " ms";
        m_storedSinceRead.clear();
        for (const auto& [key, value] : m_expected) {
            const std::optional<QString> read = Held(*m_profile, key);
            if (read != value)
                return "a fresh read gave " + key.toStdString() + " = " + Text(read) + ", last stored " + Text(value);
        }
        return {};
    }

    // Another program takes the lock and stalls holding it, or dies.
    std::string TakeOrLetGoOfTheLock()
    {
        if (!m_holder) {
            m_holder = std::make_unique<OtherProgramLock>(m_path + QStringLiteral(".saving"));
            return m_holder->Held() ? std::string() : "the other program could not take the lock";
        }
        m_holder.reset();
        return {};
    }

    // The program is idle for a moment: its writer writes, or tries again.
    std::string Idle()
    {
        QElapsedTimer idle;
        idle.start();
        const int ms = Pick(30);
        while (idle.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return {};
    }

    // The keyring stops answering in time (an unlock prompt left up), or answers at last.
    // Held to the end of the run, it never answers.
    std::string SwitchTheKeyring()
    {
        if (!m_late)
            m_keyring->Hold();
        else
            m_keyring->Release();
        m_late = !m_late;
        return {};
    }

    std::string ChangePassword()
    {
        const bool forget = Pick(3) == 0;
        const QString password = QStringLiteral("pw") + NextValue();
        bool kept = true;
        const qint64 held = Timed([&] {
            if (forget)
                m_store->Forget(kPasswordName);
            else
                kept = m_store->Write(kPasswordName, password);
        });
        if (!kept)
            return "a password could not be stored";
        m_password = forget ? std::nullopt : std::optional(password);
        return held < kPasswordMs ? std::string() : "a password's change held the program " + std::to_string(held) + " ms";
    }

    // A read gives the password stored last, or none while the keyring keeps it and does not
    // answer: never an older one, nor a forgotten one.
    std::string ReadPassword()
    {
        std::optional<QString> read;
        const qint64 held = Timed([&] { read = m_store->Read(kPasswordName); });
        if (held >= kPasswordMs)
            return "a password's read held the program " + std::to_string(held) + " ms";
        if (read && read != m_password)
            return "a read gave the password " + read->toStdString() + ", last stored "
                + m_password.value_or(QStringLiteral("none (forgotten)")).toStdString();
        return {};
    }

    // The program ends: what it could not write while the lock was held it writes once the
    // lock is let go (the teacher's Retry), and every setting is in the file as last stored.
    // The end does not wait for a keyring that never answers, and the next run reads the
    // password stored last.
    std::string End()
    {
        const std::function<bool()> save = [this] { return m_profile->SyncNow(); };
        bool saved = false;
        const qint64 held = Timed([&] { saved = save(); });
        // The end writes the file itself, but never waits for another program's lock.
        if (m_holder && held >= kHeldMs)
            return "the end held the program " + std::to_string(held) + " ms";
        if (!saved && !m_holder)
            return "the end could not write the profile: " + m_profile->SyncError().toStdString();
        m_holder.reset();
        if (!saved && !save())
            return "the end could not write the profile once the lock was let go: " + m_profile->SyncError().toStdString();
        m_profile.reset();
        const Profile written(m_path);
        for (const auto& [key, value] : m_expected) {
            const std::optional<QString> read = Held(written, key);
            if (read != value)
                return "the file holds " + key.toStdString() + " = " + Text(read) + ", last stored " + Text(value);
        }
        const std::map<QString, QString> kept = m_keyring->Kept();
        m_store.reset();
        const qint64 ended = Timed([this] { m_secrets.reset(); });
        if (ended >= 1000)
            return "the end waited " + std::to_string(ended) + " ms for the keyring";
        KeyringSecrets next(std::make_unique<LateKeyring>(0, kept), 1000);
        const std::optional<QString> read
            = PasswordStore(&next, std::make_unique<OwnerOnlyFileSecrets>(m_path + QStringLiteral(".secrets")))
                  .Read(kPasswordName);
        if (read != m_password)
            return "the next run read the password " + read.value_or(QStringLiteral("none")).toStdString()
                + ", last stored " + m_password.value_or(QStringLiteral("none (forgotten)")).toStdString();
        return {};
    }

    inline static const QString kPasswordName = QStringLiteral("mail");

    std::mt19937 m_random;
    int m_steps;
    QTemporaryDir m_dir;
    QString m_path;
    LateKeyring* m_keyring = nullptr; // owned by m_secrets
    std::unique_ptr<KeyringSecrets> m_secrets;
    std::unique_ptr<PasswordStore> m_store;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<OtherProgramLock> m_holder;
    bool m_late = false;
    int m_values = 0;
    std::map<QString, std::optional<QString>> m_expected; // by key: last stored; none: removed
    std::map<QString, std::optional<QString>> m_mine; // by key: what the program stored there last
    std::set<QString> m_storedSinceRead; // keys the program stored or removed since its last fresh read
    std::set<QString> m_unwritten; // keys the program may not have written yet
    std::optional<QString> m_password; // last stored; none: forgotten
};

} // namespace

// Seeded runs of the program, other programs storing and removing the same settings on its
// profile, and a keyring: whatever they do, no setting or password stored is lost, none reads
// older than the last stored, and the program's thread is never held by another program's
// lock or a late keyring.
TEST(SettingsInterleaving, NothingStoredIsLostOrReadOlderWhateverTheOthersDo)
{
    int argc = 1;
    char name[] = "interleaving";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const int seeds = FromEnvironment("MARKLOW_INTERLEAVING_SEEDS", 12);
    const int steps = FromEnvironment("MARKLOW_INTERLEAVING_STEPS", 60);
    for (int seed = 1; seed <= seeds; ++seed)
        EXPECT_EQ(ProgramRun(unsigned(seed), steps).Play(), std::string()) << "seed " << seed;
}
