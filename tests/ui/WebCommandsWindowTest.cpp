// The Web/EMail menu's upload, account and delete commands in the class window, against
// the test service, with the dialogs answered by script.

#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "Screenshot.h"
#include "classwindow/ClassFeatures.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/CWebPost.h"
#include "net/web/WebCodes.h"
#include "net/web/WebSession.h"
#include "net/web/WebUploads.h"
#include "net/web/ui/CGBDialogUploadStudentReports.h"
#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"
#include "net/web/ui/CGBDialogWebEnterTerm.h"
#include "net/web/ui/WindowWebTransport.h"
#include "platform/Profile.h"
#include "platform/TeacherNames.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"
#include "support/ProgramKind.h"
#include "support/WebTestService.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The account the tests sign up and sign in with. It serves as both the email address typed into
// the dialogs and the web ID the service is expected to hold for the teacher.
const QString kEmail = QStringLiteral("ms.ames@school.example");
const QString kPassword = QStringLiteral("Pa55 word");

// Builds the class the fixture's tests run on. Its three students differ on purpose: rows 0 and 1
// have an email address, which becomes their web ID, while row 2 has neither address nor ID
// number. Expected counts further down rest on this split, so changing an address here changes how
// many posts the tests see.
std::unique_ptr<CGDoc> WebClass()
{
    auto doc = ClassBuilder().Students(3).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_info.period = QStringLiteral("3");
    doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
    doc->m_students[1]->m_email = QStringLiteral("cole@home.example");
    doc->m_students[2]->m_email.clear();
    doc->m_students[2]->m_idNumber.clear();
    return doc;
}

// Replaces the whole text of the line edit whose object name is the given control ID. A wrong ID
// fails with that ID in the message.
void Type(QDialog* dialog, const char* id, const QString& text)
{
    QLineEdit* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(id));
    // ASSERT_NE returns from this helper alone. The calling lambda goes on, so a dialog answered
    // through Look is still closed and the command does not hang waiting for it.
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

// Presses a button, check box or radio button by its control ID. On a check box this flips the
// state instead of setting it, so the result depends on how the dialog starts: the same call
// unchecks a student who was listed checked and checks one who was not. A disabled button ignores
// click().
template <typename Widget>
void Click(QDialog* dialog, const char* id)
{
    Widget* widget = dialog->findChild<Widget*>(QString::fromLatin1(id));
    ASSERT_NE(widget, nullptr) << id;
    widget->click();
}

// Answers a dialog after a look at it.
std::function<void(QDialog*)> Look(const QString& file, std::function<void(QDialog*)> fill = nullptr, bool ok = true)
{
    // Everything is captured by value because the lambda is queued now and runs later, when a
    // command opens the dialog.
    return [file, fill, ok](QDialog* dialog) {
        // The fill runs before the resize and the screenshot, so the picture shows the dialog as
        // answered and its expectations see the state the dialog opened in.
        if (fill)
            fill(dialog);
        dialog->adjustSize();
        Screenshot(*dialog, file);
        // Closing through done() sets the result directly, without passing through accept() or
        // reject(). With ok false the command sees a cancelled dialog.
        dialog->done(ok ? QDialog::Accepted : QDialog::Rejected);
    };
}

// The page of a report kind of the test: the student's name and number, or the class's.
void WriteWindowUploadPage(CGBHTMLFile& html, const ReportRequest& request)
{
    // A negative student index stands for the whole class, so it must be tested before it is used
    // as an index into the students.
    const QString whose = request.student >= 0 ? request.doc->m_students[std::size_t(request.student)]->GetName()
                                               : QStringLiteral("the class");
    // The number makes each page traceable to its row: row 0 gives #100 and row 2 gives #102,
    // which is how the upload test proves that a student got their own page and not a neighbour's.
    html.WriteLines(QStringLiteral("%1 #%2").arg(whose).arg(100 + request.student));
}

// Per-student pages of every upload but the missing-assignment report.
const std::vector<const ReportKind*>& WindowUploadKinds()
{
    // Makes a kind that differs from the program's mainly in its page writer. The name doubles as
    // the key for ProgramKind, so it has to be the name of a real kind.
    static const auto make = [](const char* name, ReportKind::Scope scope, ReportKind::Notice notice = ReportKind::Notice::None) {
        ReportKind kind;
        kind.name = QLatin1String(name);
        kind.scope = scope;
        kind.writePage = &WriteWindowUploadPage;
        kind.notice = notice;
        // What is posted and whether grades are read come from the program's own descriptor, so
        // the titles and page numbers the tests find on the service are the real ones and only the
        // page body is the test's.
        kind.webPosts = ProgramKind(name).webPosts;
        kind.readsGrades = ProgramKind(name).readsGrades;
        return kind;
    };
    // Built once, on the first call, and kept until the program ends, so the addresses collected
    // below stay valid across tests. The subject upload test depends on the missing-assignment
    // kind not being here: it expects that button to be disabled.
    static const ReportKind kinds[] = {make("student", ReportKind::Scope::Student),
        make("card1", ReportKind::Scope::Student), make("attendance", ReportKind::Scope::Student),
        make("subject", ReportKind::Scope::Student),
        make("deficiency", ReportKind::Scope::Student, ReportKind::Notice::Deficiency),
        make("proficiency", ReportKind::Scope::Student, ReportKind::Notice::Proficiency),
        make("assignment-info", ReportKind::Scope::Class)};
    // The list is written out by hand, so a kind added to the array above is not offered until its
    // address is added here too.
    static const std::vector<const ReportKind*> all
        = {&kinds[0], &kinds[1], &kinds[2], &kinds[3], &kinds[4], &kinds[5], &kinds[6]};
    return all;
}

