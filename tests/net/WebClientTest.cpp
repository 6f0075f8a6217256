// The web client against the test service over HTTPS on loopback: every operation and its
// codes, the session, and the refusals and failures that end before or without an answer.

#include "net/web/CWebPost.h"
#include "net/web/CurlLibrary.h"
#include "net/web/CurlWebTransport.h"
#include "net/web/WebCodes.h"
#include "support/PythonServer.h"
#include "support/RecordingSmtpServer.h"
#include "support/WebTestService.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds a signed-out web post and the session token the service hands back. The keepToken callback
// captures this, so a Client has to stay where it was built: a moved one would leave the callback
// writing to the old object.
struct Client {
    explicit Client(const QString& address, const QString& caFile = WebTestService::CaFile(), int timeoutMs = 10000)
    {
        CurlWebTransport::Settings settings;
        settings.address = address;
        settings.caFile = caFile;
        settings.timeoutMs = timeoutMs;
        settings.connectTimeoutMs = timeoutMs;
        settings.keepToken = [this](const QString& kept) { token = kept; };
        post = std::make_unique<CWebPost>(std::make_shared<CurlWebTransport>(settings));
        // The local settings hides the member of the same name, hence this->. The copy is kept for
        // Session(), which builds a second transport from the same address, CA file and time
        // limits.
        this->settings = settings;
    }
    // A client of the same address carrying the session token.
    std::unique_ptr<CWebPost> Session() const
    {
        // The copy still carries keepToken, so a token received by the signed-in post also lands
        // in this Client's token member.
        CurlWebTransport::Settings signedIn = settings;
        // The token is captured by value. The post made here goes on with the token it started
        // with, even after client.token is cleared or replaced.
        signedIn.token = [kept = token] { return kept; };
        return std::make_unique<CWebPost>(std::make_shared<CurlWebTransport>(signedIn));
    }

    CurlWebTransport::Settings settings;
    QString token;
    std::unique_ptr<CWebPost> post;
};

// The password holds a space and mixed case on purpose: the first test changes only the case of
// its letters to get a wrong password.
const TEACHER_TYPE kTeacher{QStringLiteral("ms.ames@school.example"), QStringLiteral("pa55 word"),
                            QStringLiteral("Ann Ames"), QString()};

