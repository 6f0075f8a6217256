// The web commands of a class against the test service: sign-up and sign-in, the class and
// its students, the account commands and the deletes, with the dialogs answered beforehand.

#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/CWebPost.h"
#include "net/web/PresetWebSteps.h"
#include "net/web/WebAccount.h"
#include "net/web/WebCodes.h"
#include "net/web/WebContext.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebProtocol.h"
#include "net/web/WebSession.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebTransport.h"
#include "support/ClassBuilder.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"
#include "support/WebTestService.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The account the fixture signs up and signs in with. The service, the password store and the
// preset dialogs have to agree on these two values.
const QString kEmail = QStringLiteral("ms.ames@school.example");
const QString kPassword = QStringLiteral("Pa55 word");

// Answers one operation itself (only its call-th request when call is above 0) and hands
// the others on.
class AnsweringTransport : public WebTransport
{
public:
    // Shared ownership keeps the wrapped transport alive for as long as this one may hand requests
    // on to it.
    AnsweringTransport(std::shared_ptr<WebTransport> inner, QString op, QJsonObject answer, int call = 0)
        : m_inner(std::move(inner)), m_op(std::move(op)), m_answer(std::move(answer)), m_call(call)
    {
    }
    QJsonObject Post(const QString& op, const QJsonObject& record) override
    {
        // Short-circuiting makes the counter advance only for requests of m_op. With call 2, the
        // first such request counts 1 and is passed on, the second counts 2 and is answered here,
        // and the third counts 3 and is passed on again.
        if (op != m_op || (m_call > 0 && ++m_calls != m_call))
            return m_inner->Post(op, record);
        // An answer given here never reaches the service, so tests that count the recorded
        // requests do not see it.
        return m_answer;
    }

private:
    std::shared_ptr<WebTransport> m_inner;
    QString m_op;
    QJsonObject m_answer;
    int m_call = 0;
    int m_calls = 0;
};

