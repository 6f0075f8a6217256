/*
 * Fills the command set in the constructor, pairing each command id with what it runs and a test
 * of whether it is enabled. Most commands go through Run, which builds the dialogs and one core
 * operation for the class in front and hands the operation to a small lambda. Commands that act on
 * one student take the row from m_grid, and the upload commands for reports depend on which report
 * kinds the class offers.
 */
#include "net/web/ui/WebCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "net/web/ui/WindowWebSteps.h"
#include "net/web/WebAccount.h"
#include "net/web/WebContext.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebUploads.h"
#include "platform/AppState.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"

namespace {

// Ties a menu command to the kind of report it deletes; the constructor makes one command from
// each row of kReportDeletes.
struct ReportDeleteRow {
    int id;
    WebDeletes::Reports kind;
};

struct ReportUploadRow {
    int id;
    WebUploads::Reports kind;
};

// A new row here is enough to add an upload command, provided WebUploads::KindOf knows its kind.
constexpr ReportUploadRow kReportUploads[] = {
    {ID_WEB_UPLOAD_STUDENT_REPORTS, WebUploads::Reports::StudentReports},
    {ID_WEB_UPLOAD_REPORT_CARDS, WebUploads::Reports::ReportCards},
    {ID_WEB_UPLOAD_ATTENDANCE_REPORTS, WebUploads::Reports::AttendanceReports},
};

// True when at least one subject report kind exists for the way this class is graded, standards
// based or not.
bool OffersSubjectReports(const CGDoc& doc)
{
    return !WebUploads::SubjectKinds(doc.m_standardsBased).empty();
}

constexpr ReportDeleteRow kReportDeletes[] = {
    {ID_WEB_DELETE_REPORT_CARDS, WebDeletes::Reports::ReportCards},
    {ID_WEB_DELETE_STUDENT_REPORTS, WebDeletes::Reports::StudentReports},
    {ID_WEB_DELETE_ATTENDANCE_REPORTS, WebDeletes::Reports::AttendanceReports},
};

} // namespace

// The operation type cannot be deduced from a lambda, so each caller names it, as in
// Run<WebDeletes>. The steps and the operation live on this stack frame: act must finish its work
// with them before it returns and must not keep the reference.
template <typename Operation>
void WebCommands::Run(const std::function<void(Operation&)>& act)
{
    // Without a class in front the command does nothing, whatever its enabled test said.
    CGDoc* doc = m_frame.Document();
    if (!doc)
        return;
    // A web command may show and keep settings of the profile (the data web address, the
    // login) and carries the teacher's name to the service and into its dialogs.
    AppState::Global().ReadProfileAfresh();
    WindowWebSteps steps(*doc, &m_frame);
    // The operation works with the steps made just above, which must therefore be declared first
    // and be destroyed last.
    Operation operation(*doc, steps, Web());
    act(operation);
}