// Runs the menu commands of a real class window against a service of its own. A test queues its
// dialog answers and prompt answers first, then calls Command, which works through them in order,
// and afterwards checks three things: the titles of the dialogs shown, the messages of the prompt,
// and the rows and requests the service recorded. Queued answers must match the dialogs in number
// and order, since an answer is bound to its dialog by position and not by title.
class WebCommandsWindowTest : public ::testing::Test
{
protected:
    WebCommandsWindowTest()
        : m_window(WebClass())
    {
        // Set before the password store is created on the next line. The environment belongs to
        // the whole process, so the destructor takes the variable out again for the tests that
        // follow.
        qputenv("MARKLOW_NO_KEYRING", "1");
        m_passwords = PasswordStore::ForProfile(m_window.Env().profile(), nullptr);
        WebSession& session = m_features.Web();
        // The session is pointed at the fixture's service, with the certificate file that goes
        // with it, before any command can open a connection.
        session.address = m_service.Address();
        session.caFile = WebTestService::CaFile();
        // The session gets a plain pointer while m_passwords keeps ownership, so the store must
        // not be reset while commands still run.
        session.passwords = m_passwords.get();
        WindowWebTransport::Install(session);
        // Later expectations spell this name out: the signature line of an uploaded message and
        // the heading of the Teacher Information dialog both have to show it.
        TeacherNames{QStringLiteral("Ann Ames"), {}}.Store(AppState::Global(), m_window.Env().profile());
    }
    ~WebCommandsWindowTest() override
    {
        // The list of kinds is shared by the whole program, so the one a test installed is
        // withdrawn here, whether or not the test got to its end.
        ReportKinds::Install(nullptr);
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // Rows come back as an array of arrays, one inner array per row. A count is therefore read
    // with at(0).toArray().at(0), and a single web ID compares equal to an array holding an array
    // of one string.
    QJsonArray Query(const char* sql) const { return m_service.Query(QString::fromLatin1(sql)); }
    // Takes the back of the message list, which must not be empty: call it only after a command
    // that has put up a message.
    QString LastMessage() { return m_window.Env().prompt().Messages().back().text; }
    // Queues the answer to the new-account dialog and does nothing else; the account comes into
    // being when the next command needs a sign-in. Call it before queueing the answers for that
    // command's own dialogs, because the sign-up is shown first.
    void SignUp()
    {
        m_dialogs.Answer(Look(QStringLiteral("web-teacher-information.png"), [](QDialog* dialog) {
            // Every box of a new account's dialog is one to type in: no empty read-only one.
            for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                EXPECT_FALSE(edit->isReadOnly()) << edit->objectName().toStdString();
            Type(dialog, "1218", kEmail);
            Type(dialog, "1216", kPassword);
            // The same password goes into both boxes.
            Type(dialog, "1217", kPassword);
        }));
    }

    // The window's features, with their own web session, in place of the program's.
    ClassFeatures m_features;
    // Declared after m_features, so the window is constructed later and destroyed earlier than the
    // features it works with.
    GridWindow m_window;
    WebTestService m_service;
    std::unique_ptr<PasswordStore> m_passwords;
    // The titles in Shown() add up over the whole test and are not cleared between commands, which
    // is why later checks skip the earlier ones with mid().
    ScriptedDialogs m_dialogs;
};

TEST_F(WebCommandsWindowTest, DeleteReportCardsSignsUpThenDeletesForTheCheckedStudents)
{
    QAction* item = m_window.MenuItem({QStringLiteral("&Web/EMail"), QStringLiteral("&Delete from Web")},
        ID_WEB_DELETE_REPORT_CARDS);
    ASSERT_NE(item, nullptr);
    // The command is available before there is an account; signing up is part of running it.
    EXPECT_TRUE(item->isEnabled());

    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-delete-from-web.png"), [](QDialog* dialog) {
        // The dialog's heading is a line edit, so its text is read like that of an input box.
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1028"))->text(),
            QStringLiteral("Delete Report Cards for the following students:"));
        // Student boxes are numbered from 5000 by row, so 5001 is the second student. The box
        // starts checked and this click takes that student out of the delete.
        Click<QCheckBox>(dialog, "5001");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-results.png")));
    m_window.Command(ID_WEB_DELETE_REPORT_CARDS);

    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Teacher Information"), QStringLiteral("Delete From Web"),
                                              QStringLiteral("Web Results")}));
    EXPECT_TRUE(m_features.Web().signedIn);
    // One row, holding the typed address, shows both that the account was created and that it was
    // created once.
    EXPECT_EQ(Query("SELECT webId FROM teachers"), (QJsonArray{QJsonValue(QJsonArray{kEmail})}));
    // Row 0 was asked for and refused (nothing posted), row 1 unchecked, row 2 has no web ID.
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 1);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("A Report Card for ")));
}