// Each test gets its own session, service, profile and class. The commands find their dialogs
// answered by m_steps and their message boxes by the environment's prompt, and the tests then read
// the service's database to see what was really done.
class WebCommandsTest : public ::testing::Test
{
protected:
    WebCommandsTest()
    {
        // Has to be set before the store is made on the next line, so that the tests keep
        // passwords in a file of the test profile and leave the user's keyring alone.
        qputenv("MARKLOW_NO_KEYRING", "1");
        m_passwords = PasswordStore::ForProfile(m_env.profile(), nullptr);
        // Points the session at the test service's address and gives it the password store, so the
        // store has to exist by now.
        m_service.Serve(m_session, m_passwords.get());
        AppState::Global().teacherName = QStringLiteral("Ann Ames");
        m_doc = ClassBuilder().Students(4).Build();
        m_doc->m_info.className = QStringLiteral("Algebra");
        m_doc->m_info.period = QStringLiteral("3");
        // Rows 0 and 1 have web IDs (a parent address, an ID number), rows 2 and 3 none.
        m_doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
        m_doc->m_students[1]->m_idNumber = QStringLiteral("40177");
        m_doc->m_students[2]->m_email.clear();
        m_doc->m_students[2]->m_idNumber.clear();
        m_doc->m_students[3]->m_email.clear();
        m_doc->m_students[3]->m_idNumber.clear();
        // Building and editing the class may have marked it as changed. Clearing the mark lets a
        // test see whether a web command changes the class.
        m_doc->SetModified(false, false);
        // Both dialogs are answered beforehand. Which of them is used depends on whether the
        // service knows the account, and m_steps.asked records it.
        m_steps.signIn = WebSteps::SignIn{kEmail, kPassword};
        m_steps.signUp = WebSteps::SignUp{kEmail, kPassword, kPassword};
        m_steps.term = QStringLiteral("Term 3");
    }
    ~WebCommandsTest() override
    {
        // Environment variables belong to the process, so the setting would otherwise reach tests
        // that run later.
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // An account made on the service beforehand, signed out again.
    void MakeAccount()
    {
        // Goes straight to the service without dialogs or messages, so Texts() and m_steps.asked
        // are still empty when a test starts its own command. The service does record the
        // AddTeacher request.
        m_session.MakePost()->AddTeacher({kEmail, kPassword, QStringLiteral("Ann Ames"), QString()});
        m_session.SignOut();
        // Set after signing out so that the next sign-in begins from this account.
        m_session.webId = kEmail;
    }
    // Builds a new WebSignIn for each call, as separate commands would. What carries over between
    // calls lives in the session, the class, the profile and the preset steps.
    bool SignIn() { return WebSignIn(*m_doc, m_steps, Web()).SignIn(); }
    // Counts the requests of one operation that arrived at the service since the test began,
    // including those of MakeAccount.
    int Requests(const QString& op) const
    {
        return m_service.Query(QStringLiteral("SELECT count(*) FROM requests WHERE op = '%1'").arg(op))
            .at(0).toArray().at(0).toInt();
    }
    // The list grows over the whole test and includes questions as well as notices. Later checks
    // therefore look at the last entries or compare counts.
    QStringList Texts()
    {
        QStringList texts;
        for (const ScriptedPrompt::Shown& shown : m_env.prompt().Messages())
            texts << shown.text;
        return texts;
    }
    // Puts a report page on the service directly, as an upload would have left it. It needs the
    // class key and a signed-in session, so Enrolled() has to run first.
    void PostReport(int row, const QString& title)
    {
        CGBStudentRecord& student = *m_doc->m_students[std::size_t(row)];
        REPORT_TYPE report;
        report.m_classKey = m_doc->m_info.webClassKey;
        report.m_studentWebId = student.GetWebId();
        report.m_studentName = NameFirstLast(student.GetName());
        report.m_teacherWebId = kEmail;
        report.m_title = title;
        // A failed ASSERT in a helper only returns from the helper. The calling test is marked as
        // failed but goes on with its next line.
        ASSERT_EQ(m_session.MakePost()->AddReport(report).m_code, WebCodes::kOk) << title.toStdString();
    }
    // Signed in, the class and its students on the service.
    void Enrolled()
    {
        MakeAccount();
        // Signs in on the way, creates the class and enrols the two students with web IDs.
        // Afterwards the session stays signed in, which the delete tests rely on.
        ASSERT_TRUE(WebSignIn(*m_doc, m_steps, Web()).UpdateStudentWebAccounts());
    }

    // The test's own web session, with the program's state of the test environment.
    WebContext Web() { return {m_session, AppState::Global()}; }

    // Members are destroyed in the reverse of this order, so the class and the password store go
    // before the environment whose profile they use, and the service goes before the session that
    // points to it.
    WebSession m_session;
    TestEnvironment m_env;
    WebTestService m_service;
    std::unique_ptr<PasswordStore> m_passwords;
    std::unique_ptr<CGDoc> m_doc;
    PresetWebSteps m_steps;
};

TEST_F(WebCommandsTest, ANewTeacherSignsUpAndStaysSignedIn)
{
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(m_session.signedIn);
    EXPECT_EQ(m_session.webId, kEmail);
    EXPECT_EQ(m_env.profile().Text(ProfileKey::WebId), kEmail);
    // The program's next run starts its session from the web ID the profile keeps.
    WebSession next;
    next.ReadProfile(m_env.profile());
    EXPECT_EQ(next.webId, kEmail);
    // Only the sign-up dialog was shown, although an answer for the sign-in dialog was ready too:
    // the service has no account yet.
    EXPECT_EQ(m_steps.asked, QStringList{QStringLiteral("Teacher Information")});
    ASSERT_FALSE(Texts().isEmpty());
    EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("IMPORTANT INFORMATION:")));
    // The notice and Open Web Login Page name the service whose address is set, not the default one.
    const QString address = m_session.address;
    // Guards the next check. If the test service had the same site as the default address, the
    // notice could name the wrong one unnoticed.
    ASSERT_NE(WebSession::SiteAddress(address), WebSession::SiteAddress(WebSession::DefaultAddress()));
    EXPECT_TRUE(Texts().front().contains(QStringLiteral("or go to ") + WebSession::SiteAddress(address) + QStringLiteral(" and click")));
    RecordingUrlOpener browser;
    // A plain pointer to a local object. It is set back to null below, before browser goes out of
    // scope, because AppState outlives this test.
    AppState::Global().urlOpener = &browser;
    EXPECT_TRUE(WebAccount::OpenLoginPage(Web()));
    EXPECT_EQ(browser.opened, QStringList{WebSession::LoginPageAddress(address)});
    AppState::Global().urlOpener = nullptr;
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT webId, name FROM teachers")),
        (QJsonArray{QJsonValue(QJsonArray{kEmail, QStringLiteral("Ann Ames")})}));
    // The password is remembered under a name derived from the web ID, so accounts do not
    // overwrite each other's entry.
    EXPECT_EQ(m_passwords->Read(WebSession::PasswordName(kEmail)), kPassword);
    EXPECT_FALSE(m_doc->m_info.webClassKey.isEmpty());
    // Signing up gives the class a web key, which is saved with the class. That is why the class
    // counts as changed.
    EXPECT_TRUE(m_doc->IsModified());

    // A second command neither asks nor calls the service to sign in.
    const int requests = m_service.RequestCount();
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(m_service.RequestCount(), requests);
}

