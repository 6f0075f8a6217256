// `marklow-tool web` of this build against the test service.

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "support/ClassBuilder.h"
#include "support/WebTestService.h"
#include "tools/MarklowToolFixture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The rows of a query's answer. A braced list holding one array would be taken, by some
// compilers, for a copy of that array rather than a list of one row.
QJsonArray Rows(std::initializer_list<QJsonArray> rows)
{
    QJsonArray all;
    for (const QJsonArray& row : rows)
        all.append(row);
    return all;
}

class WebToolTest : public MarklowToolTest
{
protected:
    Run Web(const QString& op, const QStringList& more = {}) { return Tool(QStringList{QStringLiteral("web"), op} + Account() + more); }
    Run Upload(const QString& kind, const QStringList& more = {})
    {
        return Tool(QStringList{QStringLiteral("web"), QStringLiteral("upload"), kind} + Account() + more);
    }
    // The class file and the teacher's account on the service.
    QStringList Account() { return Account(service); }
    QStringList Account(const WebTestService& on) { return Account(on, ClassFile()); }
    QStringList Account(const WebTestService& on, const QString& classFile)
    {
        return QStringList{classFile, QStringLiteral("--address"), on.Address(), QStringLiteral("--ca"),
                           WebTestService::CaFile(), QStringLiteral("--email"), QStringLiteral("ms.ames@school.example"),
                           QStringLiteral("--password-file"), WriteTestFile(QStringLiteral("password"), "Pa55 word\n"),
                           QStringLiteral("--term"), QStringLiteral("Term 3")};
    }
    // `web` with the command's words (OP, or upload KIND) then its options, on the class file
    // and the account at the service.
    Run WebOn(const WebTestService& on, const QString& classFile, const QStringList& command, const QStringList& more = {})
    {
        const qsizetype words = command.front() == QLatin1String("upload") ? 2 : 1;
        return Tool(QStringList{QStringLiteral("web")} + command.mid(0, words) + Account(on, classFile) + command.mid(words)
            + more);
    }
    QString ClassFile()
    {
        const QString path = Path(QStringLiteral("algebra.mkb"));
        if (QFile::exists(path))
            return path;
        auto doc = ClassBuilder().Students(3).Build();
        doc->m_info.className = QStringLiteral("Algebra");
        doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
        doc->m_students[1]->m_email = QStringLiteral("cole@home.example");
        doc->m_students[2]->m_email.clear();
        doc->m_students[2]->m_idNumber.clear();
        EXPECT_TRUE(doc->DoSave(path));
        return path;
    }
    int Count(const char* table) const { return Count(service, table); }
    static int Count(const WebTestService& on, const QString& table)
    {
        return on.Query(QStringLiteral("SELECT count(*) FROM %1").arg(table)).at(0).toArray().at(0).toInt();
    }
    // A class of `students` students, each with a parent address of its own, saved as the class file.
    void SaveClass(int students)
    {
        auto doc = ClassBuilder().Students(students).Build();
        doc->m_info.className = QStringLiteral("Algebra");
        for (int row = 0; row < students; ++row)
            doc->m_students[std::size_t(row)]->m_email = QStringLiteral("parent%1@home.example").arg(row);
        ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("algebra.mkb"))));
    }
    // A copy of the class file, as Save As or a file copy makes it (the same web class key),
    // its students replaced by `students` others.
    QString CopyWithOtherStudents(int students)
    {
        CGDoc doc{AppState::Global()};
        EXPECT_TRUE(doc.OnOpenDocument(ClassFile()));
        auto others = ClassBuilder().Students(students).Build();
        doc.m_students.clear();
        for (int row = 0; row < students; ++row) {
            doc.m_students.push_back(std::move(others->m_students[std::size_t(row)]));
            doc.m_students.back()->m_name = QStringLiteral("Other%1, Kim").arg(QChar(u'A' + row));
            doc.m_students.back()->m_email = QStringLiteral("kin%1@other.example").arg(row);
        }
        const QString copy = Path(QStringLiteral("copy.mkb"));
        EXPECT_TRUE(doc.DoSave(copy));
        return copy;
    }
    // Every page of the service, every field, in one order.
    QJsonArray Pages(const WebTestService& on) const
    {
        return on.Query(QStringLiteral("SELECT * FROM reports ORDER BY classKey, studentWebId, studentName, title"));
    }
    QJsonArray PagesOf(const WebTestService& on, const QString& webIdLike) const
    {
        return on.Query(QStringLiteral("SELECT * FROM reports WHERE studentWebId LIKE '%1' "
                                       "ORDER BY classKey, studentWebId, studentName, title").arg(webIdLike));
    }

    WebTestService service;
};