// A student of the class's web class who is not in the class (another class file's, sharing
// the key) is listed before a delete, unchecked: the one checked goes, and nothing else.
TEST_F(WebCommandsWindowTest, AStudentNotInTheClassGoesOnlyWhenChecked)
{
    // Leaves the second student out and accepts at once, without a screenshot. It is used for the
    // delete dialog of both commands in this test.
    const auto uncheckSecond = [](QDialog* dialog) {
        Click<QCheckBox>(dialog, "5001");
        dialog->accept();
    };
    // The first command is preparation: it signs the teacher up and shows three dialogs (sign-up,
    // delete, results). The second command then starts signed in, and mid(3) further down skips
    // exactly those three.
    SignUp();
    m_dialogs.Answer(uncheckSecond);
    m_dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    m_window.Command(ID_WEB_DELETE_REPORT_CARDS);
    // Another class file's two students in the web class of this one.
    const std::unique_ptr<CWebPost> post = m_features.Web().MakeBackgroundPost();
    // The key is read after the first command has run, and the strangers are then enrolled under
    // the same teacher and key so that they land in this class's web class.
    const QString key = m_window.Doc().m_info.webClassKey;
    ASSERT_EQ(post->AddClass({kEmail, key, QStringLiteral("Algebra 3")}).m_code, WebCodes::kOk);
    // The two share one web ID and differ only in name. The removal therefore has to go by name as
    // well: matching on the ID alone would take both out.
    for (const char* other : {"Kim Other", "Lee Other"}) {
        post->AddStudent({QStringLiteral("kin@other.example"), QLatin1String(other)});
        ASSERT_EQ(post->AddStudentClass({QStringLiteral("kin@other.example"), QLatin1String(other), kEmail, key}).m_code,
            WebCodes::kOk);
    }

    m_dialogs.Answer(Look(QStringLiteral("web-students-not-in-class.png"), [](QDialog* dialog) {
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->isChecked());
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->isChecked());
        // Checks the second stranger, Lee Other; the first box, Kim Other, stays as it opened.
        Click<QCheckBox>(dialog, "5001");
    }));
    // The removals have a results dialog of their own, shown before the report card delete goes on
    // to its usual two dialogs.
    m_dialogs.Answer(Look(QStringLiteral("web-removals.png")));
    m_dialogs.Answer(uncheckSecond);
    m_dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    m_window.Command(ID_WEB_DELETE_REPORT_CARDS);
    EXPECT_EQ(m_dialogs.Shown().mid(3), (QStringList{QStringLiteral("Students Not in This Class"), QStringLiteral("Web Results"),
                                             QStringLiteral("Delete From Web"), QStringLiteral("Web Results")}));
    // Kim Other still being enrolled, and nobody else under that web ID, proves that one checked
    // box removed one enrolment.
    EXPECT_EQ(Query("SELECT studentName FROM enrolments WHERE studentWebId = 'kin@other.example'"),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("Kim Other")})}));
}

// Request Student Web Password takes the student of the current cell once the teacher is
// signed in, and the grid lets go of that cell: a second request chooses no student.
TEST_F(WebCommandsWindowTest, RequestStudentPasswordTakesTheCurrentStudentAndLetsGoOfTheCell)
{
    m_window.ShowTab(1);
    CGBCellPane& body = m_window.Body();
    // Cells are numbered row by row from 1, and 0 means that no cell is current. Row times columns
    // plus 1 is the first cell of a row: with 10 columns, row 1 gives cell 11. Rows count from 0,
    // so this is the second student.
    m_window.Click(body, body.Columns() * 1 + 1); // row 1
    ASSERT_NE(body.CurrentCell(), 0);
    SignUp();
    // The question is answered from a queue, so the Yes has to be there before the command asks.
    m_window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    m_window.Command(ID_WEB_REQUEST_STUDENT_PASSWORD);
    EXPECT_EQ(body.CurrentCell(), 0);
    const auto& messages = m_window.Env().prompt().Messages();
    // Protects the index below: with fewer than two messages, size() - 2 would wrap round to a
    // huge unsigned number.
    ASSERT_GE(messages.size(), 2u);
    // The question is the last message but one, as the command puts up another after it.
    EXPECT_EQ(messages[messages.size() - 2].text,
        QStringLiteral("Retrieve password for %1?").arg(m_window.Doc().m_students[1]->GetName()));
    EXPECT_EQ(Query("SELECT count(*) FROM requests WHERE op = 'RememberStudentPassword'").at(0).toArray().at(0).toInt(), 1);

    // With no current cell the second request must end without a word: neither the message count
    // nor the number of requests at the service may move.
    const int shown = m_window.Messages();
    m_window.Command(ID_WEB_REQUEST_STUDENT_PASSWORD);
    EXPECT_EQ(m_window.Messages(), shown);
    EXPECT_EQ(Query("SELECT count(*) FROM requests WHERE op = 'RememberStudentPassword'").at(0).toArray().at(0).toInt(), 1);
}

