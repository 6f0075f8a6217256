#include "net/mail/MailSession.h"
#include "net/mail/MailSettings.h"
#include "net/mail/PresetMailSteps.h"
#include "net/secrets/PasswordStore.h"
#include "platform/Profile.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingSmtpServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class MailSettingsTest : public ::testing::Test
{
protected:
    MailSettingsTest() { qputenv("MARKLOW_NO_KEYRING", "1"); }
    ~MailSettingsTest() override { qunsetenv("MARKLOW_NO_KEYRING"); }

    QByteArray ProfileBytes()
    {
        env.profile().Sync();
        QFile file(env.profile().FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Settings as the teacher would type them for a server on this machine.
    MailSettings Typed(int port) const
    {
        MailSettings settings;
        settings.name = QStringLiteral("Ms Teacher");
        settings.address = QStringLiteral("teacher@school.test");
        settings.host = QStringLiteral("localhost");
        settings.port = port;
        settings.username = QString::fromLatin1(RecordingSmtpServer::kUser);
        settings.password = QString::fromLatin1(RecordingSmtpServer::kPassword);
        return settings;
    }

    // The test's profile, password store, prompt and clock.
    MailContext Context()
    {
        return MailContext{.profile = env.profile(),
            .passwords = *passwords,
            .teacherName = QString(),
            .prompt = &env.prompt(),
            .clock = env.clock()};
    }

    TestEnvironment env;
    std::unique_ptr<PasswordStore> passwords = PasswordStore::ForProfile(env.profile(), nullptr);
};

} // namespace

TEST_F(MailSettingsTest, ThePasswordIsKeptOwnerOnlyAndNeverInTheProfile)
{
    // A password an earlier version left in the profile moves out of it.
    env.profile().WriteString(QStringLiteral("Settings"), QStringLiteral("Password"), QStringLiteral("old-secret"));
    ASSERT_TRUE(env.profile().Sync());
    MailSettings settings = MailSettings::Read(env.profile(), *passwords, &env.prompt());
    EXPECT_EQ(settings.password, QStringLiteral("old-secret"));
    // Written with the next write of the profile.
    ASSERT_TRUE(env.profile().Sync());
    EXPECT_FALSE(ProfileBytes().contains("old-secret"));

    settings = Typed(2525);
    settings.password = QStringLiteral("n3w-s3cret");
    ASSERT_TRUE(settings.Write(env.profile(), *passwords));
    EXPECT_FALSE(ProfileBytes().contains("n3w-s3cret"));
    EXPECT_TRUE(ProfileBytes().contains("teacher@school.test"));
    const QFileInfo secrets(env.profile().FileName() + QStringLiteral(".secrets"));
    ASSERT_TRUE(secrets.exists());
    EXPECT_EQ(secrets.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    EXPECT_EQ(MailSettings::Read(env.profile(), *passwords, &env.prompt()).password, QStringLiteral("n3w-s3cret"));
}

// Without a keyring the teacher is told once, when the first password goes to the file,
// where it is kept; a store without a prompt says nothing.
TEST_F(MailSettingsTest, TheTeacherIsToldOnceWhereThePasswordFileIs)
{
    const std::unique_ptr<PasswordStore> store = PasswordStore::ForProfile(env.profile(), nullptr, &env.prompt());
    MailSettings settings = Typed(2525);
    ASSERT_TRUE(settings.Write(env.profile(), *store));
    settings.password = QStringLiteral("an0ther");
    ASSERT_TRUE(settings.Write(env.profile(), *store));
    ASSERT_TRUE(store->Write(QStringLiteral("web"), QStringLiteral("w3b")));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    const QString file = env.profile().FileName() + QStringLiteral(".secrets");
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("No desktop keyring is available, so the password is kept in this file, which only you can read:\n\n%1")
            .arg(file));

    QFile::remove(file);
    ASSERT_TRUE(settings.Write(env.profile(), *passwords));
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
}

// A config folder that fills up while an earlier version's password moves into the store:
// the profile and the password file stay as they were, the old password still serves, and
// the teacher is told.
TEST_F(MailSettingsTest, AFullConfigFolderKeepsTheProfileAndThePasswordFileWhole)
{
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString secretsPath = env.profile().FileName() + QStringLiteral(".secrets");
    env.profile().WriteString(QStringLiteral("Mail"), QStringLiteral("message"), QString(2000, QLatin1Char('m')));
    env.profile().WriteString(QStringLiteral("Settings"), QStringLiteral("Password"), QStringLiteral("old-secret"));
    ASSERT_TRUE(env.profile().Sync());
    const QByteArray profile = bytes(env.profile().FileName());

    // The password file is too big for the disk: the password stays in the profile.
    ASSERT_TRUE(passwords->Write(QStringLiteral("web:ms"), QString(2000, QLatin1Char('w'))));
    const QByteArray secrets = bytes(secretsPath);
    {
        const FileSizeLimit full(512);
        EXPECT_EQ(MailSettings::Read(env.profile(), *passwords, &env.prompt()).password, QStringLiteral("old-secret"));
    }
    EXPECT_EQ(bytes(env.profile().FileName()), profile);
    EXPECT_EQ(bytes(secretsPath), secrets);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains(QStringLiteral("could not be moved"))) << env.prompt().Messages()[0].text.toStdString();

    // The password file takes it, the profile cannot be written now: the file keeps it too
    // until the profile's next write, which the disk takes once it has room.
    passwords->Forget(QStringLiteral("web:ms"));
    {
        const FileSizeLimit full(512);
        EXPECT_EQ(MailSettings::Read(env.profile(), *passwords, &env.prompt()).password, QStringLiteral("old-secret"));
        EXPECT_EQ(bytes(env.profile().FileName()), profile);
    }
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(passwords->Read(QStringLiteral("mail")), QStringLiteral("old-secret"));
    ASSERT_TRUE(env.profile().Sync());
    EXPECT_FALSE(bytes(env.profile().FileName()).contains("old-secret"));
}