TEST_F(WebCommandsTest, SignUpWithPasswordsThatDifferCreatesNothing)
{
    m_steps.signUp = WebSteps::SignUp{kEmail, kPassword, kPassword + QStringLiteral("!")};
    // The message about the passwords offers another try. Cancel declines it, and the command ends
    // without a request to create the account.
    m_env.prompt().QueueAnswer(Prompt::Answer::Cancel);
    EXPECT_FALSE(SignIn());
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("The passwords you typed don't match.\nPlease try again")});
    EXPECT_EQ(Requests(QStringLiteral("AddTeacher")), 0);
}

TEST_F(WebCommandsTest, TheRightPasswordSignsInAndAWrongOneDoesNot)
{
    MakeAccount();
    // The web ID is left empty here, so it has to come from the session, where MakeAccount put it.
    m_steps.signIn = WebSteps::SignIn{QString(), QStringLiteral("wrong")};
    // The wrong password is also stored as the remembered one. The check at the end of this part
    // shows that a refused password is removed from the store and will not be offered again.
    m_passwords->Write(WebSession::PasswordName(kEmail), QStringLiteral("wrong"));
    m_env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(m_session.signedIn);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("You entered an incorrect password. Do you want to try again?")});
    EXPECT_EQ(m_passwords->Read(WebSession::PasswordName(kEmail)), std::nullopt);

    // The remembered password fills the dialog of the next sign-in.
    m_passwords->Write(WebSession::PasswordName(kEmail), kPassword);
    // A new PresetWebSteps drops the answers and the record of dialogs from the first attempt.
    // Both fields of the new answer are empty, so this sign-in can succeed only with the
    // remembered password.
    m_steps = PresetWebSteps();
    m_steps.signIn = WebSteps::SignIn{};
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(m_session.signedIn);
    EXPECT_FALSE(m_session.Token().isEmpty());
    // The name went to the service after the sign-in, without the password.
    EXPECT_EQ(Requests(QStringLiteral("UpdateTeacher")), 1);
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT fields FROM requests WHERE op = 'UpdateTeacher'"))
                  .at(0).toArray().at(0).toString().contains(QStringLiteral("password")),
        false);
}

// Without a browser Open Web Login Page says so and shows the address to copy.
TEST_F(WebCommandsTest, WithoutABrowserTheLoginPageAddressIsShown)
{
    RecordingUrlOpener browser;
    browser.succeeds = false;
    // Two ways to have no browser: no opener is set at all, or the opener reports that it failed.
    // The casts give both pointers one type for the list.
    for (UrlOpener* opener : {static_cast<UrlOpener*>(nullptr), static_cast<UrlOpener*>(&browser)}) {
        AppState::Global().urlOpener = opener;
        EXPECT_FALSE(WebAccount::OpenLoginPage(Web()));
    }
    AppState::Global().urlOpener = nullptr;
    ASSERT_EQ(Texts().size(), 2);
    for (const QString& text : Texts()) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("No web browser could be started."))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(WebSession::LoginPageAddress(m_session.address))) << text.toStdString();
    }
}

TEST_F(WebCommandsTest, OnlyASignInTheServiceAcceptedSignsIn)
{
    MakeAccount();
    // The session passes its transports through this function. Only ValidateTeacher is replaced,
    // so the account is still found and the failure comes at the password step.
    m_session.wrapTransport = [](std::shared_ptr<WebTransport> inner) {
        return std::make_shared<AnsweringTransport>(inner, QStringLiteral("ValidateTeacher"),
            WebProtocol::ClientReply(WebCodes::kServiceFailed, QStringLiteral("The service is down for repairs.")));
    };
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(m_session.signedIn);
    // The service's own message is shown as it is. It is the only text, so an unavailable service
    // is not reported as a wrong password.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("The service is down for repairs.")});
}