TEST_F(WebCommandsWindowTest, TheAccountCommandsAndTheOtherDeletesShowTheirDialogs)
{
    // Change Data Web Address needs no sign-in and takes no http:// address.
    m_dialogs.Answer(Look(QStringLiteral("web-change-upload-address.png"), [this](QDialog* dialog) {
        // A copy is taken because replace() changes the string in place. Only the scheme differs
        // from the working address, so the refusal can have no other cause than http.
        QString http = m_service.Address();
        Type(dialog, "1028", http.replace(QStringLiteral("https:"), QStringLiteral("http:")));
    }));
    // The refused address brings the dialog up a second time. Cancelling it leaves the session
    // with the address it had, as checked after the command.
    m_dialogs.Answer(Look(QStringLiteral("web-change-upload-address-again.png"), nullptr, false));
    m_window.Command(ID_WEB_CHANGE_DATA_ADDRESS);
    EXPECT_EQ(m_features.Web().address, m_service.Address());
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The data web address must be an https:// address")));
    // Two dialogs and no Teacher Information among them: the command ran without a sign-in.
    ASSERT_EQ(m_dialogs.Shown().size(), 2);

    // Without an account: the sign-up of the next command creates it.
    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-delete-web-report.png"), [](QDialog* dialog) {
        Click<QRadioButton>(dialog, "1129");
    }));
    // The subject list starts with nothing chosen for this purpose, so the click picks the first
    // subject.
    m_dialogs.Answer(Look(QStringLiteral("web-subject.png"), [](QDialog* dialog) { Click<QCheckBox>(dialog, "5000"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-results-subject.png")));
    m_window.Command(ID_WEB_DELETE_SUBJECT_REPORTS);
    // One request for each of the two students with a web ID; the third student has none and
    // causes no request.
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 2);

    // Logging off makes the next command ask for a sign-in. The account now exists, so the sign-in
    // dialog appears instead of the sign-up one, already filled with the address and password used
    // before.
    m_window.Command(ID_WEB_LOG_OFF);
    m_dialogs.Answer(Look(QStringLiteral("web-sign-in.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1220"))->text(), kEmail);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1140"))->text(), kPassword);
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-delete-message.png"), [](QDialog* dialog) { Click<QRadioButton>(dialog, "1135"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-delete-messages.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-results-message.png")));
    m_window.Command(ID_WEB_DELETE_MESSAGE);
    // The service keeps its log for the whole test, so this count includes the two subject deletes
    // above: the message delete added two more.
    EXPECT_EQ(Query("SELECT json_extract(fields, '$') FROM requests WHERE op = 'DeleteReport'").size(), 4);

    m_dialogs.Answer(Look(QStringLiteral("web-remember-teacher-password.png")));
    m_window.Command(ID_WEB_REQUEST_TEACHER_PASSWORD);
    EXPECT_EQ(LastMessage(), QStringLiteral("Password emailed to %1.").arg(kEmail));

    // This command asks for a sign-in although the session is already signed in from the delete
    // before it, so it needs an answer of its own.
    m_dialogs.Answer(Look(QStringLiteral("web-sign-in-again.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-change-teacher-information.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1136"))->text(),
            QStringLiteral("Change web information for Ann Ames."));
    }, false));
    m_window.Command(ID_WEB_UPDATE_TEACHER);

    m_window.Command(ID_WEB_OPEN_LOGIN_PAGE);
    // This dialog is built directly and drawn without being run, so it needs no scripted answer
    // and does not appear in Shown().
    CGBDialogWebEnterTerm term;
    term.adjustSize();
    Screenshot(term, QStringLiteral("web-grading-period.png"));
}

