// The Upload commands against the test service, with report kinds of the test standing in
// for the program's pages: each page names its student, a number of the student and what
// it was asked for, so the service's stored page shows whose it is.

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/CWebPost.h"
#include "net/web/PresetWebSteps.h"
#include "net/web/WebCodes.h"
#include "net/web/WebContext.h"
#include "net/web/WebProtocol.h"
#include "net/web/WebSession.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebTransport.h"
#include "net/web/WebUploads.h"
#include "platform/JobProgress.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "support/ClassBuilder.h"
#include "support/ProgramKind.h"
#include "support/StoppingProgress.h"
#include "support/TestEnvironment.h"
#include "support/WebTestService.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The sign-in and the sign-up of the fixture both use this one account, so a run that has to
// create the account and one that only signs in reach the same teacher.
const QString kUploadTeacherEmail = QStringLiteral("ms.ames@school.example");
const QString kUploadTeacherPassword = QStringLiteral("Pa55 word");

// Counts the pages made, not those posted, so a test can tell a page built once for many students
// from one built for each. The fixture sets it back to 0 before each test.
int g_pagesWritten = 0;
// Row whose page throws while it is being written; -1 means that no page fails.
int g_failingRow = -1;

// "Last, First #10n in Subject category k from D to D items N": whose page it is and what
// it was asked for (the items only when a choice of them was asked).
QString UploadTestLine(const ReportRequest& request)
{
    // Counted before the throw below, so a page that fails is counted too.
    ++g_pagesWritten;
    // A page for the whole class has a negative student, as g_failingRow has when nothing is to
    // fail. Without the second condition -1 would match -1 and the class pages would throw.
    if (request.student == g_failingRow && g_failingRow >= 0)
        throw std::runtime_error("the page could not be laid out");
    // A negative row has no student to look up, so it must not be used as an index.
    QString line = request.student >= 0 ? request.doc->m_students[std::size_t(request.student)]->GetName()
                                        : QStringLiteral("the class");
    // Row 0 gives #100 and row 2 gives #102. A class page with student -1 gives #99, which the
    // assignment information test looks for.
    line += QStringLiteral(" #%1").arg(100 + request.student);
    // A request without a subject leaves this part out, so the text also shows whether the upload
    // asked for one subject.
    if (const CGBSubject* subject = request.Subject())
        line += QStringLiteral(" in ") + subject->m_name;
    line += QStringLiteral(" category %1").arg(request.category);
    // Invalid dates mean that no days were asked for; the text then has no "from ... to" part.
    if (request.firstDay.isValid())
        line += QStringLiteral(" from %1 to %2").arg(request.firstDay.toString(Qt::ISODate), request.lastDay.toString(Qt::ISODate));
    // With every bit set no choice of items was made, and the text stays as it is for the other
    // kinds.
    if (request.items != ~0u)
        line += QStringLiteral(" items %1").arg(request.items);
    return line;
}

void WriteUploadTestPage(CGBHTMLFile& html, const ReportRequest& request)
{
    html.WriteLines(UploadTestLine(request));
}

// The missing-assignment page also names the subjects it lists.
void WriteMissingTestPage(CGBHTMLFile& html, const ReportRequest& request)
{
    // The subjects are read from the class at the moment the page is written, so a choice made in
    // the dialog shows here only if the upload stored it in the class before making the page.
    QStringList listed;
    for (const auto& subject : request.doc->m_subjects) {
        if (subject->m_selectedForReports)
            listed << subject->m_name;
    }
    html.WriteLines(UploadTestLine(request) + QStringLiteral(" listing ") + listed.join(QStringLiteral(", ")));
}

// Builds a kind whose page is the test's one-line text but whose posting data is the program's.
// Name, scope, notice and writer come from the arguments, so a test can combine them freely, such
// as a "deficiency" without its notice.
ReportKind UploadTestKind(const char* name, ReportKind::Scope scope, bool allSubjects,
    void (*write)(CGBHTMLFile&, const ReportRequest&) = &WriteUploadTestPage,
    ReportKind::Notice notice = ReportKind::Notice::None)
{
    ReportKind kind;
    kind.name = QLatin1String(name);
    kind.scope = scope;
    kind.allSubjects = allSubjects;
    kind.writePage = write;
    kind.notice = notice;
    // Titles and pages are copied from the program's kind of the same name. The literal titles and
    // page numbers the tests expect therefore check the program's own descriptors and not values
    // made up here.
    kind.webPosts = ProgramKind(name).webPosts;
    kind.readsGrades = ProgramKind(name).readsGrades;
    return kind;
}