// The account is looked up twice before the password is asked; the second answer decides.
TEST_F(WebCommandsTest, TheSecondLookUpOfTheAccountDecidesTheSignIn)
{
    MakeAccount();
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(Requests(QStringLiteral("GetTeacher")), 2);
    EXPECT_EQ(m_env.profile().Text(ProfileKey::WebId), kEmail);

    m_session.SignOut();
    // The first sign-in wrote the web ID to the profile. Emptying it lets the last check show that
    // a failed sign-in writes nothing there.
    m_env.profile().Set(ProfileKey::WebId, QString());
    // A transport made per command: the second look-up of this command finds no teacher.
    int made = 0;
    m_session.wrapTransport = [&made](std::shared_ptr<WebTransport> inner) -> std::shared_ptr<WebTransport> {
        if (++made > 1)
            return inner;
        // The first GetTeacher goes through to the service and finds the account; the second is
        // answered here with kNoTeacher. The command has to follow the second answer.
        return std::make_shared<AnsweringTransport>(inner, QStringLiteral("GetTeacher"),
            WebProtocol::ClientReply(WebCodes::kNoTeacher, QStringLiteral("No such teacher.")), 2);
    };
    m_steps = PresetWebSteps();
    m_steps.signIn = WebSteps::SignIn{kEmail, kPassword};
    m_env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(m_session.signedIn);
    EXPECT_EQ(Texts().back(), QStringLiteral("Log in failed. Do you want to try again?"));
    // No dialog was shown, so the command gave up before it asked for the password.
    EXPECT_TRUE(m_steps.asked.isEmpty());
    EXPECT_TRUE(m_env.profile().Text(ProfileKey::WebId).isEmpty());
}

// A sign-in holds while web commands follow each other within ten minutes; after ten idle
// minutes the next command signs in again with the password.
TEST_F(WebCommandsTest, ASignInLapsesAfterTenIdleMinutes)
{
    MakeAccount();
    const std::int64_t start = m_env.clock().Now();
    ASSERT_TRUE(SignIn());
    const int validated = Requests(QStringLiteral("ValidateTeacher"));

    // The steps are nine minutes apart. At 27 minutes the sign-in itself is long past ten minutes
    // old but still holds, because each command starts the idle time again.
    for (const std::int64_t later : {9 * 60, 18 * 60, 27 * 60}) {
        m_env.clock().Set(start + later);
        EXPECT_TRUE(SignIn()) << later;
    }
    EXPECT_EQ(Requests(QStringLiteral("ValidateTeacher")), validated);

    // The last command ran at minute 27, so minute 37 is exactly ten idle minutes later. The limit
    // itself already counts as lapsed.
    m_env.clock().Set(start + 37 * 60);
    m_steps = PresetWebSteps();
    // The answer is empty, so the password of the new sign-in comes from the store, where the
    // first sign-in left it.
    m_steps.signIn = WebSteps::SignIn{};
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(m_steps.asked, QStringList{QStringLiteral("Web Sign-In")});
    EXPECT_EQ(Requests(QStringLiteral("ValidateTeacher")), validated + 1);
}

TEST_F(WebCommandsTest, AnHttpAddressOrAnUntrustedServiceStopsTheSignInBeforeThePasswordIsAsked)
{
    MakeAccount();
    // MakeAccount has already sent requests, so the check at the end compares with this number and
    // not with zero.
    const int requests = m_service.RequestCount();
    QString http = m_service.Address();
    // The address of the running service with only the scheme changed, so nothing but the client's
    // own rule stops the command.
    m_session.address = http.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    EXPECT_FALSE(SignIn());
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("Incorrect web address.")));

    WebTestService untrusted({.untrusted = true});
    m_session.address = untrusted.Address();
    EXPECT_FALSE(SignIn());
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts().back().contains(QStringLiteral("certificate")));
    // Covers both attempts: neither of them got as far as a dialog.
    EXPECT_TRUE(m_steps.asked.isEmpty());
    EXPECT_EQ(m_service.RequestCount(), requests);
    EXPECT_EQ(untrusted.RequestCount(), 0);
}

TEST_F(WebCommandsTest, ADroppedOrSlowServiceEndsTheSignInWithAMessage)
{
    for (const WebTestService::Fault fault : {WebTestService::Fault::Drop, WebTestService::Fault::Slow}) {
        WebTestService failing({.fault = fault, .delaySeconds = 20});
        m_session.address = failing.Address();
        // The limit of 1500 ms ends the wait long before the slow service's 20 seconds are over.
        m_session.timeoutMs = 1500;
        m_session.webId = kEmail;
        EXPECT_FALSE(SignIn());
    }
    // The request went out: no connection is missing, and it may have been carried out.
    ASSERT_EQ(Texts().size(), 2);
    for (const QString& text : Texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("No answer came from the web service"))) << text.toStdString();
}