TEST(WebClientTest, EveryOperationAnswersWithTheServiceCodes)
{
    WebTestService service;
    Client client(service.Address());
    CWebPost& open = *client.post;

    // The order of these calls is the test: the account is unknown, then made, then already taken,
    // then found. Each expected code depends on the rows the calls before it left in the service.
    EXPECT_EQ(open.GetTeacher(kTeacher).m_code, WebCodes::kNoTeacher);
    EXPECT_EQ(open.AddTeacher(kTeacher).m_code, WebCodes::kOk);
    EXPECT_FALSE(client.token.isEmpty());
    EXPECT_EQ(open.AddTeacher(kTeacher).m_code, WebCodes::kTeacherTaken);
    const TEACHER_RETURN_TYPE found = open.GetTeacher(kTeacher);
    EXPECT_EQ(found.m_code, WebCodes::kOk);
    EXPECT_EQ(found.m_teacher.m_name, QStringLiteral("Ann Ames"));
    TEACHER_TYPE wrong = kTeacher;
    // Differs from the stored password in letter case alone, so the service must compare passwords
    // exactly for this to be refused.
    wrong.m_password = QStringLiteral("PA55 WORD");
    EXPECT_EQ(open.ValidateTeacher(wrong).m_code, WebCodes::kWrongPassword);
    // Signing up has already filled the token. Emptying it first means that the check below can
    // pass only if ValidateTeacher delivered a token of its own.
    client.token.clear();
    EXPECT_EQ(open.ValidateTeacher(kTeacher).m_code, WebCodes::kOk);
    ASSERT_FALSE(client.token.isEmpty());

    // Without the session the class operations are refused; with it they run.
    const CLASS_TYPE cls{kTeacher.m_webId, QStringLiteral("Algebra1709640000"), QStringLiteral("Algebra 3")};
    // The post in open has no token callback, so it stays signed out although the service has just
    // issued a token. Only a post from Session() sends it.
    EXPECT_EQ(open.AddClass(cls).m_code, WebCodes::kNotSignedIn);
    const std::unique_ptr<CWebPost> web = client.Session();
    EXPECT_EQ(web->AddClass(cls).m_code, WebCodes::kOk);
    CLASS_TYPE renamed = cls;
    renamed.m_classTitle = QStringLiteral("Algebra 4");
    // The same class key with another title is not a new class. The answer carries the title the
    // service holds, Algebra 3, from which a caller can tell that an update is needed.
    const CLASS_RETURN_TYPE exists = web->AddClass(renamed);
    EXPECT_EQ(exists.m_code, WebCodes::kClassExists);
    EXPECT_EQ(exists.m_class.m_classTitle, QStringLiteral("Algebra 3"));
    EXPECT_EQ(web->UpdateClass(renamed).m_code, WebCodes::kOk);
    EXPECT_EQ(web->GetClass(cls).m_code, WebCodes::kOk);
    EXPECT_EQ(web->TeacherGetClassInfo(cls).m_code, WebCodes::kOk);
    // Reads the row straight from the service's database, since the code of UpdateClass alone
    // would not show that the new title was stored.
    EXPECT_EQ(service.Query(QStringLiteral("SELECT classTitle FROM classes")).at(0).toArray().at(0).toString(),
        QStringLiteral("Algebra 4"));

    const STUDENT_TYPE student{QStringLiteral("parent@home.example"), QStringLiteral("Bea Bell")};
    // An enrolment joins a student, by web ID and name, to a class, by the teacher's web ID and
    // the class key. Student and class both have to be on the service by now.
    const STUDENT_CLASS_TYPE enrolment{student.m_webId, student.m_name, kTeacher.m_webId, cls.m_classKey};
    EXPECT_EQ(web->AddStudent(student).m_code, WebCodes::kOk);
    EXPECT_EQ(web->AddStudent(student).m_code, WebCodes::kStudentExists);
    EXPECT_EQ(web->AddStudentClass(enrolment).m_code, WebCodes::kOk);
    EXPECT_EQ(web->AddStudentClass(enrolment).m_code, WebCodes::kAlreadyEnrolled);
    const CLASS_STUDENTS_RETURN_TYPE listed = web->GetClassStudents(cls);
    EXPECT_EQ(listed.m_code, WebCodes::kOk);
    ASSERT_EQ(listed.m_students.size(), 1u);
    EXPECT_EQ(listed.m_students[0].m_webId, student.m_webId);
    EXPECT_EQ(listed.m_students[0].m_name, student.m_name);

    // The page number is compared as a number and the é in the body has to come back unchanged,
    // which covers the text encoding in both directions.
    REPORT_TYPE report{cls.m_classKey, student.m_webId, student.m_name, kTeacher.m_webId, QStringLiteral("March 5, 2024"),
                       QStringLiteral("Term 3"), 2, QStringLiteral("Report Card"), QStringLiteral("<HTML>é</HTML>")};
    EXPECT_EQ(web->AddReport(report).m_code, WebCodes::kOk);
    const QJsonArray posted = service.Query(QStringLiteral("SELECT date, term, page, title, body FROM reports"));
    ASSERT_EQ(posted.size(), 1);
    // The parentheses around the QJsonArray keep the preprocessor from taking the commas inside
    // its braces as separators of macro arguments.
    EXPECT_EQ(posted.at(0).toArray(), (QJsonArray{QStringLiteral("March 5, 2024"), QStringLiteral("Term 3"), 2,
                                                  QStringLiteral("Report Card"), QStringLiteral("<HTML>é</HTML>")}));
    EXPECT_EQ(web->DeleteReport(report).m_code, WebCodes::kOk);
    // The same report again: the first delete removed the row, so a repeated one is told apart by
    // its own code instead of passing as done.
    EXPECT_EQ(web->DeleteReport(report).m_code, WebCodes::kNoReport);

    EXPECT_EQ(web->RememberStudentPassword(student).m_code, WebCodes::kOk);
    EXPECT_EQ(web->SendStudentLoginInformation(student, kTeacher.m_webId).m_code, WebCodes::kOk);
    EXPECT_EQ(open.RememberTeacherPassword(kTeacher).m_code, WebCodes::kOk);
    // The three calls leave three rows of mail in this order, one to the student and two to the
    // teacher.
    EXPECT_EQ(service.Query(QStringLiteral("SELECT address FROM mail")),
        (QJsonArray{QJsonArray{student.m_webId}, QJsonArray{kTeacher.m_webId}, QJsonArray{kTeacher.m_webId}}));

    EXPECT_EQ(web->DeleteStudentClass(enrolment).m_code, WebCodes::kOk);
    // Enrolling again gives kOk and not kAlreadyEnrolled, which shows that the delete before it
    // really removed the enrolment. The class is then deleted with a student still in it.
    EXPECT_EQ(web->AddStudentClass(enrolment).m_code, WebCodes::kOk);
    EXPECT_EQ(web->DeleteClass(cls).m_code, WebCodes::kOk);
    EXPECT_EQ(web->GetClass(cls).m_code, WebCodes::kNoClass);

    // The first field names the account as it stands, the second holds what it becomes. Here the
    // web ID changes, and the empty password is accepted.
    TEACHER_UPDATE_TYPE update{kTeacher.m_webId, kTeacher};
    update.m_teacher.m_webId = QStringLiteral("ann.ames@school.example");
    update.m_teacher.m_password.clear();
    EXPECT_EQ(web->UpdateTeacher(update).m_code, WebCodes::kOk);
    EXPECT_EQ(open.GetTeacher(kTeacher).m_code, WebCodes::kNoTeacher);
    // The session made under the old address still works after the change: it deletes the account
    // by its new web ID.
    EXPECT_EQ(web->DeleteTeacher(update.m_teacher).m_code, WebCodes::kOk);
    EXPECT_EQ(open.GetTeacher(update.m_teacher).m_code, WebCodes::kNoTeacher);
}