// Returns the same list at each call, so its address can be handed to ReportKinds::Install again
// and again. A test that wants a different list copies this one and leaves it unchanged.
const std::vector<const ReportKind*>& UploadTestKinds()
{
    using Scope = ReportKind::Scope;
    // Static because the list below holds pointers into this array, and the installed list is used
    // long after this function has returned.
    static const ReportKind kinds[] = {
        UploadTestKind("student", Scope::Student, true),
        UploadTestKind("card1", Scope::Student, true),
        UploadTestKind("attendance", Scope::Student, true),
        UploadTestKind("subject", Scope::Student, false),
        UploadTestKind("missing", Scope::Student, true, &WriteMissingTestPage),
        UploadTestKind("deficiency", Scope::Student, false, &WriteUploadTestPage, ReportKind::Notice::Deficiency),
        UploadTestKind("proficiency", Scope::Student, false, &WriteUploadTestPage, ReportKind::Notice::Proficiency),
        UploadTestKind("assignment-info", Scope::Class, false),
    };
    // One pointer for each element of the array above, in the same order. A kind added there is
    // not seen by the uploads until its pointer is added here.
    static const std::vector<const ReportKind*> all = {&kinds[0], &kinds[1], &kinds[2], &kinds[3], &kinds[4],
                                                       &kinds[5], &kinds[6], &kinds[7]};
    return all;
}

// Refuses the pages of one student and hands every other request on.
class RefusingTransport : public WebTransport
{
public:
    // Takes the transport it stands in front of and the web ID whose pages are to be refused.
    RefusingTransport(std::shared_ptr<WebTransport> inner, QString webId)
        : m_inner(std::move(inner)), m_webId(std::move(webId))
    {
    }
    QJsonObject Post(const QString& op, const QJsonObject& record) override
    {
        // Only the posting of a page for this web ID is answered here, without reaching the
        // service. Signing in, enrolling and the pages of other students pass through, so the
        // failure belongs to one page and not to the whole run.
        if (op == QLatin1String("AddReport") && record.value(QStringLiteral("studentWebId")).toString() == m_webId)
            return WebProtocol::ClientReply(WebCodes::kServiceFailed, QStringLiteral("The page is too large."));
        return m_inner->Post(op, record);
    }

private:
    std::shared_ptr<WebTransport> m_inner;
    QString m_webId;
};

// A progress window whose Cancel is pressed before step `stopAt`.
class CancellingSteps : public PresetWebSteps
{
public:
    // Far more steps than a test here takes, so a run goes to its end unless the test lowers it.
    int stopAt = 1000;
    QStringList progressCaptions;
    // Keeps each caption and hands out a progress that stops at stopAt only for captions starting
    // with "Uploading". A low stopAt thus cancels the posting and not the work that comes before
    // it.
    std::unique_ptr<JobProgress> Progress(const QString& caption) override
    {
        progressCaptions << caption;
        // The account run of the sign-in is never stopped.
        return std::make_unique<StoppingProgress>(caption.startsWith(QLatin1String("Uploading")) ? stopAt : 1000);
    }
    // What the choice dialogs showed to start with.
    std::optional<unsigned> itemsShown;
    // Empty until the dialog is asked for; then one flag for each subject, in the order of the
    // names offered.
    std::vector<bool> missingSubjectsShown;
    // Notes the items the dialog would start from, then lets the preset steps give the answer, so
    // a test can check both what was offered and what was chosen.
    std::optional<unsigned> AskAssignmentItems(unsigned items) override
    {
        itemsShown = items;
        return PresetWebSteps::AskAssignmentItems(items);
    }
    std::optional<std::vector<bool>> AskMissingSubjects(const QStringList& names, const std::vector<bool>& included) override
    {
        missingSubjectsShown = included;
        return PresetWebSteps::AskMissingSubjects(names, included);
    }
};

