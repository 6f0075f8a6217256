// `marklow-tool web` of this build against the test service.

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "support/ClassBuilder.h"
#include "support/WebTestService.h"
#include "tools/MarklowToolFixture.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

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
        doc->m_info.period = QStringLiteral("3rd");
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
    // A class of `students` students saved afresh as the class file, signed up and uploaded on `on`.
    void UploadClass(const WebTestService& on, int students)
    {
        QFile::remove(ClassFile());
        SaveClass(students);
        ASSERT_EQ(WebOn(on, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")})
                      .exitCode,
            0);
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
    // The same copy made for another period, keeping the class file's first student when `shared`.
    QString CopyForPeriod(int students, bool shared)
    {
        CGDoc first{AppState::Global()};
        EXPECT_TRUE(first.OnOpenDocument(ClassFile()));
        CGDoc doc{AppState::Global()};
        EXPECT_TRUE(doc.OnOpenDocument(CopyWithOtherStudents(students)));
        doc.m_info.period = QStringLiteral("4th");
        if (shared)
            doc.m_students.push_back(std::move(first.m_students.front()));
        EXPECT_TRUE(doc.DoSave(Path(QStringLiteral("copy.mkb"))));
        return Path(QStringLiteral("copy.mkb"));
    }
    // What the service holds of a web class: its row, the enrolments of the students of the
    // first class file (SaveClass), and their pages the SQL condition `pages` keeps.
    static QJsonArray WebClass(const WebTestService& on, const QString& key, const QString& pages)
    {
        QJsonArray all{on.Query(QStringLiteral("SELECT * FROM classes WHERE classKey = '%1'").arg(key))};
        all.append(on.Query(QStringLiteral("SELECT * FROM enrolments WHERE classKey = '%1' AND studentWebId LIKE 'parent%' "
                                           "ORDER BY 1, 2").arg(key)));
        all.append(on.Query(QStringLiteral("SELECT * FROM reports WHERE classKey = '%1' AND studentWebId LIKE 'parent%' "
                                           "AND %2 ORDER BY 2, 3").arg(key, pages)));
        return all;
    }
    static std::string Text(const QJsonArray& rows) { return QJsonDocument(rows).toJson().toStdString(); }
    QString WebClassKey(const QString& classFile)
    {
        CGDoc doc{AppState::Global()};
        EXPECT_TRUE(doc.OnOpenDocument(classFile));
        return doc.m_info.webClassKey;
    }
    int Requests(const WebTestService& on, const QString& op) const
    {
        return on.Query(QStringLiteral("SELECT count(*) FROM requests WHERE op = '%1'").arg(op)).at(0).toArray().at(0).toInt();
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
        // The second student was not tried, the run having stopped; the third was not chosen.
        EXPECT_TRUE(posted.out.endsWith("\nstopped\tPupil Student002\nskipped\tPupil Student003\n")) << posted.out.constData();
        const Run deleted = on({QStringLiteral("delete-report-cards")}, {});
        EXPECT_EQ(deleted.exitCode, 1) << int(fault) << deleted.err.constData();
        EXPECT_TRUE(deleted.out.startsWith(first)) << deleted.out.constData();
        EXPECT_TRUE(deleted.out.endsWith("\nstopped\tPupil Student002\n")) << deleted.out.constData();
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
        const WebTestService shared;
        ASSERT_NO_FATAL_FAILURE(UploadClass(shared, 7));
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

// A copy for another period uploads into the web class it shares with the first class file:
// whether the teacher leaves it for a new web class (Yes), keeps it there (No) or is not asked
// (a student in both), the first class's web class keeps its title, students and pages.
TEST_F(WebToolTest, ACopysUploadLeavesTheOtherClassFilesWebClassAsItWas)
{
    struct Case {
        const char* answers;
        bool shared;
    };
    for (const Case& c : {Case{"yes", false}, Case{"no", false}, Case{"no", true}}) {
        const WebTestService on;
        ASSERT_NO_FATAL_FAILURE(UploadClass(on, 3));
        const QString key = WebClassKey(ClassFile());
        // A student in both is the copy's too: its page is the copy's to post.
        const QString pages = c.shared ? QStringLiteral("studentWebId <> 'parent0@home.example'") : QStringLiteral("1");
        const QJsonArray before = WebClass(on, key, pages);
        const QString copy = CopyForPeriod(2, c.shared);
        const Run run = WebOn(on, copy, {QStringLiteral("upload"), QStringLiteral("student")},
            {QStringLiteral("--answers"), QLatin1String(c.answers)});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(Requests(on, QStringLiteral("UpdateClass")), 0) << c.answers << c.shared;
        EXPECT_EQ(Text(WebClass(on, key, pages)), Text(before)) << c.answers << c.shared << run.out.constData() << run.err.constData();
        if (QLatin1String(c.answers) == QLatin1String("yes")) {
            const QString newKey = WebClassKey(copy);
            ASSERT_NE(newKey, key);
            EXPECT_EQ(on.Query(QStringLiteral("SELECT classTitle FROM classes WHERE classKey = '%1'").arg(newKey)),
                Rows({QJsonArray{QStringLiteral("Algebra 4th")}}));
        }
    }
}

// Delete Class Information sends nothing for a student without a web ID; a refused student's
// information goes with the class all the same, and the run says the class and all of it were
// deleted.
TEST_F(WebToolTest, DeleteClassInformationReportsWhatTheServiceHolds)
{
    const WebTestService refusing(
        {.fault = WebTestService::Fault::Refuse, .faultOps = {QStringLiteral("DeleteStudentClass")}});
    ASSERT_EQ(WebOn(refusing, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")})
                  .exitCode,
        0);
    const Run run = WebOn(refusing, ClassFile(), {QStringLiteral("delete-class")});
    EXPECT_EQ(Requests(refusing, QStringLiteral("DeleteStudentClass")), 2);
    EXPECT_EQ(Count(refusing, QStringLiteral("classes")) + Count(refusing, QStringLiteral("enrolments"))
            + Count(refusing, QStringLiteral("reports")),
        0);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_FALSE(run.err.contains("but not the information")) << run.err.constData();
}

// The service acts on each student's delete and never answers: Delete Class Information stops
// at the first, says it may have been carried out and how to check, and leaves the class.
TEST_F(WebToolTest, DeleteClassInformationStopsAtTheFirstUnansweredRequest)
{
    SaveClass(8);
    const WebTestService stalling({.fault = WebTestService::Fault::Stall, .delaySeconds = 3,
        .faultOps = {QStringLiteral("DeleteStudentClass")}});
    const QStringList limit = {QStringLiteral("--timeout-ms"), QStringLiteral("1000")};
    ASSERT_EQ(WebOn(stalling, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")}, limit)
                  .exitCode,
        0);
    QElapsedTimer timer;
    timer.start();
    const Run run = WebOn(stalling, ClassFile(), {QStringLiteral("delete-class")}, limit);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("may have been carried out")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("Open Web Login Page")) << run.err.constData();
    EXPECT_FALSE(run.err.contains("The class was deleted")) << run.err.constData();
    EXPECT_EQ(Requests(stalling, QStringLiteral("DeleteStudentClass")), 1);
    EXPECT_EQ(Requests(stalling, QStringLiteral("DeleteClass")), 0);
    EXPECT_EQ(Count(stalling, QStringLiteral("classes")), 1);
}

// A service of the protocol's first version refuses every request: every command, those that
// sign in and those that do not, says the service did not understand it, once, stops there and
// asks nothing of the password.
TEST_F(WebToolTest, AnOlderServiceIsToldApartFromAWrongPassword)
{
    const WebTestService older({.protocol = 1});
    const QStringList newAccount = {QStringLiteral("--new-email"), QStringLiteral("ann.ames@school.example"),
                                    QStringLiteral("--new-password-file"), WriteTestFile(QStringLiteral("new"), "N3w pass\n")};
    for (const QStringList& command : {QStringList{QStringLiteral("enrol")}, QStringList{QStringLiteral("delete-class")},
             QStringList{QStringLiteral("teacher-password")}, QStringList{QStringLiteral("update-teacher")} + newAccount}) {
        const Run run = WebOn(older, ClassFile(), command);
        const std::string said = command.front().toStdString() + "\n" + run.err.toStdString();
        EXPECT_EQ(run.exitCode, 3) << said;
        EXPECT_FALSE(run.err.contains("Log in failed")) << said;
        EXPECT_FALSE(run.err.contains("password")) << said;
        EXPECT_FALSE(run.err.contains("not changed")) << said;
        EXPECT_EQ(run.err.count("did not understand"), 1) << said;
    }
    EXPECT_EQ(Requests(older, QStringLiteral("ValidateTeacher")), 0);
}

// The service makes the new web class and never answers: the class is listed as unanswered,
// its students as never sent, not as refused.
TEST_F(WebToolTest, AnUnansweredNewClassIsListedAndItsStudentsAsStopped)
{
    for (const QString& command : {QStringLiteral("enrol"), QStringLiteral("upload")}) {
        QFile::remove(ClassFile());
        const WebTestService stalling({.fault = WebTestService::Fault::Stall, .delaySeconds = 3,
            .faultOps = {QStringLiteral("AddClass")}});
        QStringList words = {command};
        if (command == QLatin1String("upload"))
            words << QStringLiteral("student");
        const Run run = WebOn(stalling, ClassFile(), words + QStringList{QStringLiteral("--sign-up")},
            {QStringLiteral("--timeout-ms"), QStringLiteral("1000")});
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        EXPECT_EQ(run.out.toStdString(), "unanswered\tThe class Algebra 3rd\nstopped\tPupil Student001\n"
                                         "stopped\tPupil Student002\nskipped\tPupil Student003\n") << command.toStdString();
        EXPECT_TRUE(run.err.contains("may have been carried out")) << run.err.constData();
        EXPECT_EQ(Count(stalling, QStringLiteral("classes")), 1);
        EXPECT_EQ(Requests(stalling, QStringLiteral("AddStudent")), 0);
    }
}

// The service takes every student out of the class and then refuses to delete the class: the
// run says the class is still there and which students' information went.
TEST_F(WebToolTest, ARefusedClassDeleteSaysWhatTheServiceStillHolds)
{
    struct Case {
        QStringList refused;
        const char* said;
        int enrolments;
    };
    const Case cases[] = {
        {{QStringLiteral("DeleteClass")},
            "Algebra 3rd could not be deleted: the class itself is still on the web, but the information of all its "
            "students was deleted.", 0},
        {{QStringLiteral("DeleteClass"), QStringLiteral("DeleteStudentClass")},
            "Algebra 3rd could not be deleted: the class itself is still on the web. The information of Pupil "
            "Student001, Pupil Student002 is still on the web too.", 2},
    };
    for (const Case& c : cases) {
        QFile::remove(ClassFile());
        const WebTestService refusing({.fault = WebTestService::Fault::Refuse, .faultOps = c.refused});
        ASSERT_EQ(WebOn(refusing, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")})
                      .exitCode,
            0);
        const Run run = WebOn(refusing, ClassFile(), {QStringLiteral("delete-class")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(QString::fromUtf8(run.err).simplified().contains(QLatin1String(c.said))) << run.err.constData();
        EXPECT_EQ(Count(refusing, QStringLiteral("classes")), 1);
        EXPECT_EQ(Count(refusing, QStringLiteral("enrolments")), c.enrolments);
        EXPECT_EQ(Count(refusing, QStringLiteral("reports")), c.enrolments);
    }
}

// An upload stopped by a request that got no answer lists the students it never sent apart
// from those the teacher did not choose.
TEST_F(WebToolTest, AStalledUploadListsTheStudentsItNeverSentApart)
{
    SaveClass(4);
    const WebTestService stalling({.fault = WebTestService::Fault::Stall, .delaySeconds = 3,
        .faultOps = {QStringLiteral("AddReport")}});
    const Run run = WebOn(stalling, ClassFile(), {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")},
        {QStringLiteral("--students"), QStringLiteral("1,2,3"), QStringLiteral("--timeout-ms"), QStringLiteral("1000")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.toStdString(),
        "unanswered\tPupil Student001\nstopped\tPupil Student002\nstopped\tPupil Student003\nskipped\tPupil Student004\n");
    EXPECT_EQ(Count(stalling, QStringLiteral("reports")), 1);
}

// The seeds of the random sequences: MARKLOW_WEB_SEEDS as "FIRST-LAST" or one seed, else the
// first four, about five seconds each on a loaded machine.
std::pair<unsigned, unsigned> SeedRange()
{
    const QStringList range = qEnvironmentVariable("MARKLOW_WEB_SEEDS", QStringLiteral("1-4")).split(QLatin1Char('-'));
    const unsigned first = range.front().toUInt();
    return {first, range.size() > 1 ? range.back().toUInt() : first};
}

// Two class files on one web service, one made from the other, each running web commands in a
// seeded random order while the service drops, stalls or refuses requests at random.
class WebTwoClassFilesTest : public WebToolTest
{
protected:
    using Student = QPair<QString, QString>; // web ID, name as the service knows it
    struct File {
        QString path;
        QString key;
        QSet<Student> students;
        QHash<QString, QString> webIds; // by name
        QString title; // of its web class
    };
    enum class Step { Copy, SaveAs, Rename, ChangeWebId, Enrol, Upload, DeleteStudent, DeleteReports, DeleteClass };

    File Read(const QString& path)
    {
        CGDoc doc{AppState::Global()};
        EXPECT_TRUE(doc.OnOpenDocument(path));
        File file{path, doc.m_info.webClassKey, {}, {}, doc.m_info.className + QLatin1Char(' ') + doc.m_info.period};
        for (const auto& record : doc.m_students) {
            if (record && !record->GetWebId().isEmpty()) {
                file.students.insert({record->GetWebId(), NameFirstLast(record->NameUnmarked())});
                file.webIds.insert(NameFirstLast(record->NameUnmarked()), record->GetWebId());
            }
        }
        return file;
    }
    // Changes the class file in memory and saves it under `to`.
    template<typename Change>
    void Edit(const QString& from, const QString& to, Change change)
    {
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(from));
        change(doc);
        ASSERT_TRUE(doc.DoSave(to));
    }
    // Every row of the web classes: table, class key, then the row.
    static std::vector<QStringList> Snapshot(const WebTestService& on)
    {
        std::vector<QStringList> rows;
        const QString queries[] = {
            QStringLiteral("SELECT 'class', classKey, teacherWebId, classTitle FROM classes"),
            QStringLiteral("SELECT 'enrolment', classKey, studentWebId, studentName FROM enrolments"),
            QStringLiteral("SELECT 'page', classKey, studentWebId, studentName, title, date, term, page, length(body), "
                           "body FROM reports"),
        };
        for (const QString& query : queries) {
            for (const QJsonValue& row : on.Query(query)) {
                QStringList fields;
                for (const QJsonValue& field : row.toArray())
                    fields << field.toVariant().toString();
                // The page's body byte for byte, by its digest.
                if (fields.size() > 9)
                    fields[9] = QString::fromLatin1(QCryptographicHash::hash(fields[9].toUtf8(), QCryptographicHash::Sha256).toHex());
                rows.push_back(fields);
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The rows of the class key that `keep` keeps.
    template<typename Keep>
    static std::vector<QStringList> Of(const std::vector<QStringList>& rows, const QString& key, Keep keep)
    {
        std::vector<QStringList> kept;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept),
            [&](const QStringList& row) { return row[1] == key && keep(row); });
        return kept;
    }
    // Rows one a line, to show.
    static std::string Text(const std::vector<QStringList>& rows)
    {
        std::string text;
        for (const QStringList& row : rows)
            text += row.join(QLatin1Char('|')).toStdString() + "\n";
        return text;
    }
    // A request as the service's record of its exchanges tells it: sent once, or again on a new
    // connection under the same key, and answered (with its code) or never.
    struct Request {
        QString op;
        Student student;
        bool answered = false;
        int code = -1;
    };
    static int LastExchange(const WebTestService& on)
    {
        return on.Query(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM exchanges")).at(0).toArray().at(0).toInt();
    }
    // The requests of the exchanges after `mark`, in the order they were first sent.
    static std::vector<Request> Sent(const WebTestService& on, int mark)
    {
        std::vector<Request> requests;
        QHash<QString, std::size_t> byKey;
        for (const QJsonValue& value : on.Query(QStringLiteral("SELECT op, requestKey, webId, name, ifnull(code, -1), answered "
                                                               "FROM exchanges WHERE rowid > %1 ORDER BY rowid").arg(mark))) {
            const QJsonArray row = value.toArray();
            const QString key = row.at(1).toString();
            if (!byKey.contains(key)) {
                byKey.insert(key, requests.size());
                requests.push_back({row.at(0).toString(), {row.at(2).toString(), row.at(3).toString()}});
            }
            Request& request = requests[byKey.value(key)];
            if (row.at(5).toInt() != 0) {
                request.answered = true;
                request.code = row.at(4).toInt();
            }
        }
        return requests;
    }
    static std::vector<Request> Of(const std::vector<Request>& sent, const Student& student, const QStringList& ops)
    {
        std::vector<Request> of;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(of),
            [&](const Request& r) { return r.student == student && ops.contains(r.op); });
        return of;
    }
    static bool AnyUnanswered(const std::vector<Request>& sent, const QString& op)
    {
        return std::any_of(sent.begin(), sent.end(), [&](const Request& r) { return r.op == op && !r.answered; });
    }
    // The operations whose answers a command lists per student.
    static QStringList ListedOps(Step step)
    {
        switch (step) {
        case Step::Enrol: return {QStringLiteral("AddStudent"), QStringLiteral("AddStudentClass")};
        case Step::Upload: return {QStringLiteral("AddReport")};
        case Step::DeleteReports: return {QStringLiteral("DeleteReport")};
        default: return {};
        }
    }

    // Runs one command on `self`; after it, nothing of `other`'s web class has changed unless
    // the teacher chose to take its students off, and every line and the exit code say what
    // the service holds and what became of each request the service recorded. Failures name
    // the seed and the step.
    void Command(const WebTestService& on, const QString& self, const QString& other, Step step, std::mt19937& random,
        const std::string& where)
    {
        const File x = Read(self);
        const File y = Read(other);
        const bool removeOthers = random() % 2 == 0;
        QStringList command;
        const int row = int(random() % 3) + 1;
        switch (step) {
        case Step::Enrol: command = {QStringLiteral("enrol")}; break;
        case Step::Upload: command = {QStringLiteral("upload"), QStringLiteral("student")}; break;
        case Step::DeleteStudent: command = {QStringLiteral("delete-student"), QStringLiteral("--row"), QString::number(row)}; break;
        case Step::DeleteReports: command = {QStringLiteral("delete-student-reports")}; break;
        default: command = {QStringLiteral("delete-class")}; break;
        }
        // A delete is confirmed; an upload or enrol is offered a new web class, Yes or No.
        const bool asksConfirmation = step == Step::DeleteStudent || step == Step::DeleteClass;
        QStringList more = {QStringLiteral("--timeout-ms"), QStringLiteral("500"), QStringLiteral("--answers"),
                            asksConfirmation || random() % 2 == 0 ? QStringLiteral("yes") : QStringLiteral("no")};
        if (removeOthers)
            more << QStringLiteral("--remove-others");
        const std::vector<QStringList> before = Snapshot(on);
        const int mark = LastExchange(on);
        const Run run = WebOn(on, self, command, more);
        const std::vector<QStringList> after = Snapshot(on);
        const std::vector<Request> sent = Sent(on, mark);
        const File now = Read(self);
        const std::string said = where + " " + command.join(' ').toStdString() + (removeOthers ? " --remove-others" : "")
            + "\nexit " + std::to_string(run.exitCode) + "\n" + run.out.toStdString() + run.err.toStdString();

        // The other file's web class: its students who are not this file's, their pages, and
        // its title while it holds them.
        const auto othersOnly = [&](const QStringList& row) {
            const Student student{row[2], row[3]};
            return (row[0] == QLatin1String("class")) || (y.students.contains(student) && !x.students.contains(student));
        };
        const bool holdsOthers = !Of(before, y.key, [&](const QStringList& row) { return row[0] != QLatin1String("class") && othersOnly(row); }).empty();
        const bool ticked = removeOthers && x.key == y.key;
        if (holdsOthers && !ticked) {
            EXPECT_EQ(Text(Of(after, y.key, othersOnly)), Text(Of(before, y.key, othersOnly))) << said;
        }
        // Students the teacher chose go with their pages, nothing of theirs changes; the web
        // class takes this file's title only once none of them is left.
        if (holdsOthers && ticked) {
            const std::vector<QStringList> was = Of(before, y.key, othersOnly);
            const std::vector<QStringList> is = Of(after, y.key, othersOnly);
            for (const QStringList& row : is) {
                const bool left = row[0] != QLatin1String("class");
                EXPECT_TRUE(std::find(was.begin(), was.end(), row) != was.end() || (!left && is.size() == 1))
                    << row.join(QLatin1Char('|')).toStdString() << "\n" << said;
            }
        }

        // Each line of the run against what the service recorded of its requests and now holds.
        const QString title = StudentReportTitle(on);
        const QStringList listedOps = ListedOps(step);
        QHash<QString, QString> words; // by name
        QHash<Student, QString> removals;
        for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString word = line.section(QLatin1Char('\t'), 0, 0);
            QString name = line.section(QLatin1Char('\t'), 1);
            const std::string about = line.toStdString() + "\n" + said;
            // A student of the web class who is not in the class: "name (web ID)".
            static const QRegularExpression removal(QStringLiteral("^(.*) \\(([^()]*)\\)$"));
            if (const QRegularExpressionMatch match = removal.match(name); match.hasMatch()) {
                const Student student{match.captured(2), match.captured(1)};
                removals.insert(student, word);
                const bool there = !Of(after, now.key, [&](const QStringList& r) {
                    return r[0] == QLatin1String("enrolment") && r[2] == student.first && r[3] == student.second;
                }).empty();
                const std::vector<Request> deletes = Of(sent, student, {QStringLiteral("DeleteStudentClass")});
                const Request* last = deletes.empty() ? nullptr : &deletes.back();
                if (word == QLatin1String("removed")) {
                    EXPECT_FALSE(there) << about;
                    EXPECT_TRUE(last && last->answered && last->code == 0) << about;
                } else if (word == QLatin1String("unanswered")) {
                    EXPECT_TRUE(last && !last->answered) << about;
                } else {
                    EXPECT_TRUE(there) << about;
                    EXPECT_TRUE(word == QLatin1String("refused") ? last && last->answered && last->code != 0 : !last) << about;
                }
                continue;
            }
            // A request for the class that got no answer is listed itself.
            if (name == QStringLiteral("The class ") + now.title) {
                EXPECT_EQ(word, QStringLiteral("unanswered")) << about;
                EXPECT_TRUE(AnyUnanswered(sent, QStringLiteral("AddClass"))) << about;
                continue;
            }
            words.insert(name, word);
            // Only a student the run never sent may be without a web ID.
            ASSERT_TRUE(now.webIds.contains(name) || word == QLatin1String("skipped") || word == QLatin1String("stopped")) << about;
            const Student student{now.webIds.value(name), name};
            const std::vector<Request> requests = Of(sent, student, listedOps);
            const Request* last = requests.empty() ? nullptr : &requests.back();
            const auto pages = [&](const std::vector<QStringList>& rows) {
                return Of(rows, now.key, [&](const QStringList& r) {
                    return r[0] == QLatin1String("page") && r[2] == student.first && r[3] == name && r[4] == title;
                });
            };
            const auto enrolments = [&](const std::vector<QStringList>& rows) {
                return Of(rows, now.key, [&](const QStringList& r) {
                    return r[0] == QLatin1String("enrolment") && r[2] == student.first && r[3] == name;
                });
            };
            const auto answered = [&](std::initializer_list<int> codes) {
                return last && last->answered && std::find(codes.begin(), codes.end(), last->code) != codes.end();
            };
            if (word == QLatin1String("posted")) {
                EXPECT_TRUE(answered({0})) << about;
                ASSERT_EQ(pages(after).size(), 1u) << about;
                EXPECT_NO_FATAL_FAILURE(PageHolds(on, now, student, title, about));
            } else if (word == QLatin1String("deleted")) {
                EXPECT_TRUE(answered({0})) << about;
                EXPECT_TRUE(pages(after).empty()) << about;
            } else if (word == QLatin1String("enrolled")) {
                EXPECT_TRUE(answered({0, 12})) << about;
                EXPECT_FALSE(enrolments(after).empty()) << about;
            } else if (word == QLatin1String("unanswered")) {
                EXPECT_TRUE(last && !last->answered) << about;
            } else {
                // Refused by the service (or before anything was sent), stopped or skipped: nothing changed.
                if (word == QLatin1String("refused")) {
                    EXPECT_TRUE(!last || (last->answered && !answered({0, 12}))) << about;
                } else {
                    EXPECT_TRUE(requests.empty()) << about;
                }
                if (step == Step::Enrol) {
                    EXPECT_EQ(Text(enrolments(after)), Text(enrolments(before))) << about;
                } else {
                    EXPECT_EQ(Text(pages(after)), Text(pages(before))) << about;
                }
            }
        }
        // Every student whose request got no answer is listed as unanswered, and so is a class.
        for (const Student& student : x.students) {
            const std::vector<Request> requests = Of(sent, student, listedOps);
            if (!requests.empty() && !requests.back().answered) {
                EXPECT_EQ(words.value(student.second), QStringLiteral("unanswered")) << student.second.toStdString() << "\n" << said;
            }
        }
        for (const Request& request : sent) {
            if (request.op == QLatin1String("DeleteStudentClass") && !request.answered && !x.students.contains(request.student)) {
                EXPECT_EQ(removals.value(request.student), QStringLiteral("unanswered")) << request.student.second.toStdString()
                                                                                        << "\n" << said;
            }
        }
        if ((step == Step::Enrol || step == Step::Upload) && AnyUnanswered(sent, QStringLiteral("AddClass"))) {
            EXPECT_TRUE(run.out.contains("unanswered\tThe class ")) << said;
        }
        const auto all = [](const QStringList&) { return true; };
        if (step == Step::DeleteClass) {
            const bool gone = Of(after, x.key, all).empty();
            const bool unanswered = std::any_of(sent.begin(), sent.end(), [](const Request& r) { return !r.answered; });
            if (run.exitCode == 0) {
                EXPECT_TRUE(gone) << said;
            } else if (gone && !unanswered && !Of(before, x.key, all).empty())
                ADD_FAILURE() << "the class is gone, yet the run failed\n" << said;
            // After a student's delete that got no answer, the class is not deleted.
            if (AnyUnanswered(sent, QStringLiteral("DeleteStudentClass"))) {
                EXPECT_FALSE(std::any_of(sent.begin(), sent.end(), [](const Request& r) { return r.op == QLatin1String("DeleteClass"); }))
                    << said;
            }
            // A class the service kept is still there, without the students the run says it took out.
            if (run.err.contains("the class itself is still on the web")) {
                EXPECT_FALSE(gone) << said;
            }
            if (run.err.contains("the information of all its students was deleted")) {
                EXPECT_TRUE(Of(after, x.key, [&](const QStringList& r) {
                    return r[0] != QLatin1String("class") && x.students.contains({r[2], r[3]});
                }).empty()) << said;
            }
        }
        if (step == Step::DeleteStudent && run.exitCode == 0) {
            CGDoc doc{AppState::Global()};
            ASSERT_TRUE(doc.OnOpenDocument(self));
            const auto& record = doc.m_students[std::size_t(row - 1)];
            EXPECT_TRUE(Of(after, x.key, [&](const QStringList& r) {
                return r[0] == QLatin1String("enrolment") && r[2] == record->GetWebId() && r[3] == NameFirstLast(record->NameUnmarked());
            }).empty()) << said;
        }
    }
    // The student's page holds the grading period asked for and names the student and no other
    // student of the file.
    void PageHolds(const WebTestService& on, const File& file, const Student& student, const QString& title,
        const std::string& said)
    {
        const QJsonArray rows = on.Query(QStringLiteral("SELECT term, body FROM reports WHERE classKey = '%1' AND "
                                                        "studentWebId = '%2' AND studentName = '%3' AND title = '%4'")
                                             .arg(file.key, student.first, student.second, title));
        ASSERT_EQ(rows.size(), 1) << said;
        EXPECT_EQ(rows.at(0).toArray().at(0).toString(), QStringLiteral("Term 3")) << said;
        const QString body = rows.at(0).toArray().at(1).toString();
        const auto names = [&body](const QString& name) {
            return body.contains(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name))));
        };
        EXPECT_TRUE(names(student.second)) << body.toStdString() << "\n" << said;
        for (const Student& other : file.students) {
            if (other.second != student.second) {
                EXPECT_FALSE(names(other.second)) << other.second.toStdString() << "\n" << said;
            }
        }
    }
    // The title of the pages Upload Student Reports posts.
    QString StudentReportTitle(const WebTestService& on)
    {
        if (m_title.isEmpty()) {
            const QJsonArray titles = on.Query(QStringLiteral("SELECT DISTINCT title FROM reports"));
            if (titles.size() == 1)
                m_title = titles.at(0).toArray().at(0).toString();
        }
        return m_title;
    }

    void Sequence(unsigned seed)
    {
        std::mt19937 random(seed);
        m_title.clear();
        const WebTestService on({.fault = WebTestService::Fault::Mixed, .delaySeconds = 1,
            .exceptOps = {QStringLiteral("GetTeacher"), QStringLiteral("ValidateTeacher"), QStringLiteral("UpdateTeacher"),
                QStringLiteral("AddTeacher")},
            .seed = int(seed)});
        const QString first = Path(QStringLiteral("3rd.mkb"));
        const QString second = Path(QStringLiteral("4th.mkb"));
        // Four students, the last without a web ID.
        SaveClass(4);
        Edit(ClassFile(), first, [](CGDoc& doc) {
            doc.m_info.period = QStringLiteral("3rd");
            doc.m_students[3]->m_email.clear();
            doc.m_students[3]->m_idNumber.clear();
        });
        ASSERT_EQ(WebOn(on, first, {QStringLiteral("upload"), QStringLiteral("student"), QStringLiteral("--sign-up")}).exitCode, 0);
        StudentReportTitle(on);
        on.SetFaultRate(0.25);
        int made = 0;
        for (int n = 0; n < 12; ++n) {
            // The first step makes the second class file.
            // Commands twice as often as changes of the files.
            const int draw = int(random() % 14);
            const Step step = n == 0 ? Step::Copy : draw < 4 ? Step(draw) : Step(4 + (draw - 4) / 2);
            const bool fromFirst = n == 0 || random() % 2 == 0;
            const QString self = fromFirst ? first : second;
            const QString other = fromFirst ? second : first;
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(n) + (fromFirst ? " 3rd" : " 4th");
            ++made;
            switch (step) {
            case Step::Copy:
            case Step::SaveAs:
                // A copy for the other period, with students of its own (a copy) or the same (Save As).
                Edit(self, other, [&](CGDoc& doc) {
                    doc.m_info.period = fromFirst ? QStringLiteral("4th") : QStringLiteral("3rd");
                    if (step == Step::SaveAs)
                        return;
                    for (std::size_t r = 0; r < doc.m_students.size(); ++r) {
                        // One student in both, now and then.
                        if (r == 0 && random() % 3 == 0)
                            continue;
                        doc.m_students[r]->m_name = QStringLiteral("Other%1, Kim").arg(made * 10 + int(r));
                        if (!doc.m_students[r]->m_email.isEmpty())
                            doc.m_students[r]->m_email = QStringLiteral("kin%1@other.example").arg(made * 10 + int(r));
                    }
                });
                break;
            case Step::Rename:
            case Step::ChangeWebId:
                Edit(self, self, [&](CGDoc& doc) {
                    auto& record = doc.m_students[random() % doc.m_students.size()];
                    if (step == Step::Rename)
                        record->m_name = QStringLiteral("Renamed%1, Pupil").arg(made);
                    else
                        record->m_email = QStringLiteral("moved%1@home.example").arg(made);
                });
                break;
            default:
                Command(on, self, other, step, random, where);
            }
        }
    }

    QString m_title;
};

// Seeds 1 to 3 each met, on the code before the commands kept to their own web class, a copy
// renaming the other file's web class or a delete of the class saying the wrong thing; seed 1
// still does (step 2) with the web class renamed as soon as the class is found.
TEST_F(WebTwoClassFilesTest, NeitherChangesTheOthersWebClassAndEveryLineIsTrue)
{
    for (unsigned seed = SeedRange().first; seed <= SeedRange().second; ++seed)
        Sequence(seed);
}

} // namespace