TEST_F(WebToolTest, SignsUpEnrolsTheClassAndDeletes)
{
    const Run none = Web(QStringLiteral("sign-in"));
    EXPECT_EQ(none.exitCode, 3) << none.err.constData();
    EXPECT_EQ(Count("teachers"), 0);

    const Run enrol = Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")});
    ASSERT_EQ(enrol.exitCode, 0) << enrol.err.constData();
    EXPECT_EQ(Count("enrolments"), 2);
    // The class kept its web key: a second run finds the same class.
    EXPECT_EQ(Web(QStringLiteral("enrol")).exitCode, 0);
    EXPECT_EQ(Count("classes"), 1);

    // No report card to delete: refused, and the command did not do what it was asked.
    const Run deleted = Web(QStringLiteral("delete-report-cards"), {QStringLiteral("--uncheck"), QStringLiteral("2")});
    EXPECT_EQ(deleted.exitCode, 1) << deleted.err.constData();
    EXPECT_TRUE(deleted.out.startsWith("refused\t")) << deleted.out.constData();
    EXPECT_TRUE(deleted.out.contains("skipped\t")) << deleted.out.constData();

    EXPECT_EQ(Web(QStringLiteral("delete-student"), {QStringLiteral("--row"), QStringLiteral("1")}).exitCode, 0);
    EXPECT_EQ(Count("enrolments"), 1);
    EXPECT_EQ(Web(QStringLiteral("delete-teacher")).exitCode, 0);
    EXPECT_EQ(Count("teachers"), 0);
}

TEST_F(WebToolTest, AnHttpAddressStopsBeforeAnythingIsSent)
{
    QString http = service.Address();
    const Run run = Web(QStringLiteral("sign-in"),
        {QStringLiteral("--address"), http.replace(QStringLiteral("https:"), QStringLiteral("http:"))});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("not an https:// address")) << run.err.constData();
    EXPECT_EQ(service.RequestCount(), 0);
    EXPECT_EQ(Web(QStringLiteral("no-such-op")).exitCode, 2);
}

// After the sign-in the service answers with something that is not a reply, nothing in time,
// or nothing at all: an upload or a delete that did not do all it was asked fails, and its
// list names the student refused or, when no answer came, unanswered.
TEST_F(WebToolTest, AServiceThatStopsAnsweringAfterTheSignInFailsTheCommand)
{
    const QString message = WriteTestFile(QStringLiteral("message.txt"), "No class Monday.\n");
    for (const WebTestService::Fault fault :
        {WebTestService::Fault::Fail, WebTestService::Fault::Slow, WebTestService::Fault::Drop}) {
        QFile::remove(ClassFile());
        const WebTestService failing({.fault = fault, .delaySeconds = 5,
            .faultOps = {QStringLiteral("AddReport"), QStringLiteral("DeleteReport")}});
        const auto on = [&](const QStringList& command, const QStringList& more) {
            return Tool(QStringList{QStringLiteral("web")} + command + Account(failing) + more
                + QStringList{QStringLiteral("--timeout-ms"), QStringLiteral("1500")});
        };
        ASSERT_EQ(on({QStringLiteral("enrol")}, {QStringLiteral("--sign-up")}).exitCode, 0) << int(fault);
        const Run posted = on({QStringLiteral("upload"), QStringLiteral("message")},
            {QStringLiteral("--students"), QStringLiteral("1,2"), QStringLiteral("--message-file"), message});
        // A service that answered refused; one that did not may have acted.
        const char* first = fault == WebTestService::Fault::Fail ? "refused\t" : "unanswered\t";
        EXPECT_EQ(posted.exitCode, 1) << int(fault) << posted.err.constData();
        EXPECT_TRUE(posted.out.startsWith(first)) << posted.out.constData();
        // The second student was not tried, the third not chosen.
        EXPECT_EQ(posted.out.count("skipped\t"), 2) << posted.out.constData();
        const Run deleted = on({QStringLiteral("delete-report-cards")}, {});
        EXPECT_EQ(deleted.exitCode, 1) << int(fault) << deleted.err.constData();
        EXPECT_TRUE(deleted.out.startsWith(first)) << deleted.out.constData();
        EXPECT_TRUE(deleted.out.contains("skipped\t")) << deleted.out.constData();
    }
}