// Each test sets the teacher's answers in m_steps, runs an upload command on m_doc through
// m_session, and then compares what the service has stored with what the steps were shown. The
// expected texts rest on the class built in the constructor: four students, two categories, and
// web IDs for rows 0 to 2.
class WebUploadsTest : public ::testing::Test
{
protected:
    WebUploadsTest()
    {
        // Set before the password store is created below, so it is already in place then; the
        // destructor takes it away again.
        qputenv("MARKLOW_NO_KEYRING", "1");
        // The installed list is shared by the whole process. A test that installs a list of its
        // own has to put this one back before its local list goes out of scope.
        ReportKinds::Install(&UploadTestKinds());
        g_pagesWritten = 0;
        g_failingRow = -1;
        m_passwords = PasswordStore::ForProfile(m_env.profile(), nullptr);
        m_service.Serve(m_session, m_passwords.get());
        AppState::Global().teacherName = QStringLiteral("Ann Ames");
        // Four students with 100%, 90%, 60% and 50% in each category; row 3 has no web ID.
        ClassBuilder builder;
        // The scores are left out here and set one by one below, so that each row has a known
        // percentage.
        builder.Students(4).Categories(2).Assignments(1).NoScores();
        const char* scores[] = {"10", "9", "6", "5"};
        for (int category = 1; category <= 2; ++category) {
            // The maximum is 10, so a score of "9" is 90% and "6" is 60%. The cut-off tests depend
            // on these values, above all on row 1 being exactly 90%.
            builder.Maximum(category, 0, QStringLiteral("10"));
            for (int row = 0; row < 4; ++row)
                builder.Score(category, row, 0, QLatin1String(scores[row]));
        }
        m_doc = builder.Build();
        m_doc->m_info.className = QStringLiteral("Algebra");
        m_doc->m_info.termName = QStringLiteral("Term 3");
        // The row is part of the address, which lets Posted work out the web ID from the row
        // alone.
        for (int row = 0; row < 3; ++row)
            m_doc->m_students[std::size_t(row)]->m_email = QStringLiteral("parent%1@home.example").arg(row);
        // Both the address and the ID number are emptied, so nothing is left that could serve as a
        // web ID. Tests that do not want the question about row 3 leave that row unchecked.
        m_doc->m_students[3]->m_email.clear();
        m_doc->m_students[3]->m_idNumber.clear();
        m_steps.signIn = WebSteps::SignIn{kUploadTeacherEmail, kUploadTeacherPassword};
        m_steps.signUp = WebSteps::SignUp{kUploadTeacherEmail, kUploadTeacherPassword, kUploadTeacherPassword};
    }
    ~WebUploadsTest() override
    {
        // Undoes the process-wide settings of the constructor, so they do not reach tests outside
        // this fixture.
        ReportKinds::Install(nullptr);
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // Each stored page as "web ID | title | page | term | body without the page frame", in order.
    QStringList Stored() const
    {
        QStringList pages;
        // The order is by title and then by web ID, not by time of posting. Expected lists have to
        // follow it, even where a later run's title sorts first.
        const QJsonArray rows = m_service.Query(
            QStringLiteral("SELECT studentWebId, title, page, term, body FROM reports ORDER BY title, studentWebId"));
        for (const QJsonValue& row : rows) {
            const QJsonArray values = row.toArray();
            QString body = values.at(4).toString();
            // With the frame and the line break removed, a page of the test is reduced to the
            // single line its writer produced.
            body.remove(QStringLiteral("<HTML><BODY>\n")).remove(QStringLiteral("<BR>\n")).remove(QStringLiteral("\n</BODY></HTML>"));
            // Each arg call fills the lowest numbers still open: the first pair takes %1 and %2,
            // the page %3, the last pair %4 and %5. Texts passed together are put in at once, so a
            // percent sign in one is not taken for the place of the other.
            pages << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                         .arg(values.at(0).toString(), values.at(1).toString())
                         .arg(values.at(2).toInt())
                         .arg(values.at(3).toString(), body);
        }
        return pages;
    }
    QString Name(int row) const { return m_doc->m_students[std::size_t(row)]->GetName(); }
    // The result lists show names with the first name first, while the pages carry the name as the
    // class stores it; hence two helpers.
    QString Listed(int row) const { return NameFirstLast(Name(row)); }
    QString Posted(int row, const QString& title, int page, const QString& asked) const
    {
        return QStringLiteral("parent%1@home.example | %2 | %3 | Term 3 | %4 #%5%6")
            .arg(row)
            .arg(title)
            .arg(page)
            .arg(Name(row))
            .arg(100 + row)
            .arg(asked);
    }

    // The test's own web session, with the program's state of the test environment.
    WebContext Web() { return {m_session, AppState::Global()}; }

    // Declared first and so destroyed last; the service is handed this session in the constructor.
    WebSession m_session;
    // Stands before the password store, which is created from its profile, so the profile outlives
    // the store.
    TestEnvironment m_env;
    WebTestService m_service;
    std::unique_ptr<PasswordStore> m_passwords;
    std::unique_ptr<CGDoc> m_doc;
    // Holds the answers and the record of one test. Results are added up over several uploads, so
    // results[1] belongs to the second run of a test.
    CancellingSteps m_steps;
};

// One upload command with the title, page and caption it must use, written out as literals so that
// a change in the program's descriptors shows up as a failure.
struct ReportCase {
    const char* test;
    WebUploads::Reports which;
    const char* title;
    // Page of the service: 0 is Assignments, 1 is Attendance and 2 is Grades, as the message test
    // at the end pairs them.
    int page;
    const char* caption;
};

class WebReportUploadsTest : public WebUploadsTest, public ::testing::WithParamInterface<ReportCase>
{
};

TEST_P(WebReportUploadsTest, EachCheckedStudentGetsOwnPageUnderTheCommandsTitle)
{
    const ReportCase& command = GetParam();
    // Lists the rows taken off the selection; rows not named stay checked.
    m_steps.uncheckedRows = std::vector<int>{1};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(command.which, 0);

    const QString title = QLatin1String(command.title);
    // No dates and no subject appear in the expected text, since none were asked for by these
    // commands here.
    EXPECT_EQ(Stored(), (QStringList{Posted(0, title, command.page, QStringLiteral(" category 1")),
                                     Posted(2, title, command.page, QStringLiteral(" category 1"))}));
    EXPECT_TRUE(m_steps.asked.contains(QLatin1String(command.caption)));
    ASSERT_EQ(m_steps.results.size(), 1u);
    const WebSteps::Results& results = m_steps.results[0];
    EXPECT_EQ(results.Successful(), (QStringList{Listed(0), Listed(2)}));
    // Row 1 unchecked, row 3 checked without a web ID and the teacher went on.
    EXPECT_EQ(results.NotAttempted(), (QStringList{Listed(1), Listed(3)}));
    EXPECT_TRUE(results.Unsuccessful().isEmpty());
    // No answer was queued for this question, and the run still went on, as the results above
    // show.
    EXPECT_EQ(m_env.prompt().Messages().back().text,
        Listed(3) + QStringLiteral(" does not have an Email Address and no report will be uploaded. Do you wish to "
                                   "post the rest of the class?"));
    EXPECT_TRUE(m_doc->IsModified());
}

// The last argument names each case after its first field, such as "ReportCards". These names have
// to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Commands, WebReportUploadsTest,
    ::testing::Values(ReportCase{"StudentReports", WebUploads::Reports::StudentReports, "Student Report", 2,
                          "Upload Student Reports for the following students."},
        ReportCase{"ReportCards", WebUploads::Reports::ReportCards, "Report Card", 2,
            "Upload Report Cards for the following students."},
        ReportCase{"AttendanceReports", WebUploads::Reports::AttendanceReports, "Attendance Report", 1,
            "Upload Attendance Report for the following students."}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.test); });