TEST_F(WebCommandsTest, TheClassAndItsStudentsWithWebIdsAreEnrolledOnce)
{
    // Without a term name the command has to ask for the grading period, and the preset answer
    // Term 3 ends up in the class.
    m_doc->m_info.termName.clear();
    Enrolled();
    EXPECT_EQ(m_doc->m_info.termName, QStringLiteral("Term 3"));
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT classTitle FROM classes")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("Algebra 3")})}));
    // Two of the four students are listed: those in rows 2 and 3 have neither a parent address nor
    // an ID number and are left out. The sort makes the order of the rows fixed.
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT studentWebId FROM enrolments ORDER BY 1")),
        (QJsonArray{QJsonArray{QStringLiteral("40177")}, QJsonArray{QStringLiteral("bell@home.example")}}));
    EXPECT_EQ(Requests(QStringLiteral("TeacherGetClassInfo")), 1);

    // Again: the class exists with its title and every student is enrolled already.
    ASSERT_TRUE(WebSignIn(*m_doc, m_steps, Web()).UpdateStudentWebAccounts());
    EXPECT_EQ(Requests(QStringLiteral("UpdateClass")), 0);
    EXPECT_EQ(Requests(QStringLiteral("TeacherGetClassInfo")), 1);
    // Two students in each of two runs make four requests. The second run sends them again and
    // accepts the answer that the student is already there.
    EXPECT_EQ(Requests(QStringLiteral("AddStudent")), 4);
    // The first run stored the term in the class, so the second has no reason to ask.
    EXPECT_EQ(m_steps.asked.count(QStringLiteral("Grading Period")), 1);
}

TEST_F(WebCommandsTest, AStudentTheServiceKeepsRefusingEndsTheRunAfterOneRetry)
{
    MakeAccount();
    // The students themselves are accepted and only their enrolment fails. The refused requests
    // are answered in the client, so the attempts are counted by AddStudent instead.
    m_session.wrapTransport = [](std::shared_ptr<WebTransport> inner) {
        return std::make_shared<AnsweringTransport>(inner, QStringLiteral("AddStudentClass"),
            WebProtocol::ClientReply(WebCodes::kServiceFailed, QStringLiteral("Not now.")));
    };
    // Every question is answered Yes: try again, then upload the rest of the class.
    EXPECT_TRUE(WebSignIn(*m_doc, m_steps, Web()).UpdateStudentWebAccounts());
    // Three attempts for the two students with web IDs, and a question after each of them.
    EXPECT_EQ(Requests(QStringLiteral("AddStudent")), 3);
    EXPECT_EQ(m_steps.asked.count(QStringLiteral("Retry")), 3);
    // A first run without refusals sends this request once, as the enrolment test shows. Here the
    // refusals keep it from being sent.
    EXPECT_EQ(Requests(QStringLiteral("TeacherGetClassInfo")), 0);
}

TEST_F(WebCommandsTest, TheAccountCommandsMailPasswordsChangeTheAccountAndLogOff)
{
    Enrolled();
    WebAccount account(*m_doc, m_steps, Web());
    // Row -1 means that no student is selected. The mail table below has rows for the other two
    // commands only, so this one sent nothing.
    account.RequestStudentPassword(-1);
    account.RequestStudentPassword(0);
    account.RequestTeacherPassword();
    // Only the last three texts are compared, because the enrolment and the call without a
    // selection may have shown messages before them.
    EXPECT_EQ(Texts().mid(Texts().size() - 3),
        (QStringList{QStringLiteral("Retrieve password for %1?").arg(m_doc->m_students[0]->GetName()),
                     QStringLiteral("Password emailed to bell@home.example and %1.").arg(kEmail),
                     QStringLiteral("Password emailed to %1.").arg(kEmail)}));
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT address FROM mail")),
        (QJsonArray{QJsonArray{QStringLiteral("bell@home.example")}, QJsonArray{kEmail}, QJsonArray{kEmail}}));

    // Update Teacher signs in again, then moves the account to the new address.
    const QString moved = QStringLiteral("ann.ames@school.example");
    m_steps = PresetWebSteps();
    m_steps.signIn = WebSteps::SignIn{};
    m_steps.signUp = WebSteps::SignUp{moved, QStringLiteral("new one"), QStringLiteral("new one")};
    WebSignIn(*m_doc, m_steps, Web()).UpdateTeacher();
    // The session is still signed in, yet the sign-in dialog comes first: changing the account
    // requires the password again.
    EXPECT_EQ(m_steps.asked, (QStringList{QStringLiteral("Web Sign-In"), QStringLiteral("Teacher Information")}));
    EXPECT_EQ(m_session.webId, moved);
    // The new address replaces the web ID and is stored as the alternative address too.
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT webId, altEmail FROM teachers")), (QJsonArray{QJsonValue(QJsonArray{moved, moved})}));
    EXPECT_EQ(m_passwords->Read(WebSession::PasswordName(moved)), QStringLiteral("new one"));

    // Log Off: the next command asks for the password again.
    WebAccount::LogOff(m_session);
    EXPECT_FALSE(m_session.signedIn);
    m_steps = PresetWebSteps();
    // An empty answer again, so this sign-in works only if the session kept the new web ID and the
    // store holds the new password under it.
    m_steps.signIn = WebSteps::SignIn{};
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(m_steps.asked, QStringList{QStringLiteral("Web Sign-In")});
}

