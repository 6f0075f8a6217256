/*
 * Exercises the tool's verbs that mail a class: a message to chosen students, the class file
 * itself, and reports. The fixture's constructor prepares what a run reads from disk, a profile
 * with mail settings that point at the recording server and a saved class file. A test then runs a
 * verb and compares two views of the result, the lines the tool printed and the recipients the
 * server accepted. The server keeps its messages from run to run within a test, so Recipients must
 * be read before a later run adds more.
 */
#include "MailTestFile.h"

#include "document/CGDoc.h"
#include "net/secrets/PasswordStore.h"
#include "platform/Profile.h"
#include "support/FileSizeLimit.h"
#include "support/MailTestClass.h"
#include "support/RecordingSmtpServer.h"
#include "tools/MarklowToolFixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Runs the mail verbs of `marklow-tool` of this build against the recording server, with
// the mail settings in the tool's own profile.
class MailVerbsTest : public MarklowToolTest
{
protected:
    MailVerbsTest()
    {
        // Must come before the password store is opened below. It stays set until the destructor,
        // so the store that writes the password and the tool runs that need it work under the same
        // setting.
        qputenv("MARKLOW_NO_KEYRING", "1");
        // The file the tool's profile is kept in, under the home folder it is given.
        Profile profile(QDir(env.dir()).filePath(QStringLiteral("config/QuorvelSoftware/G.conf")));
        // The server is a member and so already exists when the constructor body runs, which makes
        // its port available here. The temporary store lives until the end of this statement, long
        // enough for the call. Sync then puts the settings into the file before a tool run looks
        // for them.
        WriteMailTestSettings(profile, *PasswordStore::ForProfile(profile, nullptr), server.Port());
        profile.Sync();
        // The save is checked with EXPECT because googletest's ASSERT macros return from the
        // function, which a constructor does not allow.
        auto doc = MailTestClass();
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("class.mkb"))));
    }
    ~MailVerbsTest() override { qunsetenv("MARKLOW_NO_KEYRING"); }

    // Works on class.mkb only. A test that needs another file, or a verb with a word before the
    // path such as email-reports, calls Tool directly and passes --ca itself.
    Run Mail(const QString& verb, const QStringList& arguments)
    {
        return Tool(QStringList{verb, Path(QStringLiteral("class.mkb"))} + arguments
                    + QStringList{QStringLiteral("--ca"), RecordingSmtpServer::CaFile()});
    }
    // Takes the first envelope recipient of each recorded message, in the order the server lists
    // them.
    QStringList Recipients() const
    {
        QStringList to;
        for (const QJsonObject& message : server.Messages())
            to << message.value(QStringLiteral("rcpt_tos")).toArray()[0].toString();
        return to;
    }

    RecordingSmtpServer server{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::Implicit)};
};

} // namespace

TEST_F(MailVerbsTest, EmailMessagePrintsALinePerAddressAndFailsForTheRefusedOne)
{
    const QString body = WriteMailTestFile(env.dir(), QStringLiteral("body.txt"), "Bring lunch.");
    const Run run = Mail(QStringLiteral("email-message"), {QStringLiteral("--subject-line"), QStringLiteral("Field trip"),
                                                              QStringLiteral("--body-file"), body, QStringLiteral("--students"),
                                                              QStringLiteral("2,3")});
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    // Students 2 and 3 lead to three addresses. The server turns one away, the other two still get
    // their mail, and the single refusal is enough to make the exit code 1.
    EXPECT_EQ(Recipients(), QStringList({QStringLiteral("ana.parent@home.test"), QStringLiteral("bob@home.test")}));
    EXPECT_TRUE(run.out.contains("sent ana.parent@home.test: 250 OK queued\n")) << run.out.constData();
    EXPECT_TRUE(run.out.contains("refused refused@home.test: 550 5.1.1 No such user here\n")) << run.out.constData();

    const Run all = Mail(QStringLiteral("email-message"),
        {QStringLiteral("--subject-line"), QStringLiteral("Again"), QStringLiteral("--body-file"), body, QStringLiteral("--students"),
            QStringLiteral("1,5")});
    EXPECT_EQ(all.exitCode, 0) << all.err.constData();
    // Leaves out the body file and the students, so the run ends as a wrong command line.
    EXPECT_EQ(Mail(QStringLiteral("email-message"), {QStringLiteral("--subject-line"), QStringLiteral("X")}).exitCode, 2);
}