// The teacher's web login is the window's web session's: Class Information shows the
// account the teacher last signed in to, where the profile still keeps the one the sign-in
// started from, and what the teacher types there is the session's and the profile's.
TEST_F(WebCommandsWindowTest, ClassInformationShowsAndChangesTheWebLoginOfTheSignIn)
{
    const QString other = QStringLiteral("mr.bell@school.example");
    // Both accounts are created straight at the service, without dialogs, so that the test can
    // start from one and sign in as the other.
    for (const QString& email : {kEmail, other}) {
        const TEACHER_TYPE teacher{email, kPassword, QStringLiteral("Ann Ames"), QString()};
        m_features.Web().MakeBackgroundPost()->AddTeacher(teacher);
    }
    // Gives the profile a different account from the one signed in to below. Were they the same,
    // the test could not tell which of the two Class Information shows.
    m_window.Env().profile().Set(ProfileKey::WebId, kEmail);

    // Update Teacher Web Information signs in afresh, here as the other teacher; the change
    // of the account is then cancelled.
    m_dialogs.Answer([&other](QDialog* dialog) {
        Type(dialog, "1220", other);
        Type(dialog, "1140", kPassword);
        dialog->accept();
    });
    // Cancels the Teacher Information dialog. The sign-in before it stands all the same, and the
    // next assertion confirms that the profile was left at the first account.
    m_dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
    m_window.Command(ID_WEB_UPDATE_TEACHER);
    ASSERT_EQ(m_dialogs.Shown(),
        (QStringList{QStringLiteral("Web Sign-In"), QStringLiteral("Teacher Information")}));
    ASSERT_EQ(m_window.Env().profile().Text(ProfileKey::WebId), kEmail);

    const QString typed = QStringLiteral("ann.ames@home.example");
    m_dialogs.Answer([&](QDialog* dialog) {
        QLineEdit* login = dialog->findChild<QLineEdit*>(QStringLiteral("1032"));
        ASSERT_NE(login, nullptr);
        // The session's account is expected here and not the profile's, which at this moment still
        // holds kEmail.
        EXPECT_EQ(login->text(), other);
        login->setText(typed);
        dialog->accept();
    });
    m_window.Command(ID_CLASS_CHANGE_CLASS_INFO);
    EXPECT_EQ(m_dialogs.Shown().back(), QStringLiteral("Class Information"));
    // The typed login has to reach both places; if either kept its old value, the session and the
    // profile would disagree again.
    EXPECT_EQ(m_features.Web().webId, typed);
    EXPECT_EQ(m_window.Env().profile().Text(ProfileKey::WebId), typed);
}

// Update Teacher Web Information names the teacher as the profile holds the name when the
// command starts, one another program (the tool) stored since the program read it among them.
TEST_F(WebCommandsWindowTest, UpdateTeacherNamesTheTeacherTheProfileHoldsNow)
{
    m_features.Web().MakeBackgroundPost()->AddTeacher({kEmail, kPassword, QStringLiteral("Ann Ames"), QString()});
    Profile& profile = m_window.Env().profile();
    profile.Set(ProfileKey::WebId, kEmail);
    // Writes the web ID to the file before a second Profile opens it, so that the two objects
    // start from the same contents.
    ASSERT_TRUE(profile.Sync());
    {
        // A second Profile on the same file plays the other program. The window's own object is
        // not told of the change and can learn of it only by reading the file again.
        Profile other(profile.FileName());
        other.Set(ProfileKey::TeacherName, QStringLiteral("Dr. Ames"));
        ASSERT_TRUE(other.Sync());
    }
    m_dialogs.Answer([](QDialog* dialog) {
        Type(dialog, "1220", kEmail);
        Type(dialog, "1140", kPassword);
        dialog->accept();
    });
    m_dialogs.Answer([](QDialog* dialog) {
        // The heading must carry the name just written to the file. Finding the fixture's Ann Ames
        // here would mean the command used what it had read earlier.
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1136"))->text(),
            QStringLiteral("Change web information for Dr. Ames."));
        dialog->reject();
    });
    m_window.Command(ID_WEB_UPDATE_TEACHER);
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Web Sign-In"), QStringLiteral("Teacher Information")}));
}