TEST_F(WebCommandsTest, ChangeDataWebAddressTakesHttpsAddressesOnlyAndNeedsNoSignIn)
{
    m_steps.address = WebSteps::Address{QStringLiteral("http://service.school.example/members/processor.ashx"), QString()};
    const int requests = m_service.RequestCount();
    WebAccount(*m_doc, m_steps, Web()).ChangeDataAddress();
    // The refused address leaves the session on the address it had before.
    EXPECT_EQ(m_session.address, m_service.Address());
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("The data web address must be an https:// address")));

    const QString chosen = QStringLiteral("https://service.school.example/members/processor.ashx");
    m_steps = PresetWebSteps();
    m_steps.address = WebSteps::Address{chosen, WebTestService::CaFile()};
    // Set by hand, since the command needs no real sign-in. It lets the check below show that a
    // new address ends the sign-in, which belonged to the service at the old one.
    m_session.signedIn = true;
    WebAccount(*m_doc, m_steps, Web()).ChangeDataAddress();
    EXPECT_EQ(m_session.address, chosen);
    EXPECT_FALSE(m_session.signedIn);
    EXPECT_EQ(m_env.profile().Text(ProfileKey::DataWebAddress), chosen);
    EXPECT_EQ(m_service.RequestCount(), requests);

    // A second session reads the profile as the next run of the program would. It has to find the
    // CA file as well as the address.
    WebSession other;
    other.ReadProfile(m_env.profile());
    EXPECT_EQ(other.address, chosen);
    EXPECT_EQ(other.caFile, WebTestService::CaFile());

    // An http:// address in the profile is refused with the reason, never swapped for the
    // program's own host.
    const QString http = QStringLiteral("http://service.school.example/members/processor.ashx");
    // Written straight to the profile, past the check in the dialog. The session takes the address
    // as it stands, and the refusal comes when a request is made.
    m_env.profile().Set(ProfileKey::DataWebAddress, http);
    other.ReadProfile(m_env.profile());
    EXPECT_EQ(other.address, http);
    const STATUS_TYPE refused = other.MakeBackgroundPost()->GetClass({});
    EXPECT_EQ(refused.m_code, WebCodes::kNotHttps);
    EXPECT_TRUE(refused.m_message.contains(QStringLiteral("HTTPS only"))) << refused.m_message.toStdString();
    EXPECT_EQ(m_service.RequestCount(), requests);
}

TEST_F(WebCommandsTest, ReportDeletesListEachCheckedStudentAndAskAfterARefusal)
{
    Enrolled();
    PostReport(0, QStringLiteral("Report Card"));
    PostReport(1, QStringLiteral("Report Card"));
    // Enrolling changed the class. The mark is cleared here so that the later check speaks only
    // about the delete.
    m_doc->SetModified(false, false);

    // Leaves the second listed student unchecked. That student appears as not attempted and keeps
    // the report, while the first student's report is deleted.
    m_steps.uncheckedRows = std::vector<int>{1};
    WebDeletes(*m_doc, m_steps, Web()).DeleteReports(WebDeletes::Reports::ReportCards);
    ASSERT_EQ(m_steps.results.size(), 1u);
    const WebSteps::Results& results = m_steps.results[0];
    EXPECT_EQ(results.Successful().size(), 1);
    EXPECT_EQ(results.NotAttempted().size(), 1);
    EXPECT_TRUE(results.Unsuccessful().isEmpty());
    // The class keeps nothing of the service's pages: deleting them leaves it as it was.
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT studentWebId FROM reports")), (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("40177")})}));

    // Student reports never posted: listed without a question.
    m_steps.uncheckedRows = std::vector<int>();
    const std::size_t messages = Texts().size();
    WebDeletes(*m_doc, m_steps, Web()).DeleteReports(WebDeletes::Reports::StudentReports);
    EXPECT_EQ(m_steps.results.back().Unsuccessful().size(), 2);
    EXPECT_EQ(std::size_t(Texts().size()), messages);

    // A refused report card asks; No ends the command without results.
    m_env.prompt().QueueAnswer(Prompt::Answer::No);
    WebDeletes(*m_doc, m_steps, Web()).DeleteReports(WebDeletes::Reports::ReportCards);
    EXPECT_EQ(m_steps.results.size(), 2u);
    EXPECT_TRUE(Texts().back().startsWith(QStringLiteral("A Report Card for ")));
    EXPECT_TRUE(Texts().back().endsWith(QStringLiteral(" is not present\nDo you wish to continue?")));
}