// A kind of the test that names the upload in its descriptor is what the upload posts,
// under the title and on the page it gives: nothing else names it.
TEST_F(WebUploadsTest, AKindThatNamesTheUploadIsPostedUnderItsTitle)
{
    ReportKind note = UploadTestKind("student", ReportKind::Scope::Student, true);
    note.name = QStringLiteral("note");
    // Replaces the posts copied from the "student" kind, so this kind brings its own title and
    // page.
    note.webPosts = {{.upload = ReportKind::Upload::StudentReports, .title = QStringLiteral("Progress Note"), .page = 1}};
    std::vector<const ReportKind*> kinds = {&note};
    // The usual kinds follow, and one of them names the same upload. The new kind stands first,
    // and its title is the one expected.
    kinds.insert(kinds.end(), UploadTestKinds().begin(), UploadTestKinds().end());
    ReportKinds::Install(&kinds);
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);
    // Put back here because the installed list is a local of this test, and the destructor of the
    // fixture runs after it is gone.
    ReportKinds::Install(&UploadTestKinds());
    EXPECT_EQ(Stored(), QStringList{Posted(0, QStringLiteral("Progress Note"), 1, QStringLiteral(" category 1"))});
}

TEST_F(WebUploadsTest, AttendanceDaysReachEveryPage)
{
    // Both days must arrive in the request; the page writes them in ISO form, which gives the
    // "from 2026-09-01 to 2026-09-30" expected below.
    m_steps.days = WebSteps::Days{QDate(2026, 9, 1), QDate(2026, 9, 30)};
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::AttendanceReports, 0);
    EXPECT_EQ(Stored(), QStringList{Posted(0, QStringLiteral("Attendance Report"), 1,
                            QStringLiteral(" category 1 from 2026-09-01 to 2026-09-30"))});
}

TEST_F(WebUploadsTest, APageThatFailsOrIsRefusedIsListedAndNeverPostedUnderAnotherStudent)
{
    // Row 0's page cannot be made, row 1's is refused by the service: only row 2 is stored,
    // under its own name; the run goes on after each.
    g_failingRow = 0;
    // Has to be set before the upload starts, so that the refusing transport is in front of the
    // real one when the pages are posted.
    m_session.wrapTransport = [](std::shared_ptr<WebTransport> inner) {
        return std::make_shared<RefusingTransport>(inner, QStringLiteral("parent1@home.example"));
    };
    // Row 3 has no web ID; leaving it out keeps the question about it from mixing with the two
    // failures.
    m_steps.uncheckedRows = std::vector<int>{3};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);

    EXPECT_EQ(Stored(), QStringList{Posted(2, QStringLiteral("Student Report"), 2, QStringLiteral(" category 1"))});
    ASSERT_EQ(m_steps.results.size(), 1u);
    // Both kinds of failure end up in the same list, in the order of the rows: the page that threw
    // and the page that was refused.
    EXPECT_EQ(m_steps.results[0].Unsuccessful(), (QStringList{Listed(0), Listed(1)}));
    EXPECT_EQ(m_steps.results[0].Successful(), QStringList{Listed(2)});
    // The last failure's message is the one shown.
    EXPECT_EQ(m_steps.results[0].ErrorText(), QStringLiteral("Error Message: The page is too large."));
}