TEST(WebClientTest, ThePasswordGoesOutWithTheSignInOperationsOnly)
{
    WebTestService service;
    Client client(service.Address());
    // The results are ignored because only the requests recorded by the service matter.
    // ValidateTeacher has to come before Session(), which copies the token present at that moment.
    client.post->AddTeacher(kTeacher);
    client.post->GetTeacher(kTeacher);
    client.post->ValidateTeacher(kTeacher);
    client.Session()->DeleteTeacher(kTeacher);
    client.post->RememberTeacherPassword(kTeacher);
    // Searches the recorded fields for the quoted field name, so a request that carried an empty
    // password would be found as well.
    const QJsonArray withPassword
        = service.Query(QStringLiteral("SELECT op FROM requests WHERE fields LIKE '%\"password\"%'"));
    EXPECT_EQ(withPassword, (QJsonArray{QJsonArray{QStringLiteral("AddTeacher")},
                                        QJsonArray{QStringLiteral("ValidateTeacher")}}));
}

TEST(WebClientTest, AnUntrustedServiceOrAnHttpAddressIsRefusedBeforeAnythingIsSent)
{
    WebTestService untrusted({.untrusted = true});
    // The temporary Client lives until the end of the full expression, which is long enough
    // because the call returns its answer directly.
    const TEACHER_RETURN_TYPE refused = Client(untrusted.Address()).post->ValidateTeacher(kTeacher);
    EXPECT_EQ(refused.m_code, WebCodes::kCertificateRefused);
    EXPECT_TRUE(refused.m_message.contains(QStringLiteral("certificate"))) << refused.m_message.toStdString();
    // The system's store does not trust the test CA either.
    EXPECT_EQ(Client(untrusted.Address(), QString()).post->ValidateTeacher(kTeacher).m_code,
        WebCodes::kCertificateRefused);
    // Two sign-ins were tried and no request arrived, so the password did not leave the client in
    // either.
    EXPECT_EQ(untrusted.RequestCount(), 0);

    WebTestService service;
    // This is the address of a running service with only the scheme changed. The zero request
    // count below therefore comes from the client's refusal and not from a missing peer.
    QString http = service.Address();
    http.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    for (const QString& address : {http, QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("127.0.0.1"), QString()}) {
        const TEACHER_RETURN_TYPE answer = Client(address).post->ValidateTeacher(kTeacher);
        EXPECT_EQ(answer.m_code, WebCodes::kNotHttps) << address.toStdString();
    }
    EXPECT_EQ(service.RequestCount(), 0);
}

