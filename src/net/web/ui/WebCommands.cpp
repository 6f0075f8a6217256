#include "net/web/ui/WebCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "net/web/ui/WindowWebSteps.h"
#include "net/web/WebAccount.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebUploads.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"

#include <algorithm>

namespace {

struct ReportDeleteRow {
    int id;
    WebDeletes::Reports kind;
};

struct ReportUploadRow {
    int id;
    WebUploads::Reports kind;
};

constexpr ReportUploadRow kReportUploads[] = {
    {ID_WEB_UPLOAD_STUDENT_REPORTS, WebUploads::Reports::StudentReports},
    {ID_WEB_UPLOAD_REPORT_CARDS, WebUploads::Reports::ReportCards},
    {ID_WEB_UPLOAD_ATTENDANCE_REPORTS, WebUploads::Reports::AttendanceReports},
};

bool OffersSubjectReports(const CGDoc& doc)
{
    const std::vector<bool> offered = WebUploads::SubjectKindsOffered(doc.m_standardsBased);
    return std::find(offered.begin(), offered.end(), true) != offered.end();
}

constexpr ReportDeleteRow kReportDeletes[] = {
    {ID_WEB_DELETE_REPORT_CARDS, WebDeletes::Reports::ReportCards},
    {ID_WEB_DELETE_STUDENT_REPORTS, WebDeletes::Reports::StudentReports},
    {ID_WEB_DELETE_ATTENDANCE_REPORTS, WebDeletes::Reports::AttendanceReports},
};

} // namespace

WebCommands::WebCommands(ClassWindow& frame)
    : m_frame(frame)
    , m_grid(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    for (const ReportDeleteRow& row : kReportDeletes) {
        const WebDeletes::Reports kind = row.kind;
        Set({.id = row.id,
            .run = [this, kind] { RunOperation([kind](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteReports(kind); }); },
            .enabled = open});
    }
    // An upload is offered while the program has the page it posts.
    for (const ReportUploadRow& row : kReportUploads) {
        const WebUploads::Reports kind = row.kind;
        Set({.id = row.id,
            .run = [this, kind] { RunOperation([kind](CGDoc& doc, WebSteps& steps) { WebUploads(doc, steps).UploadReports(kind); }); },
            .enabled =
                [&frame, kind] {
                    return frame.Document() && WebUploads::KindOf(kind, frame.Document()->m_standardsBased);
                }});
    }
    SetRows({
        {.id = ID_WEB_UPLOAD_SUBJECT_REPORTS,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebUploads(doc, steps).UploadSubjectReports(); }); },
            .enabled = [&frame] { return frame.Document() && OffersSubjectReports(*frame.Document()); }},
        {.id = ID_WEB_UPLOAD_ASSIGNMENT_INFO,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebUploads(doc, steps).UploadAssignmentInfo(); }); },
            .enabled =
                [&frame] {
                    return frame.Document() && WebUploads::AssignmentInfoKind(frame.Document()->m_standardsBased);
                }},
        {.id = ID_WEB_UPLOAD_MESSAGE,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebUploads(doc, steps).UploadMessage(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_MESSAGE,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteMessage(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_SUBJECT_REPORTS,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteSubjectReports(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_ASSIGNMENT_INFO,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteAssignmentInfo(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_STUDENT,
            .run =
                [this] {
                    const int row = StudentRow(false);
                    RunOperation([row](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteStudent(row); });
                    m_grid.Repaint();
                },
            .enabled = open},
        {.id = ID_WEB_DELETE_CLASS,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteClass(); }); },
            .enabled = open},
        {.id = ID_WEB_DELETE_TEACHER_ACCOUNT,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebDeletes(doc, steps).DeleteTeacherAccount(); }); },
            .enabled = open},
        {.id = ID_WEB_UPDATE_TEACHER,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebSignIn(doc, steps).UpdateTeacher(); }); },
            .enabled = open},
        {.id = ID_WEB_REQUEST_STUDENT_PASSWORD,
            .run =
                [this] {
                    RunOperation([this](CGDoc& doc, WebSteps& steps) {
                        WebAccount(doc, steps).RequestStudentPassword([this] { return TakeStudentRow(); });
                    });
                },
            .enabled = open},
        {.id = ID_WEB_REQUEST_TEACHER_PASSWORD,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebAccount(doc, steps).RequestTeacherPassword(); }); },
            .enabled = open},
        {.id = ID_WEB_CHANGE_DATA_ADDRESS,
            .run = [this] { RunOperation([](CGDoc& doc, WebSteps& steps) { WebAccount(doc, steps).ChangeDataAddress(); }); },
            .enabled = open},
        {.id = ID_WEB_OPEN_LOGIN_PAGE, .run = [] { WebAccount::OpenLoginPage(); }, .enabled = open},
        {.id = ID_WEB_LOG_OFF, .run = [] { WebAccount::LogOff(); }, .enabled = open},
        // A whole drop-down button: a click opens the Upload menu, its own command does nothing.
        {.id = ID_WEB_UPLOAD, .run = [] {}, .enabled = open},
    });
}

void WebCommands::RunOperation(const std::function<void(CGDoc&, WebSteps&)>& operation)
{
    CGDoc* doc = m_frame.Document();
    if (!doc)
        return;
    WindowWebSteps steps(*doc, &m_frame);
    operation(*doc, steps);
}

int WebCommands::StudentRow(bool firstWithoutPane) const
{
    if (!m_grid.GridInFront())
        return firstWithoutPane ? 0 : -1;
    return m_grid.CurrentRow();
}

int WebCommands::TakeStudentRow() const
{
    const int row = StudentRow(true);
    if (m_grid.GridInFront())
        m_frame.DropCurrentCell();
    return row;
}