TEST_F(WebToolTest, ABadSessionTokenStopsTheSignIn)
{
    const WebTestService badToken({.fault = WebTestService::Fault::BadToken});
    const Run run = Tool(QStringList{QStringLiteral("web"), QStringLiteral("enrol")} + Account(badToken)
        + QStringList{QStringLiteral("--sign-up")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("bad session token")) << run.err.constData();
}

TEST_F(WebToolTest, UploadsAMessageToTheStudentsChosen)
{
    ASSERT_EQ(Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const QString message = WriteTestFile(QStringLiteral("message.txt"), "No class Monday.\nEnjoy the break.\n");
    const Run posted = Upload(QStringLiteral("message"),
        {QStringLiteral("--students"), QStringLiteral("1,3"), QStringLiteral("--page"), QStringLiteral("1"),
            QStringLiteral("--message-file"), message});
    ASSERT_EQ(posted.exitCode, 0) << posted.err.constData();
    // Row 1 posted, row 2 not chosen, row 3 chosen without a web ID and left out.
    const QList<QByteArray> lines = posted.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3) << posted.out.constData();
    EXPECT_TRUE(lines[0].startsWith("posted\t")) << posted.out.constData();
    EXPECT_TRUE(lines[1].startsWith("skipped\t"));
    EXPECT_TRUE(lines[2].startsWith("skipped\t"));
    EXPECT_EQ(service.Query(QStringLiteral("SELECT studentWebId, title, page, body FROM reports")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("bell@home.example"), QStringLiteral("Message - Assignments"), 0,
            QStringLiteral("<HTML><BODY>\nNo class Monday.<P>\nEnjoy the break.\n</BODY></HTML>"
                           "<HTML><BODY>\n<P>\n</BODY></HTML><HTML><BODY>\n\n</BODY></HTML>")})}));

    // A kind that is none of the uploads (one the program prints, posted by no upload), or a
    // row the class does not have.
    EXPECT_EQ(Upload(QStringLiteral("no-such-kind")).exitCode, 2);
    EXPECT_EQ(Upload(QStringLiteral("letter")).exitCode, 2);
    EXPECT_EQ(Upload(QStringLiteral("message"),
                  {QStringLiteral("--students"), QStringLiteral("9"), QStringLiteral("--message-file"), message})
                  .exitCode,
        2);
    // A message needs its text; no other upload takes one.
    EXPECT_EQ(Upload(QStringLiteral("message")).exitCode, 2);
    EXPECT_EQ(Upload(QStringLiteral("missing"), {QStringLiteral("--message-file"), message}).exitCode, 2);
    // Items of the assignment information beyond the seven there are.
    EXPECT_EQ(Upload(QStringLiteral("assignment-info"), {QStringLiteral("--items"), QStringLiteral("128")}).exitCode, 2);
}

TEST_F(WebToolTest, MissingAssignmentPagesListTheSubjectsNamedAndTheClassKeepsTheChoice)
{
    {
        auto doc = ClassBuilder().Students(1).Build();
        doc->m_subjects[0]->m_name = QStringLiteral("Algebra");
        auto other = ClassBuilder().Students(1).Build();
        other->m_subjects.front()->m_name = QStringLiteral("Geometry");
        doc->m_subjects.push_back(std::move(other->m_subjects.front()));
        doc->m_subjects.back()->SetDocument(doc.get());
        doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
        ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("algebra.mkb"))));
    }
    const Run posted = Upload(QStringLiteral("missing"), {QStringLiteral("--sign-up"), QStringLiteral("--subject"), QStringLiteral("Geometry")});
    ASSERT_EQ(posted.exitCode, 0) << posted.err.constData();
    const QJsonArray stored = service.Query(QStringLiteral("SELECT body FROM reports WHERE title = 'Missing Assignment Report'"));
    ASSERT_EQ(stored.size(), 1);
    const QString body = stored.at(0).toArray().at(0).toString();
    EXPECT_TRUE(body.contains(QStringLiteral("Geometry"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("Algebra"))) << body.toStdString();
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(Path(QStringLiteral("algebra.mkb"))));
    EXPECT_EQ(reopened.m_subjects[0]->m_selectedForReports, 0);
    EXPECT_EQ(reopened.m_subjects[1]->m_selectedForReports, 1);

    // The second button of Delete Web Report takes the page off, once for both subjects.
    const Run deleted = Web(QStringLiteral("delete-subject-reports"), {QStringLiteral("--kind"), QStringLiteral("1")});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err.constData();
    EXPECT_EQ(deleted.out.count("deleted\t"), 1) << deleted.out.constData();
    EXPECT_EQ(Count("reports"), 0);
}