TEST(WebClientTest, AFailingDroppingOrSlowServiceEndsWithAMessage)
{
    struct Case {
        WebTestService::Fault fault;
        std::int32_t code;
    };
    for (const Case& c : {Case{WebTestService::Fault::Fail, WebCodes::kNotTheService},
                          Case{WebTestService::Fault::Drop, WebCodes::kConnectionDropped},
                          Case{WebTestService::Fault::Slow, WebCodes::kTimedOut}}) {
        // The delay of 20 seconds is far above the client's limit of 1500 ms. An answer within the
        // 10 seconds checked below shows that the client stopped waiting by itself.
        WebTestService service({.fault = c.fault, .delaySeconds = 20});
        QElapsedTimer timer;
        timer.start();
        const STATUS_TYPE answer = Client(service.Address(), WebTestService::CaFile(), 1500).post->GetClass({});
        EXPECT_EQ(answer.m_code, c.code);
        EXPECT_FALSE(answer.m_message.isEmpty());
        EXPECT_LT(timer.elapsed(), 10000);
    }
    // Nothing listens on the port of a service that has ended.
    auto gone = std::make_unique<WebTestService>();
    // The address has to be read before reset(), which ends the service and frees its port.
    const QString address = gone->Address();
    gone.reset();
    const STATUS_TYPE closed = Client(address).post->GetClass({});
    EXPECT_EQ(closed.m_code, WebCodes::kNoConnection);
    EXPECT_TRUE(closed.m_message.contains(QStringLiteral("127.0.0.1"))) << closed.m_message.toStdString();
}

TEST(WebClientTest, ThePeerThatDripsEndsAtTheTimeOut)
{
    // The peer keeps sending a little at a time, so a limit restarted by each received byte would
    // not run out. The limit must cover the whole request, both while the connection is being
    // secured and while the answer arrives.
    for (const char* mode : {"handshake", "record"}) {
        // The text is a complete answer whose length of 2 matches its body {}. Given enough time
        // it would be valid HTTP, so only the time limit explains the failure.
        const PythonServer drip({RecordingSmtpServer::DataPath(QStringLiteral("../net/drip_server.py")),
                                    QStringLiteral("--cert"), RecordingSmtpServer::DataPath(QStringLiteral("net/server.pem")),
                                    QStringLiteral("--key"), RecordingSmtpServer::DataPath(QStringLiteral("net/server.key")),
                                    QStringLiteral("--mode"), QLatin1String(mode), QStringLiteral("--text"),
                                    QStringLiteral("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")},
            "the dripping peer");
        QElapsedTimer timer;
        timer.start();
        const QString address = QStringLiteral("https://127.0.0.1:%1/members/processor.ashx").arg(drip.Port());
        const STATUS_TYPE answer = Client(address, RecordingSmtpServer::CaFile(), 3000).post->GetClass({});
        EXPECT_EQ(answer.m_code, WebCodes::kTimedOut) << mode << answer.m_message.toStdString();
        // Three times the limit of 3000 ms leaves room for a slow machine and still catches a
        // client that waits for the peer to finish.
        EXPECT_LT(timer.elapsed(), 9000) << mode;
    }
}

// A run over the class makes one connection, not one per request.
TEST(WebClientTest, TheRequestsOfOneTransportShareOneConnection)
{
    WebTestService service;
    Client client(service.Address());
    // One CWebPost, and so one transport, is used for the five requests. A client that connected
    // anew for each would leave five rows in connections.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(client.post->GetTeacher(kTeacher).m_code, WebCodes::kNoTeacher);
    EXPECT_EQ(service.Query(QStringLiteral("SELECT count(*) FROM connections")).at(0).toArray().at(0).toInt(), 1);
}