TEST_F(WebCommandsWindowTest, ReportUploadsPostEachChosenStudentsOwnPage)
{
    const QStringList menu = {QStringLiteral("&Web/EMail")};
    // Without the pages the report uploads are not offered; a message always is.
    const std::vector<const ReportKind*> none;
    // An empty list is installed, as opposed to the null pointer the destructor passes: the
    // program then has a list of kinds with nothing in it.
    ReportKinds::Install(&none);
    EXPECT_FALSE(m_window.MenuItem(menu, ID_WEB_UPLOAD_STUDENT_REPORTS)->isEnabled());
    EXPECT_FALSE(m_window.MenuItem(menu, ID_WEB_UPLOAD_SUBJECT_REPORTS)->isEnabled());
    EXPECT_TRUE(m_window.MenuItem(menu, ID_WEB_UPLOAD_MESSAGE)->isEnabled());
    ReportKinds::Install(&WindowUploadKinds());
    EXPECT_TRUE(m_window.MenuItem(menu, ID_WEB_UPLOAD_STUDENT_REPORTS)->isEnabled());
    m_window.Doc().m_info.termName = QStringLiteral("Term 3");

    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-upload-students.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1213"))->text(),
            QStringLiteral("Upload Student Reports for the following students."));
        // The starting checks follow the web IDs: the first student has an address and is checked,
        // the third has none and is not.
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->isChecked());
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("5002"))->isChecked());
        // Remove Checks, then Check All, which checks the student without a web ID too.
        QPushButton* toggle = dialog->findChild<QPushButton*>(QStringLiteral("1126"));
        // One button does both jobs. The first click clears the boxes and changes its caption to
        // Check All; the second click checks them, the third student included.
        toggle->click();
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->isChecked());
        EXPECT_EQ(toggle->text(), QStringLiteral("Check All"));
        toggle->click();
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("5002"))->isChecked());
        // With all three checked, this takes the second one out again, leaving rows 0 and 2 for
        // the upload.
        Click<QCheckBox>(dialog, "5001");
        // Address boxes are numbered from 6000 by row, so 6002 belongs to the third student, who
        // could not be posted to without an address.
        Type(dialog, "6002", QStringLiteral("dent@home.example"));
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-results.png")));
    m_window.Command(ID_WEB_UPLOAD_STUDENT_REPORTS);
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Teacher Information"), QStringLiteral("Marklow Rudodiruv"),
                                              QStringLiteral("Web Results")}));
    // The address typed in the dialog is kept in the document, so the later uploads of this test
    // find three students with a web ID instead of two.
    EXPECT_EQ(m_window.Doc().m_students[2]->m_email, QStringLiteral("dent@home.example"));
    const QString first = m_window.Doc().m_students[0]->GetName();
    const QString third = m_window.Doc().m_students[2]->GetName();
    // Sorting by web ID fixes the order of the rows, bell before dent. The bodies carry 100 plus
    // the row, #100 and #102, so the unchecked second student has no page and the other two have
    // their own.
    EXPECT_EQ(Query("SELECT studentWebId, title, page, body FROM reports ORDER BY studentWebId"),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("bell@home.example"), QStringLiteral("Student Report"), 2,
                        QStringLiteral("<HTML><BODY>\n%1 #100<BR>\n\n</BODY></HTML>").arg(first)}),
            QJsonValue(QJsonArray{QStringLiteral("dent@home.example"), QStringLiteral("Student Report"), 2,
                QStringLiteral("<HTML><BODY>\n%1 #102<BR>\n\n</BODY></HTML>").arg(third)})}));

    // Attendance over days picked in the calendar.
    m_dialogs.Answer(Look(QStringLiteral("web-upload-attendance-days.png"), [](QDialog* dialog) {
        Click<QRadioButton>(dialog, "1157");
    }));
    // Both calendars are accepted as they open, so the upload covers the dates they propose.
    m_dialogs.Answer(Look(QStringLiteral("web-upload-starting-date.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-ending-date.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-attendance-students.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-attendance-results.png")));
    m_window.Command(ID_WEB_UPLOAD_ATTENDANCE_REPORTS);
    EXPECT_EQ(m_dialogs.Shown().mid(3), (QStringList{QStringLiteral("Attendance Report"), QStringLiteral("Set Starting Date"),
                                                    QStringLiteral("Set Ending Date"), QStringLiteral("Marklow Rudodiruv"),
                                                    QStringLiteral("Web Results")}));
    // Three rows, not two: the third student was given an address in the upload above.
    EXPECT_EQ(Query("SELECT count(*) FROM reports WHERE title = 'Attendance Report' AND page = 1").at(0).toArray().at(0).toInt(), 3);

    // A message of two lines to the Attendance page.
    m_dialogs.Answer(Look(QStringLiteral("web-upload-message.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1129"))->text(), QStringLiteral("[signed] Ann Ames"));
        // Sends the message to the attendance page, which is why its row is expected on page 1,
        // the same page number as the attendance reports.
        Click<QRadioButton>(dialog, "1135");
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("1080"))->setPlainText(QStringLiteral("Line one\nLine two"));
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-message-students.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-message-results.png")));
    m_window.Command(ID_WEB_UPLOAD_MESSAGE);
    const QJsonArray message = Query("SELECT page, body FROM reports WHERE title = 'Message - Attendance'");
    ASSERT_EQ(message.size(), 3);
    EXPECT_EQ(message.at(0).toArray().at(0).toInt(), 1);
    // The line break typed into the message must arrive as a paragraph mark. Only the beginning is
    // compared, which leaves what follows the second line open.
    EXPECT_TRUE(message.at(0).toArray().at(1).toString().startsWith(QStringLiteral("<HTML><BODY>\nLine one<P>\nLine two\n")));
}