// Update Teacher Web Information signs in again with the password given and moves the
// account; when it cannot, the run fails and says so.
TEST_F(WebToolTest, UpdateTeacherMovesTheAccountOrFailsSayingWhy)
{
    ASSERT_EQ(Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const QStringList move = {QStringLiteral("--new-email"), QStringLiteral("ann.ames@school.example"),
                              QStringLiteral("--new-password-file"), WriteTestFile(QStringLiteral("new"), "new one\n")};
    const Run moved = Web(QStringLiteral("update-teacher"), move);
    EXPECT_EQ(moved.exitCode, 0) << moved.err.constData();
    EXPECT_EQ(service.Query(QStringLiteral("SELECT webId FROM teachers")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("ann.ames@school.example")})}));

    // The old address and password no longer sign in: nothing changes, and the run says so.
    const Run refused = Web(QStringLiteral("update-teacher"), move);
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains("not changed")) << refused.err.constData();
    EXPECT_EQ(Count("teachers"), 1);
    EXPECT_EQ(service.Query(QStringLiteral("SELECT webId FROM teachers")),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("ann.ames@school.example")})}));
}

// A service that will not make the class, or will not enrol anyone: enrol and upload fail,
// every student listed as not done, the service's message on stderr.
TEST_F(WebToolTest, AServiceThatRefusesTheClassOrTheEnrolmentsFailsTheCommand)
{
    for (const char* refusedOp : {"AddClass", "AddStudentClass"}) {
        QFile::remove(ClassFile());
        const WebTestService refusing({.fault = WebTestService::Fault::Refuse, .faultOps = {QLatin1String(refusedOp)}});
        const auto on = [&](const QStringList& command, const QStringList& more = {}) {
            return Tool(QStringList{QStringLiteral("web")} + command + Account(refusing) + more);
        };
        const Run enrol = on({QStringLiteral("enrol")}, {QStringLiteral("--sign-up")});
        EXPECT_EQ(enrol.exitCode, 1) << refusedOp << enrol.err.constData();
        EXPECT_EQ(enrol.out.count("refused\t"), 2) << refusedOp << enrol.out.constData();
        EXPECT_EQ(enrol.out.count("skipped\t"), 1) << refusedOp << enrol.out.constData();
        EXPECT_TRUE(enrol.err.contains("out of order")) << refusedOp << enrol.err.constData();
        EXPECT_EQ(Count(refusing, QStringLiteral("enrolments")), 0);

        const Run posted = on({QStringLiteral("upload"), QStringLiteral("student")});
        EXPECT_EQ(posted.exitCode, 1) << refusedOp << posted.err.constData();
        EXPECT_EQ(posted.out.count("refused\t"), 2) << refusedOp << posted.out.constData();
        EXPECT_FALSE(posted.out.contains("posted\t")) << refusedOp << posted.out.constData();
        EXPECT_EQ(Count(refusing, QStringLiteral("reports")), 0);
    }
}

// Brothers and sisters share their parent's address as their web ID: each keeps a page of
// their own, and deleting one child's page leaves the other's.
TEST_F(WebToolTest, StudentsSharingAParentAddressKeepAPageEach)
{
    auto doc = ClassBuilder().Students(2).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    for (const std::unique_ptr<CGBStudentRecord>& student : doc->m_students)
        student->m_email = QStringLiteral("parents@home.example");
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("algebra.mkb"))));

    const Run posted = Upload(QStringLiteral("student"), {QStringLiteral("--sign-up")});
    ASSERT_EQ(posted.exitCode, 0) << posted.err.constData();
    EXPECT_EQ(posted.out.count("posted\t"), 2) << posted.out.constData();
    const QString pages = QStringLiteral("SELECT studentName FROM reports WHERE studentWebId = 'parents@home.example' "
                                         "AND title = 'Student Report' ORDER BY 1");
    const QJsonArray both = service.Query(pages);
    ASSERT_EQ(both.size(), 2) << QJsonDocument(both).toJson().constData();
    EXPECT_NE(both.at(0), both.at(1));

    const Run deleted = Web(QStringLiteral("delete-student-reports"), {QStringLiteral("--uncheck"), QStringLiteral("2")});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err.constData();
    EXPECT_EQ(service.Query(pages).size(), 1);
}