TEST_F(WebUploadsTest, AnArchivedStudentIsListedByTheNameWithoutTheArchiveMark)
{
    m_doc->m_students[0]->SetArchived(true);
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);

    ASSERT_EQ(m_steps.results.size(), 1u);
    // Listed(0) cannot be used here, because it starts from GetName, which carries the mark once
    // the student is archived.
    EXPECT_EQ(m_steps.results[0].Successful(),
        (QStringList{NameFirstLast(m_doc->m_students[0]->NameUnmarked()), Listed(1), Listed(2)}));
}

// The service knows a student by web ID and name: an archived student is enrolled and
// posted under the name without the archive mark, so archiving keeps the pages posted before.
TEST_F(WebUploadsTest, AnArchivedStudentIsEnrolledAndPostedByTheNameWithoutTheArchiveMark)
{
    // Only row 0 takes part. It is posted once before and once after it is archived, with two
    // different commands, so the second page does not replace the first.
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);
    m_doc->m_students[0]->SetArchived(true);
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::ReportCards, 0);

    const QString listed = NameFirstLast(m_doc->m_students[0]->NameUnmarked());
    // Makes sure the expected name is itself free of the mark; otherwise the comparisons below
    // would prove nothing.
    ASSERT_FALSE(listed.contains(QLatin1Char('@')));
    // Returns the first column of each row as text, which is why the second query joins name and
    // title into one column.
    const auto rows = [this](const QString& sql) {
        QStringList texts;
        for (const QJsonValue& row : m_service.Query(sql))
            texts << row.toArray().at(0).toString();
        return texts;
    };
    // One single row: archiving has neither renamed the enrolment nor added a second one.
    EXPECT_EQ(rows(QStringLiteral("SELECT studentName FROM enrolments WHERE studentWebId = 'parent0@home.example'")),
        QStringList{listed});
    EXPECT_EQ(rows(QStringLiteral("SELECT studentName || ' | ' || title FROM reports WHERE studentWebId = "
                                  "'parent0@home.example' ORDER BY title")),
        (QStringList{listed + QStringLiteral(" | Report Card"), listed + QStringLiteral(" | Student Report")}));
}

TEST_F(WebUploadsTest, NoToTheMissingAddressQuestionEndsWithoutResults)
{
    // Signed in first, while row 1 still has its address, so that the No queued next is left for
    // the question about the missing address.
    ASSERT_TRUE(WebSignIn(*m_doc, m_steps, Web()).SignIn());
    m_env.prompt().QueueAnswer(Prompt::Answer::No);
    m_doc->m_students[1]->m_email.clear();
    m_doc->m_students[1]->m_idNumber.clear();
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::ReportCards, 0);
    // The question comes when row 1 has its turn. Row 0 was posted by then and stays posted; rows
    // after it are not reached.
    EXPECT_EQ(Stored().size(), 1);
    EXPECT_TRUE(m_steps.results.empty());
}

TEST_F(WebUploadsTest, CancelStopsAfterTheStudentAtHandAndShowsWhatWasPosted)
{
    // Steps 0 and 1 run and the stop comes before step 2, so exactly two students are posted.
    m_steps.stopAt = 2;
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);
    EXPECT_EQ(Stored().size(), 2);
    ASSERT_EQ(m_steps.results.size(), 1u);
    EXPECT_EQ(m_steps.results[0].Successful(), (QStringList{Listed(0), Listed(1)}));
    // Row 3 was never reached, so it is listed as not attempted without the question about its
    // address.
    EXPECT_EQ(m_steps.results[0].NotAttempted(), (QStringList{Listed(2), Listed(3)}));
    // Two pages made for two posted: a page is made only when its student's turn comes, not ahead
    // for the whole class.
    EXPECT_EQ(g_pagesWritten, 2);
}

TEST_F(WebUploadsTest, AClassWithoutStudentsPostsNothingAndShowsEmptyResults)
{
    m_doc->m_students.clear();
    // No message is set yet, which stands for a dialog that was cancelled. This run adds no
    // results, so the single entry checked below comes from the second run.
    WebUploads(*m_doc, m_steps, Web()).UploadMessage();
    m_steps.message = WebSteps::Message{0, QStringLiteral("Hello")};
    WebUploads(*m_doc, m_steps, Web()).UploadMessage();
    EXPECT_TRUE(Stored().isEmpty());
    ASSERT_EQ(m_steps.results.size(), 1u);
    EXPECT_TRUE(m_steps.results[0].Successful().isEmpty());
}