TEST_F(WebCommandsTest, SubjectReportDeletesFindThePagesTheUploadsTitled)
{
    Enrolled();
    auto second = std::make_unique<CGBSubject>();
    second->m_name = QStringLiteral("Geometry");
    // With two subjects the test can tell a page shared by all subjects from pages that carry a
    // subject's name in their title.
    m_doc->m_subjects.push_back(std::move(second));
    const QString algebra = m_doc->m_subjects[0]->m_name;
    PostReport(0, QStringLiteral("Missing Assignment Report"));
    PostReport(0, QStringLiteral("Deficiency Report - Geometry"));
    PostReport(0, QStringLiteral("Deficiency Report - ") + algebra);

    // Missing assignments: one page per student for every subject, deleted once.
    m_steps.reportKind = QStringLiteral("missing");
    WebDeletes(*m_doc, m_steps, Web()).DeleteSubjectReports();
    // One result although there are two subjects. A second pass would look for the same title
    // again and find it gone.
    ASSERT_EQ(m_steps.results.size(), 1u);
    EXPECT_EQ(m_steps.results[0].Successful().size(), 1);
    // Deficiency reports of two subjects: two runs, two results.
    m_steps.reportKind = QStringLiteral("deficiency");
    // One Yes for each of the two runs. Only row 0 has deficiency pages, so the student in row 1
    // has nothing to delete in either run.
    m_env.prompt().QueueAnswer(Prompt::Answer::Yes);
    m_env.prompt().QueueAnswer(Prompt::Answer::Yes);
    WebDeletes(*m_doc, m_steps, Web()).DeleteSubjectReports();
    // Results add up over the test: one from the missing assignments and two from the deficiency
    // reports, one for each subject.
    ASSERT_EQ(m_steps.results.size(), 3u);
    EXPECT_EQ(m_steps.results[1].Successful().size(), 1);
    EXPECT_EQ(m_steps.results[2].Successful().size(), 1);
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM reports")).at(0).toArray().at(0).toInt(), 0);
}

TEST_F(WebCommandsTest, MessageAndAssignmentInformationDeletesUseTheirTitles)
{
    Enrolled();
    const QString category = m_doc->m_subjects[0]->m_categories[2]->GetName();
    PostReport(0, QStringLiteral("Message - Attendance"));
    PostReport(0, QStringLiteral("Assignment Report - ") + category);
    // The chosen page of the message dialog has to lead to the title Message - Attendance posted
    // above. The delete finds a page by its title, so the two must match exactly.
    m_steps.messagePage = 2;
    // The pages were posted for row 0 only. Leaving row 1 unchecked keeps the command from trying
    // a student who has none.
    m_steps.uncheckedRows = std::vector<int>{1};
    WebDeletes(*m_doc, m_steps, Web()).DeleteMessage();
    m_steps.categories = QStringList{category};
    WebDeletes(*m_doc, m_steps, Web()).DeleteAssignmentInfo();
    ASSERT_EQ(m_steps.results.size(), 2u);
    EXPECT_EQ(m_steps.results[0].Successful().size(), 1);
    EXPECT_EQ(m_steps.results[1].Successful().size(), 1);
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM reports")).at(0).toArray().at(0).toInt(), 0);
}

// Two sessions in one process keep their own sign-in: one signed in signs the other in
// nowhere, and logging the other off leaves the first as it was.
TEST_F(WebCommandsTest, TwoSessionsInOneProcessKeepTheirOwnSignIn)
{
    MakeAccount();
    ASSERT_TRUE(SignIn());
    WebSession other;
    // This session gets the same service but no password store, so its password has to come from
    // the preset answer.
    m_service.Serve(other, nullptr);
    EXPECT_FALSE(other.signedIn);
    EXPECT_TRUE(other.Token().isEmpty());

    PresetWebSteps steps;
    steps.signIn = WebSteps::SignIn{kEmail, kPassword};
    // The context is built from the other session, while the class and the program's state are
    // shared with the first one.
    ASSERT_TRUE(WebSignIn(*m_doc, steps, {other, AppState::Global()}).SignIn());
    EXPECT_EQ(steps.asked, QStringList{QStringLiteral("Web Sign-In")});
    EXPECT_FALSE(other.Token().isEmpty());
    // One account can hold two sessions on the service, each with its own token.
    EXPECT_NE(other.Token(), m_session.Token());

    const QString token = m_session.Token();
    WebAccount::LogOff(other);
    EXPECT_FALSE(other.signedIn);
    EXPECT_TRUE(m_session.signedIn);
    // Comparing the token as well as the flag shows that logging off the other session left this
    // one's credentials in place.
    EXPECT_EQ(m_session.Token(), token);
}