TEST_F(WebCommandsWindowTest, SubjectAndAssignmentInformationUploadsAskForSubjectsAndCategories)
{
    ReportKinds::Install(&WindowUploadKinds());
    m_window.Doc().m_info.termName = QStringLiteral("Term 3");
    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-upload-subject-report.png"), [](QDialog* dialog) {
        // The program has no missing-assignment pages here.
        EXPECT_FALSE(dialog->findChild<QRadioButton*>(QStringLiteral("1129"))->isEnabled());
        Click<QRadioButton>(dialog, "1128");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-subject.png"), [](QDialog* dialog) { Click<QCheckBox>(dialog, "5000"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-proficiency-percent.png"), [](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1028"))->text(), QStringLiteral("90"));
        // Replaces the proposed 90 with 0, a value that differs from the default, so the check of
        // the cutoff below shows that the typed number reached the document.
        Type(dialog, "1028", QStringLiteral("0"));
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-subject-results.png")));
    m_window.Command(ID_WEB_UPLOAD_SUBJECT_REPORTS);
    // No dialog for choosing students is in this list; after the percentage the command goes
    // straight to posting.
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Teacher Information"), QStringLiteral("Upload Subject Report"),
                                              QStringLiteral("Subject"), QStringLiteral("Set Proficiency Percent"),
                                              QStringLiteral("Web Results")}));
    EXPECT_EQ(m_window.Doc().m_reports.proficiencyCutoff, 0.0f);
    // Two rows, matching the two students who have a web ID in this test.
    EXPECT_EQ(Query("SELECT count(*) FROM reports WHERE title LIKE 'Proficiency Report - %'").at(0).toArray().at(0).toInt(), 2);

    // The items of the pages, started from the last choice and kept: all but the ID.
    m_dialogs.Answer(Look(QStringLiteral("web-upload-assignment-items.png"), [](QDialog* dialog) {
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("1160"))->isChecked());
        Click<QCheckBox>(dialog, "1160");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-assignment-subject.png"), [](QDialog* dialog) { Click<QCheckBox>(dialog, "5000"); }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-assignment-categories.png"), [](QDialog* dialog) {
        Click<QCheckBox>(dialog, "5000");
        Click<QCheckBox>(dialog, "5001");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-assignment-students.png")));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-assignment-results.png")));
    m_window.Command(ID_WEB_UPLOAD_ASSIGNMENT_INFO);
    // The first command showed five dialogs, at positions 0 to 4, so position 5 is the first
    // dialog of this one.
    EXPECT_EQ(m_dialogs.Shown().mid(5, 2),
        (QStringList{QStringLiteral("Select Assignment Information"), QStringLiteral("Subject")}));
    // The box clicked off is the one bit missing from the stored choice: the mask clears kId and
    // leaves the other items set. The cast makes the complement an unsigned one.
    EXPECT_EQ(AssignmentInfoReport::ReadItems(m_window.Env().profile()),
        AssignmentInfoReport::kAllItems & ~unsigned(AssignmentInfoReport::kId));
    EXPECT_EQ(Query("SELECT count(*) FROM reports WHERE title LIKE 'Assignment Report - %' AND page = 0").at(0).toArray().at(0).toInt(), 4);
}

// The missing-assignment page of a student: the subjects it lists.
void WriteWindowMissingPage(CGBHTMLFile& html, const ReportRequest& request)
{
    // One page covers several subjects, so the writer reads the selection marks in the document.
    // It shows whether the command set those marks before it asked for the page; with no subject
    // marked the text would be empty.
    QStringList listed;
    for (const auto& subject : request.doc->m_subjects) {
        if (subject->m_selectedForReports)
            listed << subject->m_name;
    }
    html.WriteLines(listed.join(QStringLiteral(", ")));
}

TEST_F(WebCommandsWindowTest, MissingAssignmentUploadsAskForTheSubjectsTheyList)
{
    ReportKind missing;
    missing.name = QStringLiteral("missing");
    missing.scope = ReportKind::Scope::Student;
    // One page lists all the chosen subjects, in contrast to the kinds that are uploaded for a
    // single subject, so the command asks with a list of subjects.
    missing.allSubjects = true;
    missing.writePage = &WriteWindowMissingPage;
    missing.webPosts = ProgramKind("missing").webPosts;
    // The kind and this list are local and are installed by address, so both have to live until
    // the command below has finished.
    const std::vector<const ReportKind*> kinds = {&missing};
    ReportKinds::Install(&kinds);
    // The second class is built only for its subject, with the same number of students as the
    // window's class so that the subject fits it.
    auto other = ClassBuilder().Students(3).Build();
    other->m_subjects.front()->m_name = QStringLiteral("Geometry");
    m_window.Doc().m_subjects.push_back(std::move(other->m_subjects.front()));
    // The subject was built as part of the other class, so it has to be told which document it now
    // belongs to; the other class goes away at the end of the test.
    m_window.Doc().m_subjects.back()->SetDocument(&m_window.Doc());
    m_window.Doc().m_info.termName = QStringLiteral("Term 3");
    SignUp();
    m_dialogs.Answer(Look(QStringLiteral("web-upload-missing-report.png"), [](QDialog* dialog) {
        Click<QRadioButton>(dialog, "1129");
        // This dialog lists the students as well as the reports. Unchecking the second, with the
        // third having no web ID, leaves one student to post for.
        Click<QCheckBox>(dialog, "5001");
    }));
    // Both subjects start checked; the first is left out.
    m_dialogs.Answer(Look(QStringLiteral("web-upload-missing-subjects.png"), [](QDialog* dialog) {
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->isChecked());
        Click<QCheckBox>(dialog, "5000");
    }));
    m_dialogs.Answer(Look(QStringLiteral("web-upload-missing-results.png")));
    m_window.Command(ID_WEB_UPLOAD_SUBJECT_REPORTS);
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{QStringLiteral("Teacher Information"), QStringLiteral("Upload Subject Report"),
                                              QStringLiteral("Missing Assignment Report"), QStringLiteral("Web Results")}));
    EXPECT_EQ(m_window.Doc().m_subjects[0]->m_selectedForReports, 0);
    // One row whose body names Geometry alone: the second student and the first subject were both
    // left out, and the page was written after the subject choice was stored.
    EXPECT_EQ(Query("SELECT studentWebId, title, page, body FROM reports"),
        (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("bell@home.example"), QStringLiteral("Missing Assignment Report"), 0,
            QStringLiteral("<HTML><BODY>\nGeometry<BR>\n\n</BODY></HTML>")})}));
}