TEST_F(WebUploadsTest, AParentEmailTypedForAStudentIsStoredEnrolledAndPosted)
{
    // One entry for each row. An empty text changes nothing, "40177" is a plain number, and the
    // last entry gives row 3 the address it lacked.
    m_steps.typedWebIds = QStringList{QString(), QStringLiteral("40177"), QString(), QStringLiteral("dent@home.example")};
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);
    EXPECT_EQ(m_doc->m_students[3]->m_email, QStringLiteral("dent@home.example"));
    // An ID number typed is not an address: the student keeps the one it had.
    EXPECT_EQ(m_doc->m_students[1]->m_email, QStringLiteral("parent1@home.example"));
    // All four are posted now, since row 3 has a web ID before the pages are sent.
    EXPECT_EQ(m_steps.results.at(0).Successful().size(), 4);
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM reports WHERE studentWebId = 'dent@home.example'"))
                  .at(0).toArray().at(0).toInt(),
        1);
}

TEST_F(WebUploadsTest, SubjectReportsPostOneRunPerCheckedSubjectEachWithItsResults)
{
    auto second = std::make_unique<CGBSubject>();
    second->m_name = QStringLiteral("Geometry");
    // With a second subject in the class, the command makes two runs, each with its own results
    // window.
    m_doc->m_subjects.push_back(std::move(second));
    const QString algebra = m_doc->m_subjects[0]->m_name;
    m_steps.uncheckedRows = std::vector<int>{1, 3};
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();

    ASSERT_EQ(m_steps.results.size(), 2u);
    EXPECT_EQ(m_steps.results[0].Successful(), (QStringList{Listed(0), Listed(2)}));
    EXPECT_EQ(m_steps.results[1].Successful(), (QStringList{Listed(0), Listed(2)}));
    // Sorted by title, so the Geometry pages come first here although that subject was posted
    // second.
    EXPECT_EQ(Stored(), (QStringList{Posted(0, QStringLiteral("Subject Report - Geometry"), 2, QStringLiteral(" in Geometry category 1")),
                            Posted(2, QStringLiteral("Subject Report - Geometry"), 2, QStringLiteral(" in Geometry category 1")),
                            Posted(0, QStringLiteral("Subject Report - ") + algebra, 2, QStringLiteral(" in %1 category 1").arg(algebra)),
                            Posted(2, QStringLiteral("Subject Report - ") + algebra, 2, QStringLiteral(" in %1 category 1").arg(algebra))}));
    EXPECT_TRUE(m_steps.progressCaptions.contains(QStringLiteral("Uploading Subject Report - Geometry")));

    // Missing assignments: one page over every subject, on the Assignments page.
    m_steps.reportKind = QStringLiteral("missing");
    // No choice of subjects is preset, so both stay selected and the page lists them in the order
    // of the class.
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();
    EXPECT_TRUE(Stored().contains(Posted(0, QStringLiteral("Missing Assignment Report"), 0,
        QStringLiteral(" category 1 listing %1, Geometry").arg(algebra))));
}

TEST_F(WebUploadsTest, MissingAssignmentPagesListTheSubjectsChosenAndTheChoiceIsKept)
{
    auto second = std::make_unique<CGBSubject>();
    second->m_name = QStringLiteral("Geometry");
    // Starts unselected, while the first subject starts selected. The choice below turns both
    // around, so a flag left untouched would be noticed.
    second->m_selectedForReports = 0;
    m_doc->m_subjects.push_back(std::move(second));
    m_steps.reportKind = QStringLiteral("missing");
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    // Names the subjects to keep; the first subject is not named and is therefore switched off.
    m_steps.missingSubjects = QStringList{QStringLiteral("Geometry")};
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();

    // The dialog starts from the class's own choice; the one made is stored in the class.
    EXPECT_EQ(m_steps.missingSubjectsShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_doc->m_subjects[0]->m_selectedForReports, 0);
    EXPECT_EQ(m_doc->m_subjects[1]->m_selectedForReports, 1);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(Stored(), QStringList{Posted(0, QStringLiteral("Missing Assignment Report"), 0,
                            QStringLiteral(" category 1 listing Geometry"))});
}

TEST_F(WebUploadsTest, CutoffReportsPostOnlyTheStudentsOnTheirSideOfTheCutoff)
{
    const QString algebra = m_doc->m_subjects[0]->m_name;
    // Row 3 is left out by hand, so that it shows up as not attempted for a reason other than its
    // average.
    m_steps.uncheckedRows = std::vector<int>{3};
    // Proficiency at 90: 100% and exactly 90% are posted, 60% is not.
    m_steps.reportKind = QStringLiteral("proficiency");
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();
    ASSERT_EQ(m_steps.results.size(), 1u);
    EXPECT_EQ(m_steps.results[0].Successful(), (QStringList{Listed(0), Listed(1)}));
    // A student on the wrong side of the cut-off is listed together with the unchecked one, not as
    // a failure.
    EXPECT_EQ(m_steps.results[0].NotAttempted(), (QStringList{Listed(2), Listed(3)}));

    // Deficiency at the cut-off typed, 90: 90% and 60% are posted, and the cut-off is kept.
    m_steps.reportKind = QStringLiteral("deficiency");
    m_steps.cutoff = 90;
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();
    // Row 1, at exactly 90%, is in both runs: the cut-off itself counts for either notice. Row 0,
    // at 100%, gets no deficiency notice.
    EXPECT_EQ(m_steps.results[1].Successful(), (QStringList{Listed(1), Listed(2)}));
    EXPECT_EQ(m_doc->m_reports.deficiencyCutoff, 90.0f);
    // The title carries the subject's name, so the two deficiency pages can be counted apart from
    // the proficiency pages of the first run.
    EXPECT_EQ(m_service.Query(QStringLiteral("SELECT count(*) FROM reports WHERE title = 'Deficiency Report - %1'").arg(algebra))
                  .at(0).toArray().at(0).toInt(),
        2);
}