// A session token goes into a header line of every later request: one with anything but
// the token grammar, or longer than 4 KB, is refused and never kept.
TEST(WebClientTest, ASessionTokenOutsideTheBearerGrammarIsRefused)
{
    // The equals sign is padding: it may stand only at the end and after at least one other
    // character. So abc== and x= pass, while = and a=b below do not.
    for (const char* token : {"abc", "A-Z.0_9~+/", "abc==", "x="})
        EXPECT_TRUE(CurlWebTransport::IsBearerToken(QLatin1String(token))) << token;
    // A line break inside the token would end the header line and start another one, as the
    // X-Injected sample shows. The conversion from UTF-8 makes the last letter of café a single
    // non-ASCII character.
    for (const char* token : {"", "=", "a b", "a\r\nX-Injected: yes", "a=b", "caf\xc3\xa9", "a,b", "\"a\""})
        EXPECT_FALSE(CurlWebTransport::IsBearerToken(QString::fromUtf8(token))) << token;
    // The limit is inclusive: 4096 characters pass and 4097 do not.
    EXPECT_TRUE(CurlWebTransport::IsBearerToken(QString(4096, QLatin1Char('a'))));
    EXPECT_FALSE(CurlWebTransport::IsBearerToken(QString(4097, QLatin1Char('a'))));
    EXPECT_FALSE(CurlWebTransport::IsBearerToken(QString(1 << 20, QLatin1Char('a'))));

    // The same rule applied to a token that arrives from the service: the whole sign-up is
    // reported as failed, and keepToken is not called, so the client's token stays empty.
    for (const WebTestService::Fault fault : {WebTestService::Fault::BadToken, WebTestService::Fault::LongToken}) {
        WebTestService service({.fault = fault});
        Client client(service.Address());
        const TEACHER_RETURN_TYPE answer = client.post->AddTeacher(kTeacher);
        EXPECT_EQ(answer.m_code, WebCodes::kNotTheService) << int(fault);
        EXPECT_TRUE(answer.m_message.contains(QStringLiteral("bad session token"))) << answer.m_message.toStdString();
        EXPECT_TRUE(client.token.isEmpty()) << int(fault);
    }
}

// The web library is loaded when first asked for, with every function the transport calls;
// a library that cannot be loaded is named in the reason, and nothing is half loaded.
TEST(WebClientTest, TheWebLibraryIsLoadedWholeOrNotAtAll)
{
    QString reason;
    const CurlLibrary* shared = CurlLibrary::Shared(&reason);
    ASSERT_NE(shared, nullptr) << reason.toStdString();
    // A second call returns the same pointer, so callers share one loaded library.
    EXPECT_EQ(CurlLibrary::Shared(&reason), shared);
    // The casts give function pointers of different signatures one common type, so that they fit
    // in a single list.
    for (const void* function : {reinterpret_cast<const void*>(shared->easyInit),
                                 reinterpret_cast<const void*>(shared->easySetopt),
                                 reinterpret_cast<const void*>(shared->slistFreeAll)})
        EXPECT_NE(function, nullptr);

    EXPECT_EQ(CurlLibrary::Load(QStringLiteral("marklow-no-such-library"), 4, &reason), nullptr);
    EXPECT_TRUE(reason.contains(QStringLiteral("marklow-no-such-library"))) << reason.toStdString();
    // A library that loads but is not the web library lacks its functions.
    EXPECT_EQ(CurlLibrary::Load(QStringLiteral("z"), 1, &reason), nullptr);
    // Naming the missing function lets a reader tell a wrong library from one that could not be
    // found, where the reason names the library instead.
    EXPECT_TRUE(reason.contains(QStringLiteral("curl_global_init"))) << reason.toStdString();
}

TEST(WebClientTest, WithoutATransportEveryOperationSaysSo)
{
    // A default-constructed post has no transport to call. It answers with a code of its own
    // instead of using a null pointer.
    EXPECT_EQ(CWebPost().GetTeacher(kTeacher).m_code, WebCodes::kNoClient);
}

} // namespace