// An upload is one command over one connection: the sign-in, the class check, every
// student's enrolment and every post. The requests are those of the command as before.
TEST_F(WebToolTest, AnUploadOfTwentyStudentsKeepsToOneConnection)
{
    SaveClass(20);
    const Run posted = Upload(QStringLiteral("student"), {QStringLiteral("--sign-up")});
    ASSERT_EQ(posted.exitCode, 0) << posted.err.constData();
    EXPECT_EQ(posted.out.count("posted\t"), 20);
    EXPECT_LE(Count("connections"), 3);
    const auto requests = [this](const char* op) {
        return service.Query(QStringLiteral("SELECT count(*) FROM requests WHERE op = '%1'").arg(QLatin1String(op)))
            .at(0).toArray().at(0).toInt();
    };
    EXPECT_EQ(requests("AddClass"), 2);
    EXPECT_EQ(requests("AddStudent"), 20);
    EXPECT_EQ(requests("AddStudentClass"), 20);
    EXPECT_EQ(requests("TeacherGetClassInfo"), 1);
    EXPECT_EQ(requests("AddReport"), 20);
}

// The connection ends after the service acted on a request and before its answer came back;
// libcurl sends the request again on a new connection. The service answers it with its first
// answer, and the command reports what the service did, once.
TEST_F(WebToolTest, ARequestWhoseAnswerWasLostIsActedOnOnceAndReportedAsDone)
{
    const QString newPassword = WriteTestFile(QStringLiteral("new"), "new one\n");
    struct Case {
        const char* lost;    // the operations whose answers the connection loses
        QStringList command; // the command, run after an enrolment or an upload
        bool upload;         // the command runs after an upload of the student reports
        const char* stored;  // what the service keeps afterwards
        QJsonArray expected;
    };
    const Case cases[] = {
        {"AddTeacher", {QStringLiteral("enrol"), QStringLiteral("--sign-up")}, false,
            "SELECT webId FROM teachers", Rows({QJsonArray{QStringLiteral("ms.ames@school.example")}})},
        {"UpdateTeacher",
            {QStringLiteral("update-teacher"), QStringLiteral("--new-email"), QStringLiteral("ann.ames@school.example"),
                QStringLiteral("--new-password-file"), newPassword},
            false, "SELECT webId FROM teachers", Rows({QJsonArray{QStringLiteral("ann.ames@school.example")}})},
        {"DeleteClass", {QStringLiteral("delete-class")}, false, "SELECT count(*) FROM classes", Rows({QJsonArray{0}})},
        {"DeleteReport", {QStringLiteral("delete-student-reports")}, true, "SELECT count(*) FROM reports",
            Rows({QJsonArray{0}})},
        {"RememberStudentPassword,SendStudentLoginInformation",
            {QStringLiteral("student-password"), QStringLiteral("--row"), QStringLiteral("1")}, false,
            "SELECT address FROM mail ORDER BY 1",
            Rows({QJsonArray{QStringLiteral("bell@home.example")}, QJsonArray{QStringLiteral("ms.ames@school.example")}})},
    };
    for (const Case& c : cases) {
        QFile::remove(ClassFile());
        const WebTestService losing(
            {.fault = WebTestService::Fault::LoseAnswer, .faultOps = QString::fromLatin1(c.lost).split(QLatin1Char(','))});
        const auto on = [&](const QStringList& command) {
            return Tool(QStringList{QStringLiteral("web")} + command + Account(losing));
        };
        if (c.command.front() != QLatin1String("enrol")) {
            const QStringList before = c.upload
                ? QStringList{QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")}
                : QStringList{QStringLiteral("enrol"), QStringLiteral("--sign-up")};
            ASSERT_EQ(on(before).exitCode, 0) << c.lost;
        }
        const Run run = on(c.command);
        EXPECT_EQ(run.exitCode, 0) << c.lost << run.err.constData() << run.out.constData();
        EXPECT_FALSE(run.err.contains("already exists")) << c.lost << run.err.constData();
        EXPECT_FALSE(run.out.contains("refused")) << c.lost << run.out.constData();
        EXPECT_EQ(losing.Query(QString::fromLatin1(c.stored)), c.expected) << c.lost;
    }
}

// After the account moved, the next run signs in with the address the profile now keeps.
TEST_F(WebToolTest, TheNextRunSignsInWithTheAddressTheAccountMovedTo)
{
    ASSERT_EQ(Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const QString newPassword = WriteTestFile(QStringLiteral("new"), "new one\n");
    ASSERT_EQ(Web(QStringLiteral("update-teacher"),
                  {QStringLiteral("--new-email"), QStringLiteral("ann.ames@school.example"),
                      QStringLiteral("--new-password-file"), newPassword})
                  .exitCode,
        0);
    const Run signedIn = Tool({QStringLiteral("web"), QStringLiteral("sign-in"), ClassFile(), QStringLiteral("--address"),
        service.Address(), QStringLiteral("--ca"), WebTestService::CaFile(), QStringLiteral("--password-file"),
        newPassword});
    EXPECT_EQ(signedIn.exitCode, 0) << signedIn.err.constData();
}

// A student renamed is another student to the service: the page under the old name is listed
// and kept, and goes (with no other page) when the teacher says so.
TEST_F(WebToolTest, ARenamedStudentsOldPageGoesWhenTheTeacherSaysSo)
{
    ASSERT_EQ(Upload(QStringLiteral("student"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const auto rename = [this](const QString& name) {
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(ClassFile()));
        doc.m_students[0]->m_name = name;
        ASSERT_TRUE(doc.DoSave(ClassFile()));
    };
    const QString bells = QStringLiteral("SELECT studentName FROM reports WHERE studentWebId = 'bell@home.example'");
    const QString firstName = service.Query(bells).at(0).toArray().at(0).toString();
    rename(QStringLiteral("Brown-Smith, Ines"));
    const Run posted = Upload(QStringLiteral("student"));
    ASSERT_EQ(posted.exitCode, 0) << posted.err.constData();
    EXPECT_TRUE(posted.out.contains(QStringLiteral("kept\t%1 (bell@home.example)").arg(firstName).toUtf8()))
        << posted.out.constData();
    EXPECT_EQ(service.Query(bells).size(), 2);
    const Run removed = Upload(QStringLiteral("student"), {QStringLiteral("--remove-others")});
    ASSERT_EQ(removed.exitCode, 0) << removed.err.constData();
    EXPECT_EQ(service.Query(bells), Rows({QJsonArray{QStringLiteral("Ines Brown-Smith")}}));
    EXPECT_EQ(Count("reports"), 2);

    // Renamed again and nothing posted since: the delete, told to, leaves no page of the student.
    rename(QStringLiteral("Smith, Ines"));
    Web(QStringLiteral("delete-student-reports"), {QStringLiteral("--remove-others")});
    EXPECT_EQ(service.Query(bells), QJsonArray());
}

TEST_F(WebToolTest, OfTwoStudentsOfOneNameAndWebIdTheSecondIsRefused)
{
    auto doc = ClassBuilder().Students(2).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    for (const std::unique_ptr<CGBStudentRecord>& student : doc->m_students) {
        student->m_name = QStringLiteral("Brown, Ines");
        student->m_email = QStringLiteral("parents@home.example");
    }
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("algebra.mkb"))));

    const Run posted = Upload(QStringLiteral("student"), {QStringLiteral("--sign-up")});
    EXPECT_EQ(posted.exitCode, 1) << posted.err.constData();
    EXPECT_EQ(posted.out.count("posted\t"), 1) << posted.out.constData();
    EXPECT_EQ(posted.out.count("refused\t"), 1) << posted.out.constData();
    EXPECT_TRUE(posted.err.contains("same name and web ID")) << posted.err.constData();
    EXPECT_EQ(Count("reports"), 1);

    // The page kept is the first student's: only that student's delete takes it.
    const Run second = Web(QStringLiteral("delete-student-reports"), {QStringLiteral("--uncheck"), QStringLiteral("1")});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(Count("reports"), 1);
    const Run first = Web(QStringLiteral("delete-student-reports"), {QStringLiteral("--uncheck"), QStringLiteral("2")});
    EXPECT_EQ(first.exitCode, 0) << first.err.constData();
    EXPECT_EQ(Count("reports"), 0);
}

// A command that fails says why on stderr: a page the service did not have to delete, a
// class-information request that got no answer in time.
TEST_F(WebToolTest, ACommandThatFailsSaysWhy)
{
    ASSERT_EQ(Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const Run deleted = Web(QStringLiteral("delete-student-reports"));
    EXPECT_EQ(deleted.exitCode, 1);
    EXPECT_TRUE(deleted.err.contains("No such page.")) << deleted.err.constData();

    const WebTestService slow(
        {.fault = WebTestService::Fault::Slow, .delaySeconds = 3, .faultOps = {QStringLiteral("TeacherGetClassInfo")}});
    const Run enrol = Tool(QStringList{QStringLiteral("web"), QStringLiteral("enrol")} + Account(slow)
        + QStringList{QStringLiteral("--sign-up"), QStringLiteral("--timeout-ms"), QStringLiteral("1500")});
    EXPECT_EQ(enrol.exitCode, 1);
    EXPECT_TRUE(enrol.err.contains("did not answer in time")) << enrol.err.constData();
}

// A class file made from another (here a copy, its students replaced) shares its web class
// key. Whether the copy is offered a web class of its own (and takes it) or stays in the
// other's, none of its commands takes off a page of the first class's students, byte for byte.
TEST_F(WebToolTest, TwoClassFilesOnOneWebClassLeaveEachOthersPages)
{
    for (const bool newWebClass : {true, false}) {
        QFile::remove(ClassFile());
        SaveClass(7);
        const WebTestService shared;
        ASSERT_EQ(WebOn(shared, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")})
                      .exitCode,
            0);
        const QJsonArray pages = PagesOf(shared, QStringLiteral("parent%"));
        ASSERT_EQ(pages.size(), 7);
        const QString copy = CopyWithOtherStudents(9);
        const QString message = WriteTestFile(QStringLiteral("message.txt"), "No class Monday.\n");
        const QStringList commands[] = {
            {QStringLiteral("upload"), QStringLiteral("student")},
            {QStringLiteral("enrol")},
            {QStringLiteral("upload"), QStringLiteral("message"), QStringLiteral("--message-file"), message},
            {QStringLiteral("delete-message")},
            {QStringLiteral("delete-student-reports")},
            {QStringLiteral("delete-student"), QStringLiteral("--row"), QStringLiteral("2")},
            {QStringLiteral("delete-class")},
        };
        for (const QStringList& command : commands) {
            // The first command is offered a new web class; No leaves the copy in the first class's.
            const bool first = &command == &commands[0];
            const QStringList answers = newWebClass || !first ? QStringList() : QStringList{QStringLiteral("--answers"), QStringLiteral("no")};
            const Run run = WebOn(shared, copy, command, answers);
            EXPECT_EQ(PagesOf(shared, QStringLiteral("parent%")), pages) << newWebClass << command.join(' ').toStdString()
                                                                          << run.out.constData() << run.err.constData();
            // Left in one web class, the first class's students are listed as kept, never removed.
            if (!newWebClass) {
                EXPECT_EQ(run.out.count("kept\t"), 7) << command.join(' ').toStdString() << run.out.constData();
            }
            // The web class the copy would delete holds the first class's students: it stays.
            if (!newWebClass && command.front() == QLatin1String("delete-class")) {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_TRUE(run.err.contains("was kept")) << run.err.constData();
            }
            EXPECT_FALSE(run.out.contains("removed\t")) << run.out.constData();
        }
        CGDoc reopened{AppState::Global()};
        ASSERT_TRUE(reopened.OnOpenDocument(copy));
        CGDoc original{AppState::Global()};
        ASSERT_TRUE(original.OnOpenDocument(ClassFile()));
        EXPECT_EQ(reopened.m_info.webClassKey != original.m_info.webClassKey, newWebClass);
    }
}

// The students of the web class who are not in the class go only when the teacher says so:
// --remove-others takes the first class's students and their pages off, and nothing else.
TEST_F(WebToolTest, StudentsNotInTheClassGoOnlyWhenTheTeacherSaysSo)
{
    SaveClass(3);
    ASSERT_EQ(Upload(QStringLiteral("student"), {QStringLiteral("--sign-up")}).exitCode, 0);
    const QString copy = CopyWithOtherStudents(2);
    const auto on = [&](const QStringList& command) {
        return WebOn(service, copy, command, {QStringLiteral("--answers"), QStringLiteral("no")});
    };
    const Run kept = on({QStringLiteral("enrol")});
    EXPECT_EQ(kept.exitCode, 0) << kept.err.constData();
    EXPECT_EQ(kept.out.count("kept\t"), 3) << kept.out.constData();
    EXPECT_TRUE(kept.err.contains("--remove-others")) << kept.err.constData();
    EXPECT_EQ(Count("enrolments"), 5);

    const Run removed = on({QStringLiteral("enrol"), QStringLiteral("--remove-others")});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.constData();
    EXPECT_EQ(removed.out.count("removed\t"), 3) << removed.out.constData();
    EXPECT_EQ(Count("reports"), 0);
    EXPECT_EQ(service.Query(QStringLiteral("SELECT count(*) FROM enrolments WHERE studentWebId LIKE 'kin%'")),
        Rows({QJsonArray{2}}));
}

// The request that lists the web class's students is refused (code 20, or code 2 from a service
// that does not know it): the delete asked for is carried out all the same, and the run says
// that pages of students who left may still be on the web.
TEST_F(WebToolTest, ADeleteGoesOnWhenTheServiceDoesNotListTheClassStudents)
{
    const QStringList served = {QStringLiteral("GetTeacher"), QStringLiteral("ValidateTeacher"), QStringLiteral("UpdateTeacher"),
        QStringLiteral("AddTeacher"), QStringLiteral("AddClass"), QStringLiteral("AddStudent"), QStringLiteral("AddStudentClass"),
        QStringLiteral("TeacherGetClassInfo"), QStringLiteral("AddReport"), QStringLiteral("DeleteReport"),
        QStringLiteral("DeleteStudentClass")};
    for (const int code : {20, 2}) {
        QFile::remove(ClassFile());
        SaveClass(7);
        const WebTestService refusing({.fault = WebTestService::Fault::Refuse, .exceptOps = served, .refuseCode = code});
        const auto on = [&](const QStringList& command) { return WebOn(refusing, ClassFile(), command); };
        ASSERT_EQ(Count(refusing, QStringLiteral("reports")), 0);
        on({QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")});
        ASSERT_EQ(Count(refusing, QStringLiteral("reports")), 7) << code;

        const Run pages = on({QStringLiteral("delete-student-reports")});
        EXPECT_EQ(pages.exitCode, 0) << code << pages.err.constData();
        EXPECT_EQ(pages.out.count("deleted\t"), 7) << code << pages.out.constData();
        EXPECT_TRUE(pages.err.contains("may still be on the web")) << code << pages.err.constData();
        EXPECT_EQ(Count(refusing, QStringLiteral("reports")), 0) << code;

        const Run student = on({QStringLiteral("delete-student"), QStringLiteral("--row"), QStringLiteral("2")});
        EXPECT_EQ(student.exitCode, 0) << code << student.err.constData();
        EXPECT_EQ(refusing.Query(QStringLiteral("SELECT count(*) FROM enrolments WHERE studentWebId = 'parent1@home.example'")),
            Rows({QJsonArray{0}}))
            << code;
        EXPECT_EQ(Count(refusing, QStringLiteral("enrolments")), 6) << code;
    }
}

// The service acts on the request and stalls past the client's deadline: the student is listed
// as unanswered, not refused, and the run says the request may have been carried out and how
// to check, not that there is no connection.
TEST_F(WebToolTest, ARequestActedOnButNeverAnsweredIsNotReportedAsRefused)
{
    const WebTestService stalling({.fault = WebTestService::Fault::Stall, .delaySeconds = 4,
        .faultOps = {QStringLiteral("DeleteReport"), QStringLiteral("DeleteClass")}});
    const auto on = [&](const QStringList& command) {
        return WebOn(stalling, ClassFile(), command, {QStringLiteral("--timeout-ms"), QStringLiteral("1500")});
    };
    ASSERT_EQ(on({QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")}).exitCode, 0);
    ASSERT_EQ(Count(stalling, QStringLiteral("reports")), 2);

    const Run pages = on({QStringLiteral("delete-student-reports")});
    EXPECT_TRUE(pages.out.startsWith("unanswered\t")) << pages.out.constData();
    EXPECT_FALSE(pages.out.contains("refused")) << pages.out.constData();
    EXPECT_TRUE(pages.err.contains("may have been carried out")) << pages.err.constData();
    EXPECT_TRUE(pages.err.contains("Open Web Login Page")) << pages.err.constData();
    EXPECT_EQ(Count(stalling, QStringLiteral("reports")), 1);

    const Run cls = on({QStringLiteral("delete-class")});
    EXPECT_TRUE(cls.err.contains("may have been carried out")) << cls.err.constData();
    EXPECT_FALSE(cls.err.contains("dialout")) << cls.err.constData();
    EXPECT_EQ(Count(stalling, QStringLiteral("classes")), 0);
}

// A service of the protocol's first version knows no request keys and acts again on a request
// sent twice (here the sign-up, whose answer the connection loses): it refuses the client's
// requests, so that nothing is done twice, or at all.
TEST_F(WebToolTest, AServiceWithoutRequestKeysRefusesTheRequestsRatherThanActingTwice)
{
    const WebTestService older({.fault = WebTestService::Fault::LoseAnswer, .faultOps = {QStringLiteral("AddTeacher")},
        .protocol = 1});
    const Run run = WebOn(older, ClassFile(), {QStringLiteral("enrol"), QStringLiteral("--sign-up")});
    EXPECT_NE(run.exitCode, 0) << run.out.constData();
    EXPECT_FALSE(run.err.contains("already exists")) << run.err.constData();
    EXPECT_EQ(Count(older, QStringLiteral("teachers")), 0);
    EXPECT_EQ(Count(older, QStringLiteral("enrolments")), 0);
}

} // namespace