TEST_F(WebUploadsTest, AStudentWithNothingGradedGetsNoDeficiencyNotice)
{
    // Row 2 has no scores at all: no average, so no notice, as on paper.
    for (int category = 1; category <= 2; ++category)
        m_doc->m_subjects[0]->Category(category)->Cell(2, 0)->Clear();
    m_steps.uncheckedRows = std::vector<int>{3};
    m_steps.reportKind = QStringLiteral("deficiency");
    m_steps.cutoff = 90;
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();
    ASSERT_EQ(m_steps.results.size(), 1u);
    // Row 0 is above the cut-off with 100% and row 3 is unchecked. Row 2 would be listed here if a
    // missing average were taken as 0.
    EXPECT_EQ(m_steps.results[0].Successful(), QStringList{Listed(1)});
    EXPECT_EQ(m_steps.results[0].NotAttempted(), (QStringList{Listed(0), Listed(2), Listed(3)}));
}

TEST_F(WebUploadsTest, TheCutoffFollowsThePagesKindNotTheChoiceMade)
{
    // The page chosen as the deficiency notice is a plain page here: every checked student
    // gets it and no cut-off is asked.
    static const ReportKind plain = UploadTestKind("deficiency", ReportKind::Scope::Student, false);
    // A copy, so that the exchange below does not change the list shared by the other tests.
    std::vector<const ReportKind*> kinds = UploadTestKinds();
    // Exchanges the kind in its place by name, so the length and the order of the list stay the
    // same.
    std::replace_if(kinds.begin(), kinds.end(), [](const ReportKind* kind) { return kind->name == QLatin1String("deficiency"); },
        &plain);
    ReportKinds::Install(&kinds);
    m_steps.uncheckedRows = std::vector<int>{3};
    m_steps.reportKind = QStringLiteral("deficiency");
    // If a cut-off were applied, 0 would leave out 100%, 90% and 60% alike. Three pages posted
    // show that it played no part.
    m_steps.cutoff = 0;
    WebUploads(*m_doc, m_steps, Web()).UploadSubjectReports();
    ReportKinds::Install(&UploadTestKinds());
    ASSERT_EQ(m_steps.results.size(), 1u);
    EXPECT_EQ(m_steps.results[0].Successful(), (QStringList{Listed(0), Listed(1), Listed(2)}));
    EXPECT_FALSE(m_steps.asked.contains(QStringLiteral("Cutoff")));
}

TEST_F(WebUploadsTest, AssignmentInformationBuildsEachCategoryPageOnceForEveryStudent)
{
    const CGBSubject& subject = *m_doc->m_subjects[0];
    // The two categories of the fixture are at index 1 and 2, matching the category numbers given
    // to the builder.
    const QString first = subject.m_categories[1]->GetName();
    const QString second = subject.m_categories[2]->GetName();
    m_steps.uncheckedRows = std::vector<int>{3};
    WebUploads(*m_doc, m_steps, Web()).UploadAssignmentInfo();

    // Six posts, two categories for three students, from only two pages made.
    EXPECT_EQ(g_pagesWritten, 2);
    ASSERT_EQ(m_steps.results.size(), 1u);
    // The order is category by category, with the students inside each. The category in brackets
    // tells apart the two entries a student has.
    EXPECT_EQ(m_steps.results[0].Successful(),
        (QStringList{Listed(0) + QStringLiteral(" [%1]").arg(first), Listed(1) + QStringLiteral(" [%1]").arg(first),
            Listed(2) + QStringLiteral(" [%1]").arg(first), Listed(0) + QStringLiteral(" [%1]").arg(second),
            Listed(1) + QStringLiteral(" [%1]").arg(second), Listed(2) + QStringLiteral(" [%1]").arg(second)}));
    // DISTINCT reduces the six stored rows to two only if the students of a category got exactly
    // the same title, page and body.
    const QJsonArray stored = m_service.Query(
        QStringLiteral("SELECT DISTINCT title, page, body FROM reports ORDER BY title"));
    ASSERT_EQ(stored.size(), 2);
    // The query sorts by title, so the first row belongs to whichever category name sorts first,
    // not to category 1 as such.
    EXPECT_EQ(stored.at(0).toArray().at(0).toString(), QStringLiteral("Assignment Report - ") + std::min(first, second));
    EXPECT_EQ(stored.at(0).toArray().at(1).toInt(), 0);
    // 100 plus student -1 gives 99: the page was asked for the class and not for one of its
    // students.
    EXPECT_TRUE(stored.at(0).toArray().at(2).toString().contains(QStringLiteral("the class #99 in ")));
}