WebCommands::WebCommands(ClassWindow& frame, WebSession& session)
    : m_frame(frame)
    , m_session(session)
    , m_grid(frame)
{
    // The shared test for commands that need no more than an open class. The tests are kept and
    // called later, so the frame must outlive this command set.
    const auto open = ClassCommandRules::ClassOpen(frame);
    for (const ReportDeleteRow& row : kReportDeletes) {
        const WebDeletes::Reports kind = row.kind;
        Set({.id = row.id,
            .run = [this, kind] { Run<WebDeletes>([kind](WebDeletes& deletes) { deletes.DeleteReports(kind); }); },
            .enabled = open});
    }
    // An upload is offered while the program has the page it posts.
    for (const ReportUploadRow& row : kReportUploads) {
        const WebUploads::Reports kind = row.kind;
        Set({.id = row.id,
            .run =
                [this, kind] {
                    const CGDoc* doc = m_frame.Document();
                    // The subject is fixed before any dialog opens. The 0 for a missing class is
                    // never used, because Run then returns without calling the lambda.
                    const int subject = doc ? ReportRequest::SubjectIndex(*doc, doc->SubjectInFront()) : 0;
                    Run<WebUploads>([kind, subject](WebUploads& uploads) { uploads.UploadReports(kind, subject); });
                },
            .enabled =
                [&frame, kind] {
                    // The grading basis is read at each test, so the answer follows the class that
                    // is in front at that time.
                    return frame.Document() && WebUploads::KindOf(kind, frame.Document()->m_standardsBased);
                }});
    }
    // Open Web Login Page and Log Off Web call WebAccount directly rather than through Run, so
    // they create no dialogs and do not read the profile again.
    SetRows({
        {.id = ID_WEB_UPLOAD_SUBJECT_REPORTS,
            .run = [this] { Run<WebUploads>([](WebUploads& uploads) { uploads.UploadSubjectReports(); }); },
            .enabled = [&frame] { return frame.Document() && OffersSubjectReports(*frame.Document()); }},
        {.id = ID_WEB_UPLOAD_ASSIGNMENT_INFO,
            .run = [this] { Run<WebUploads>([](WebUploads& uploads) { uploads.UploadAssignmentInfo(); }); },
            .enabled =
                [&frame] {
                    return frame.Document() && WebUploads::AssignmentInfoKind(frame.Document()->m_standardsBased);
                }},
        {.id = ID_WEB_UPLOAD_MESSAGE,
            .run = [this] { Run<WebUploads>([](WebUploads& uploads) { uploads.UploadMessage(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_MESSAGE,
            .run = [this] { Run<WebDeletes>([](WebDeletes& deletes) { deletes.DeleteMessage(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_SUBJECT_REPORTS,
            .run = [this] { Run<WebDeletes>([](WebDeletes& deletes) { deletes.DeleteSubjectReports(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_ASSIGNMENT_INFO,
            .run = [this] { Run<WebDeletes>([](WebDeletes& deletes) { deletes.DeleteAssignmentInfo(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_STUDENT,
            .run =
                [this] {
                    // The row is read before the operation starts and its dialogs open. With no
                    // grid in front it is -1, so no student is picked by default.
                    const int row = StudentRow(false);
                    Run<WebDeletes>([row](WebDeletes& deletes) { deletes.DeleteStudent(row); });
                    // Runs after the operation has returned, whether or not it deleted the
                    // student, so the grid shows the class as it now stands.
                    m_grid.Repaint();
                },
            .enabled = open},
        {.id = ID_WEB_DELETE_CLASS,
            .run = [this] { Run<WebDeletes>([](WebDeletes& deletes) { deletes.DeleteClass(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_TEACHER_ACCOUNT,
            .run = [this] { Run<WebDeletes>([](WebDeletes& deletes) { deletes.DeleteTeacherAccount(); }); },
            .enabled = open},
        {.id = ID_WEB_UPDATE_TEACHER,
            .run = [this] { Run<WebSignIn>([](WebSignIn& signIn) { signIn.UpdateTeacher(); }); },
            .enabled = open},
        {.id = ID_WEB_REQUEST_STUDENT_PASSWORD,
            .run =
                [this] {
                    Run<WebAccount>([this](WebAccount& account) {
                        // The row is handed over as a function, so it is taken, and the current
                        // cell dropped, only when the operation asks for it.
                        account.RequestStudentPassword([this] { return TakeStudentRow(); });
                    });
                },
            .enabled = open},
        {.id = ID_WEB_REQUEST_TEACHER_PASSWORD,
            .run = [this] { Run<WebAccount>([](WebAccount& account) { account.RequestTeacherPassword(); }); },
            .enabled = open},
        {.id = ID_WEB_CHANGE_DATA_ADDRESS,
            .run = [this] { Run<WebAccount>([](WebAccount& account) { account.ChangeDataAddress(); }); },
            .enabled = open},
        {.id = ID_WEB_OPEN_LOGIN_PAGE, .run = [this] { WebAccount::OpenLoginPage(Web()); }, .enabled = open},
        {.id = ID_WEB_LOG_OFF, .run = [this] { WebAccount::LogOff(m_session); }, .enabled = open},
        // A whole drop-down button: a click opens the Upload menu, its own command does nothing.
        {.id = ID_WEB_UPLOAD, .run = [] {}, .enabled = open},
    });
}

WebContext WebCommands::Web() const
{
    return {m_session, AppState::Global()};
}

// With no grid in front there is no current row: the caller chooses between the first student
// (true gives 0) and none (false gives -1).
int WebCommands::StudentRow(bool firstWithoutPane) const
{
    if (!m_grid.GridInFront())
        return firstWithoutPane ? 0 : -1;
    return m_grid.CurrentRow();
}

int WebCommands::TakeStudentRow() const
{
    // Read first, because dropping the current cell below would lose the row.
    const int row = StudentRow(true);
    if (m_grid.GridInFront())
        m_frame.DropCurrentCell();
    return row;
}