TEST_F(MailSettingsTest, OutOfTheBoxMailGoesThroughStartTlsOnPort587)
{
    const MailSettings defaults = MailSettings::Read(env.profile(), *passwords, &env.prompt());
    EXPECT_EQ(defaults.port, 587);
    EXPECT_FALSE(defaults.Complete());
    EXPECT_EQ(defaults.Security(), CQubSMTPConnection::Security::StartTls);

    // Against a server that offers STARTTLS, the password crosses only inside TLS.
    RecordingSmtpServer server{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::StartTls)};
    PresetMailSteps steps;
    steps.settings = Typed(server.Port());
    {
        const std::unique_ptr<MailSession> session =
            MailSession::Open(steps, Context(), RecordingSmtpServer::CaFile());
        ASSERT_TRUE(session);
        EXPECT_TRUE(session->Send(QStringLiteral("parent@home.test"), QStringLiteral("Hello"), QStringLiteral("Hi")));
    }
    EXPECT_EQ(steps.asked, QStringList({QStringLiteral("settings")}));
    int answers = 0;
    for (const QJsonValue& record : server.Records()) {
        if (record.toObject().contains(QStringLiteral("auth_answer"))) {
            ++answers;
            EXPECT_TRUE(record.toObject().value(QStringLiteral("tls")).toBool());
        }
    }
    EXPECT_GT(answers, 0);
    // The settings were kept: the next command connects without asking.
    EXPECT_TRUE(MailSettings::Read(env.profile(), *passwords, &env.prompt()).Complete());

    // A server without TLS never hears the password: the connection is refused first.
    RecordingSmtpServer plain{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::None)};
    EXPECT_FALSE(MailSession::Connect(Typed(plain.Port()), Context()));
    for (const QJsonValue& record : plain.Records())
        EXPECT_FALSE(record.toObject().contains(QStringLiteral("auth_answer")));
    ASSERT_FALSE(env.prompt().Messages().empty());
    EXPECT_EQ(env.prompt().Messages().back().icon, Prompt::Icon::Error);
}

TEST_F(MailSettingsTest, TheDialogRefusesTheFirstMissingField)
{
    struct Case {
        MailSettings settings;
        const char* field;
    };
    MailSettings none = Typed(25);
    none.name.clear();
    none.address.clear();
    MailSettings noUser = Typed(25);
    noUser.username.clear();
    MailSettings noUserNeeded = noUser;
    noUserNeeded.authMethod = CQubSMTPConnection::AUTH_NONE;
    MailSettings badPort = Typed(65536);
    const Case cases[] = {{none, "name"}, {noUser, "username"}, {noUserNeeded, ""}, {badPort, "port"}};
    for (const Case& c : cases) {
        const std::optional<MailSettings::Refusal> refusal = c.settings.Check();
        EXPECT_EQ(refusal ? refusal->field : QString(), QLatin1String(c.field));
    }
    EXPECT_EQ(none.Check()->message, QStringLiteral("Please enter your name in the top box"));
}