TEST_F(WebUploadsTest, AssignmentInformationPagesShowTheItemsChosenAndTheChoiceIsKept)
{
    // Last chosen: ID and maximum points; chosen now: name, date and weight.
    AssignmentInfoReport::WriteItems(m_env.profile(), AssignmentInfoReport::kId | AssignmentInfoReport::kMaxPoints);
    // Shares no item with the choice stored before, so an old choice slipping through would be
    // seen on the page.
    const unsigned chosen = AssignmentInfoReport::kName | AssignmentInfoReport::kDate | AssignmentInfoReport::kWeight;
    m_steps.assignmentItems = chosen;
    // Limits the run to one category; with one student checked, exactly one page is stored.
    m_steps.categories = QStringList{m_doc->m_subjects[0]->m_categories[1]->GetName()};
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    WebUploads(*m_doc, m_steps, Web()).UploadAssignmentInfo();

    EXPECT_EQ(m_steps.itemsShown, AssignmentInfoReport::kId | AssignmentInfoReport::kMaxPoints);
    // This choice is kept in the profile, unlike the choice of subjects for missing assignments,
    // which is kept in the class.
    EXPECT_EQ(AssignmentInfoReport::ReadItems(m_env.profile()), chosen);
    const QJsonArray stored = m_service.Query(QStringLiteral("SELECT body FROM reports"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.at(0).toArray().at(0).toString().contains(QStringLiteral(" category 1 items %1").arg(chosen)));
}

TEST_F(WebUploadsTest, AMessageGoesToThePageChosenWithItsLinesAndTheTeachersName)
{
    struct PageCase {
        int chosen;
        const char* title;
        int posted;
    };
    // The position in the dialog is not the page number of the service: 0 goes to page 2, 1 to
    // page 0 and 2 to page 1.
    const PageCase cases[] = {{0, "Message - Grades", 2}, {1, "Message - Assignments", 0}, {2, "Message - Attendance", 1}};
    m_steps.uncheckedRows = std::vector<int>{1, 2, 3};
    for (const PageCase& page : cases) {
        m_steps.message = WebSteps::Message{page.chosen, QStringLiteral("Quiz Friday\r\nBring a <pencil>")};
        WebUploads(*m_doc, m_steps, Web()).UploadMessage();
        // Pages of the earlier rounds stay stored, so the title picks out the one posted in this
        // round.
        const QJsonArray stored = m_service.Query(
            QStringLiteral("SELECT page, body FROM reports WHERE title = '%1'").arg(QLatin1String(page.title)));
        ASSERT_EQ(stored.size(), 1) << page.title;
        EXPECT_EQ(stored.at(0).toArray().at(0).toInt(), page.posted) << page.title;
        // The body is three framed pages in a row: the message, an empty paragraph and the
        // teacher's name from the program's state. The line break becomes a paragraph mark, and
        // the angle brackets are escaped so that they show as text.
        EXPECT_EQ(stored.at(0).toArray().at(1).toString(),
            QStringLiteral("<HTML><BODY>\nQuiz Friday<P>\nBring a &lt;pencil&gt;\n</BODY></HTML>"
                           "<HTML><BODY>\n<P>\n</BODY></HTML>"
                           "<HTML><BODY>\nAnn Ames\n</BODY></HTML>"));
    }
}

TEST_F(WebUploadsTest, AnUploadWhosePagesTheProgramDoesNotHaveIsNotOffered)
{
    const std::vector<const ReportKind*> none;
    ReportKinds::Install(&none);
    EXPECT_EQ(WebUploads::KindOf(WebUploads::Reports::StudentReports, false), nullptr);
    EXPECT_TRUE(WebUploads::SubjectKinds(false).empty());
    WebUploads(*m_doc, m_steps, Web()).UploadReports(WebUploads::Reports::StudentReports, 0);
    WebUploads(*m_doc, m_steps, Web()).UploadAssignmentInfo();
    EXPECT_TRUE(m_steps.asked.isEmpty());
    // The check for the pages comes before the sign-in, so the service does not receive a single
    // request.
    EXPECT_EQ(m_service.RequestCount(), 0);
    // The empty list is a local, and the check below needs the "student" kind to be installed
    // again.
    ReportKinds::Install(&UploadTestKinds());
    // A standards-based class posts its report cards from the student report.
    m_doc->m_standardsBased = true;
    EXPECT_EQ(WebUploads::KindOf(WebUploads::Reports::ReportCards, true)->name, QStringLiteral("student"));
}

} // namespace