// Upload Subject Report and Delete Web Report show the kinds offered at the buttons their
// descriptors place them at, each under the dialog's own label; a button whose kind is not
// offered is disabled, and the first offered is checked to start with.
TEST(SubjectReportDialogs, EachButtonShowsTheKindPlacedThere)
{
    // This test needs no window or service: the dialogs are constructed from a class and a list of
    // kinds and examined without being run.
    const std::unique_ptr<CGDoc> doc = WebClass();
    const std::vector<const ReportKind*> offered = WebUploads::SubjectKinds(false);
    // The count is asserted because indexes 0 to 3 are used below: subject, missing assignments,
    // deficiency and proficiency, in that order.
    ASSERT_EQ(offered.size(), 4u);
    struct Button {
        const char* id;
        const char* upload;
        const char* remove;
    };
    // Listed in the order the dialogs hold their buttons, which is not the order of the IDs: 1129
    // comes second. The two dialogs share the labels except at the first button, Subject Report in
    // one and Student Report in the other.
    const Button buttons[] = {{"1125", "Subject Report", "Student Report"},
        {"1129", "Missing Assignments", "Missing Assignments"}, {"1127", "Deficiency Report", "Deficiency Report"},
        {"1128", "Proficiency Report", "Proficiency Report"}};
    CGBDialogUploadStudentReports upload(*doc, offered);
    CGBDialogWebDeleteStudentReport remove(*doc, offered);
    // The casts give both addresses one type, which the braced list needs since the dialogs are of
    // different classes.
    for (const QDialog* dialog : {static_cast<const QDialog*>(&upload), static_cast<const QDialog*>(&remove)}) {
        const QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>();
        // Must stop the test on another count, because the loop uses the same index for the table
        // of four.
        ASSERT_EQ(radios.size(), 4);
        for (qsizetype i = 0; i < radios.size(); ++i) {
            const Button& button = buttons[i];
            EXPECT_EQ(radios[i]->objectName(), QLatin1String(button.id));
            // Comparing the address tells which dialog this round is about and so which label
            // column applies.
            EXPECT_EQ(radios[i]->text(), QLatin1String(dialog == &upload ? button.upload : button.remove)) << button.id;
            EXPECT_TRUE(radios[i]->isEnabled()) << button.id;
        }
    }
    // Without a click the choice is the first kind offered.
    EXPECT_EQ(upload.Kind(), offered[0]);
    upload.findChild<QRadioButton*>(QStringLiteral("1127"))->click();
    // Kind() follows the button's place and not its ID: 1127 stands third and gives index 2, just
    // as 1129 stands second and gives index 1 in the delete dialog.
    EXPECT_EQ(upload.Kind(), offered[2]);
    remove.findChild<QRadioButton*>(QStringLiteral("1129"))->click();
    EXPECT_EQ(remove.Kind(), offered[1]);

    // The two notices alone: the first two buttons are disabled and the deficiency checked.
    CGBDialogUploadStudentReports notices(*doc, {offered[2], offered[3]});
    EXPECT_FALSE(notices.findChild<QRadioButton*>(QStringLiteral("1125"))->isEnabled());
    EXPECT_FALSE(notices.findChild<QRadioButton*>(QStringLiteral("1129"))->isEnabled());
    EXPECT_TRUE(notices.findChild<QRadioButton*>(QStringLiteral("1127"))->isChecked());
    // With the first two buttons disabled, the starting choice moves on to the first kind that is
    // offered, so Kind() never begins at a disabled button here.
    EXPECT_EQ(notices.Kind(), offered[2]);
}

} // namespace