TEST_F(MailVerbsTest, EmailClassSendsTheClassFile)
{
    const Run run = Mail(QStringLiteral("email-class"), {QStringLiteral("--to"), QStringLiteral("office@school.test")});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(Recipients(), QStringList({QStringLiteral("office@school.test")}));
    EXPECT_EQ(Mail(QStringLiteral("email-class"), {}).exitCode, 2);
    EXPECT_EQ(Tool({QStringLiteral("help"), QStringLiteral("email-reports")}).exitCode, 0);
}

TEST_F(MailVerbsTest, EmailReportsSendsANoticeOnlyToTheStudentsOnTheirSideOfCutoff)
{
    // Against the cut-off of 60 used below, 55 and 40 lie under it, 60 lies exactly on it, and
    // 60.5 and 90 lie above it.
    auto doc = GradedMailTestClass({QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("60.5"), QStringLiteral("40"), QStringLiteral("90")});
    // Saved with the class so that --cutoff has something to override: at 100 none of these grades
    // would be above the cut-off, and Bob Brown would not be left out.
    doc->m_reports.deficiencyCutoff = 100.0f;
    const QString path = Path(QStringLiteral("graded.mkb"));
    ASSERT_TRUE(doc->DoSave(path));
    const auto notice = [&](const QString& cutoff) {
        return Tool({QStringLiteral("email-reports"), QStringLiteral("deficiency"), path, QStringLiteral("--cutoff"), cutoff,
            QStringLiteral("--ca"), RecordingSmtpServer::CaFile()});
    };
    const Run run = notice(QStringLiteral("60"));
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(Recipients(), QStringList({QStringLiteral("ann.mom@home.test"), QStringLiteral("ann.dad@home.test"),
                                QStringLiteral("ana.parent@home.test")}));
    // Students who are passed over are listed with the reason but do not count as failures, so the
    // exit code above is still 0.
    EXPECT_TRUE(run.out.contains("not attempted: Bob Brown (above the cut-off of 60%)\n")) << run.out.constData();
    EXPECT_TRUE(run.out.contains("not attempted: Cy Green (the address \"not-an-address\" is not an e-mail address)\n")) << run.out.constData();
    // 201 and -1 are well-formed numbers, so the range is checked as well as the syntax.
    for (const char* malformed : {"201", "-1", "sixty"})
        EXPECT_EQ(notice(QLatin1String(malformed)).exitCode, 2) << malformed;
}

// A temporary folder that fills up: a page that could not be written whole is not mailed, its
// student is listed as not sent, and the run fails.
TEST_F(MailVerbsTest, EmailReportsMailsNoPageTheTemporaryFolderCannotHoldWhole)
{
    // Declared outside the block so that the file size limit covers the tool run alone and is gone
    // when the results are checked.
    Run run;
    {
        const FileSizeLimit full(512);
        run = Tool({QStringLiteral("email-reports"), QStringLiteral("student"), Path(QStringLiteral("class.mkb")),
            QStringLiteral("--ca"), RecordingSmtpServer::CaFile()});
    }
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    EXPECT_TRUE(run.out.contains("not sent: ")) << run.out.constData();
    // The newline ties the match to the start of a line; the empty recipient list below confirms
    // the same from the server's side.
    EXPECT_FALSE(run.out.contains("\nsent ")) << run.out.constData();
    EXPECT_TRUE(Recipients().isEmpty());
}