TEST_F(WebCommandsTest, StudentClassAndTeacherDeletes)
{
    Enrolled();
    WebDeletes deletes(*m_doc, m_steps, Web());
    deletes.DeleteStudent(-1);
    EXPECT_EQ(Texts().back(), QStringLiteral("Please select a student."));
    // Removes the enrolment of row 0 only; the student with the ID number stays in the class.
    deletes.DeleteStudent(0);
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT studentWebId FROM enrolments")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("40177")})}));

    deletes.DeleteClass();
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM classes")).at(0).toArray().at(0).toInt(), 0);
    // The question is still the last text, so a successful delete shows no further message.
    EXPECT_EQ(Texts().back(), QStringLiteral("Are you sure you want to delete all class information for\n\nAlgebra 3?"));
    deletes.DeleteClass();
    EXPECT_EQ(Texts().back(), QStringLiteral("Unable to locate Algebra 3."));

    // Comes last because the class commands before it need the account's sign-in.
    deletes.DeleteTeacherAccount();
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM teachers")).at(0).toArray().at(0).toInt(), 0);
    EXPECT_TRUE(Texts().back().startsWith(QStringLiteral("The account of ")));
}

TEST_F(WebCommandsTest, DeletingAStudentTakesTheEnrolmentOffTheServiceInTheBackground)
{
    Enrolled();
    // The function is called for a post when background work needs one, and it captures this, so
    // that work has to be over before the fixture is destroyed.
    BackgroundWebPost web([this] { return m_session.MakeBackgroundPost(); });
    m_env.prompt().QueueAnswer(Prompt::Answer::Yes);
    // The roster editor removes the student from the class and calls the given deleter for the
    // service's side. This way the editor needs no knowledge of the web session.
    EXPECT_TRUE(RosterEditor(*m_doc).DeleteStudent(
        0, WebDeletes::StudentDeleter(*m_doc, web, m_session), *m_doc->SubjectInFront()));
    // The enrolment is removed on another thread. Without this wait the query could run first and
    // still find both students.
    BackgroundWebPost::WaitForDone();
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT studentWebId FROM enrolments")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("40177")})}));
}

TEST(PasswordStoreTest, WithoutAKeyringThePasswordGoesToAnOwnerOnlyFile)
{
    // This test does not use the fixture, so it sets and clears the variable itself, again before
    // the store is made.
    qputenv("MARKLOW_NO_KEYRING", "1");
    TestEnvironment env;
    const std::unique_ptr<PasswordStore> store = PasswordStore::ForProfile(env.profile(), nullptr);
    ASSERT_TRUE(store->Write(QStringLiteral("web:a"), QStringLiteral("s3cret")));
    EXPECT_EQ(store->Read(QStringLiteral("web:a")), QStringLiteral("s3cret"));
    const QString file = env.profile().FileName() + QStringLiteral(".secrets");
    // For a file that belongs to the current user, Qt on Unix reports the owner's rights a second
    // time as the user's. Equality with these four flags means that group and others have no
    // access.
    EXPECT_EQ(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser);
    QFile profile(env.profile().FileName());
    // The profile may not have been written to disk yet. In that case there is no file that could
    // hold the password, and the check is skipped.
    if (profile.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(profile.readAll().contains("s3cret"));
    }
    store->Forget(QStringLiteral("web:a"));
    EXPECT_EQ(store->Read(QStringLiteral("web:a")), std::nullopt);
    qunsetenv("MARKLOW_NO_KEYRING");
}

} // namespace

TEST(WebSession, TheLoginPageAndTheSiteFollowTheDataAddress)
{
    struct Case {
        const char* data;
        const char* login;
        const char* site;
    };
    // The last part of the path is replaced by login.aspx and the query is dropped:
    // /grades/api?x=1 becomes /grades/login.aspx. The site is the scheme and host, with the port
    // kept when there is one, as with 8443.
    const Case cases[] = {
        {"https://web.rudodiruv.example/members/processor.ashx", "https://web.rudodiruv.example/members/login.aspx",
            "https://web.rudodiruv.example"},
        {"https://school.example:8443/grades/api?x=1", "https://school.example:8443/grades/login.aspx",
            "https://school.example:8443"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebSession::LoginPageAddress(QString::fromUtf8(c.data)), QString::fromUtf8(c.login)) << c.data;
        EXPECT_EQ(WebSession::SiteAddress(QString::fromUtf8(c.data)), QString::fromUtf8(c.site)) << c.data;
    }
}
