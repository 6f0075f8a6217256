/*
 * Posts report pages, assignment information and messages to the students' pages on the web
 * service. Each upload command signs in, asks its questions through m_steps and has the class and
 * accounts brought up to date before anything is posted; a step that fails on the way returns at
 * once. What was chosen is packed into an Upload and a StudentReportRun and handed to Run, the one
 * place that posts, which fills the Results the teacher then sees. The static kind lookups choose
 * from the installed kinds by the class's grading alone.
 */
#include "net/web/WebUploads.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "net/web/AssignmentInfoWalk.h"
#include "net/web/CWebPost.h"
#include "net/web/WebClassNames.h"
#include "net/web/WebReportTitles.h"
#include "net/web/WebSession.h"
#include "platform/AppState.h"
#include "platform/JobProgress.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectSelection.h"

#include <exception>
#include <map>

namespace {

// The first installed kind that the upload posts in a class of the grading, with its
// post; both null when none is.
struct Posted {
    const ReportKind* kind = nullptr;
    const ReportKind::WebPost* post = nullptr;
};

// The installed order decides: the first kind with a post for this command and grading wins, and
// later ones are not looked at. The kind and the post are set together, so a caller that has
// checked the kind may use the post.
Posted PostedBy(ReportKind::Upload upload, bool standardsBased)
{
    for (const ReportKind* kind : ReportKinds::All()) {
        if (const ReportKind::WebPost* post = kind->PostedBy(upload, standardsBased))
            return {kind, post};
    }
    return {};
}

QString ErrorText(const QString& message)
{
    return QStringLiteral("Error Message: ") + message;
}

} // namespace

WebUploads::WebUploads(CGDoc& doc, WebSteps& steps, const WebContext& web)
    : m_doc(doc)
    , m_steps(steps)
    , m_web(web)
    , m_prompt(web.app.prompt)
    , m_signIn(doc, steps, web)
{
}

const ReportKind* WebUploads::KindOf(Reports which, bool standardsBased)
{
    return PostedBy(WebStudentReports::Of(which).upload, standardsBased).kind;
}

const ReportKind* WebUploads::AssignmentInfoKind(bool standardsBased)
{
    return PostedBy(ReportKind::Upload::AssignmentInfo, standardsBased).kind;
}

std::vector<const ReportKind*> WebUploads::SubjectKinds(bool standardsBased)
{
    // The map sorts by place, and emplace leaves an entry that is already there. Kinds installed
    // with places 2, 0, 2 give two entries: the kind at 0, then the first of the two at 2.
    std::map<int, const ReportKind*> byPlace; // the first kind installed at a place keeps it
    for (const ReportKind* kind : ReportKinds::All()) {
        if (const ReportKind::Choice* choice = kind->SubjectChoice(standardsBased))
            byPlace.emplace(choice->place, kind);
    }
    std::vector<const ReportKind*> kinds;
    for (const auto& placed : byPlace)
        kinds.push_back(placed.second);
    return kinds;
}

QString WebUploads::MessageBody(const QString& text, const QString& teacherName)
{
    return CGBHTMLFile::TextToHtml(text) + CGBHTMLFile::TextToHtml(QStringLiteral("\r"))
        + CGBHTMLFile::TextToHtml(teacherName);
}

int WebUploads::Rows() const
{
    return int(m_doc.m_students.size());
}

// The chain stops at the first step that fails, so accounts are updated only once the web class is
// there. The refusal is read last and can still fail the whole; a failure without a refusal
// returns false and shows no results.
bool WebUploads::PrepareClass()
{
    // The class, or the new web class the teacher chose on the way, must be the service's.
    if (m_signIn.EnsureWebClass() && m_signIn.UpdateStudentWebAccounts() && m_signIn.ClassRefusal().isEmpty())
        return true;
    // A class the service refused to make: nobody can be posted, and the list says so.
    if (!m_signIn.ClassRefusal().isEmpty())
        m_steps.ShowResults(m_signIn.ClassRefused());
    return false;
}

bool WebUploads::TakeAddresses(const WebSteps::Recipients& recipients)
{
    bool taken = false;
    const std::size_t rows = std::min(m_doc.m_students.size(), std::size_t(recipients.webIds.size()));
    for (std::size_t row = 0; row < rows; ++row) {
        CGBStudentRecord* record = m_doc.m_students[row].get();
        const QString typed = recipients.webIds[qsizetype(row)].trimmed();
        // Text equal to the web ID the student already has is no change, and text that is not an
        // e-mail address is ignored, so the old address stays. Neither counts as taken, which
        // spares the caller an account update.
        if (!record || typed == record->GetWebId() || !IsEmailAddress(typed))
            continue;
        record->m_email = typed;
        taken = true;
    }
    if (taken)
        m_doc.SetModified(true, false);
    return taken;
}

ReportRequest WebUploads::RequestFor(int subject) const
{
    return ReportRequest::For(m_doc, subject, m_web.app);
}

// Failure comes back as a value: the kind is asked for a refusal before any writing, and a
// std::exception thrown while writing becomes the reason text. The caller gets false with the
// reason, or true with the HTML.
WebReportPost::OnePage WebUploads::KindPage(const ReportKind& kind, const ReportRequest& request)
{
    const QString refusal = kind.RefusalOf(request);
    if (!refusal.isEmpty())
        return {false, QString(), refusal};
    try {
        CGBHTMLFile html;
        kind.WritePage(html, request);
        return {true, html.GetHtml(), QString()};
    } catch (const std::exception& error) {
        return {false, QString(), QString::fromLocal8Bit(error.what())};
    }
}

std::optional<unsigned> WebUploads::ChooseAssignmentItems()
{
    Profile* profile = m_web.app.profile;
    // Without a profile the teacher starts from all items and the choice is not stored.
    const std::optional<unsigned> items
        = m_steps.AskAssignmentItems(profile ? AssignmentInfoReport::ReadItems(*profile) : AssignmentInfoReport::kAllItems);
    // The choice is kept as soon as it is confirmed, whatever becomes of the upload.
    if (items && profile)
        AssignmentInfoReport::WriteItems(*profile, *items);
    return items;
}

bool WebUploads::ChooseMissingSubjects()
{
    const std::optional<std::vector<bool>> chosen
        = m_steps.AskMissingSubjects(WebClassNames::Subjects(m_doc), SubjectSelection::Of(m_doc));
    return chosen && SubjectSelection::Apply(m_doc, *chosen);
}

WebUploads::RunEnd WebUploads::Run(StudentReportRun& run, const Upload& upload,
    const std::optional<WebReportPost::OnePage>& page, WebSteps::Results& results)
{
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(upload.progressCaption);
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    const REPORT_TYPE stamp{m_doc.m_info.webClassKey, QString(), QString(), m_web.session.webId, m_web.app.TodayLongDate(),
        m_doc.m_info.termName, upload.page, upload.title, QString()};
    WebReportPost posts(m_doc, *post, m_prompt, stamp, upload.listSuffix, page);
    const WebSteps::Results ran = run.Deliver(posts, progress.get());
    // An ended run returns before the append, so its partial results are dropped while those of
    // earlier runs stay in results.
    if (ran.RunEnd() == RunEnd::Ended)
        return RunEnd::Ended;
    // The check below is on the joined results, so after several categories an earlier failure
    // still sets the error text even when the latest run had none.
    results.Append(ran);
    // The last failure's message is the one shown.
    if (!results.Unsuccessful().isEmpty() || !results.Unanswered().isEmpty())
        results.SetErrorText(ErrorText(results.LastProblem()));
    return ran.RunEnd();
}

void WebUploads::Finish(const WebSteps::Results& results, bool invalidate)
{
    m_steps.ShowResults(results);
    if (invalidate)
        m_doc.InvalidateGrades();
}

void WebUploads::UploadReports(Reports which, int subject)
{
    const WebStudentReports::Commands& command = WebStudentReports::Of(which);
    const Posted posted = PostedBy(command.upload, m_doc.m_standardsBased);
    const ReportKind* kind = posted.kind;
    // The kind is checked first, so a command with no page to post does not sign in. The class is
    // prepared only after the sign-in has succeeded.
    if (!kind || !m_signIn.SignIn() || !PrepareClass())
        return;
    WebSteps::Days days;
    if (which == Reports::AttendanceReports) {
        const std::optional<WebSteps::Days> chosen = m_steps.AskAttendanceDays();
        if (!chosen)
            return;
        days = *chosen;
    }
    const std::optional<WebSteps::Recipients> recipients
        = m_steps.AskUploadStudents(QString::fromLatin1(command.uploadCaption), Rows());
    // PrepareClass updated the accounts before this dialog opened, so addresses typed in it need a
    // second update before posting. The && skips that update when no address changed.
    if (!recipients || (TakeAddresses(*recipients) && !m_signIn.UpdateStudentWebAccounts()))
        return;
    ReportRequest request = RequestFor(kind->allSubjects ? ReportRequest::kAllSubjects : subject);
    request.firstDay = days.first;
    request.lastDay = days.last;
    StudentReportRun run(m_doc, {kind}, recipients->selected, request);
    WebSteps::Results results;
    const Upload upload{posted.post->title, posted.post->page, QString::fromLatin1(command.uploadProgress), QString()};
    if (Run(run, upload, std::nullopt, results) != RunEnd::Ended)
        Finish(results, false);
}

void WebUploads::UploadSubjectReports()
{
    if (!m_signIn.SignIn())
        return;
    const std::optional<WebSteps::Recipients> choice
        = m_steps.AskUploadSubjectReports(SubjectKinds(m_doc.m_standardsBased), Rows());
    if (!choice)
        return;
    const ReportKind* kind = choice->kind;
    const ReportKind::WebPost* post = kind ? kind->PostedBy(ReportKind::Upload::SubjectReports, m_doc.m_standardsBased) : nullptr;
    // Here the dialog comes before PrepareClass, whose account update covers the new addresses, so
    // the answer of TakeAddresses is not needed.
    TakeAddresses(*choice);
    if (!post || !PrepareClass())
        return;
    // A report of every subject chosen is one page per student, under a title without a subject.
    if (kind->allSubjects) {
        if (!ChooseMissingSubjects())
            return;
        const QString& title = post->title;
        StudentReportRun run(m_doc, {kind}, choice->selected, RequestFor(ReportRequest::kAllSubjects));
        WebSteps::Results results;
        if (Run(run, {title, post->page, QStringLiteral("Uploading ") + title, QString()}, std::nullopt, results)
            != RunEnd::Ended)
            Finish(results, true);
        return;
    }
    const QStringList names = WebClassNames::Subjects(m_doc);
    const std::optional<std::vector<bool>> subjects = m_steps.AskSubjects(QStringLiteral("Upload"), names);
    if (!subjects)
        return;
    // A notice goes only to the students on its side of the cut-off, as on paper (the run
    // decides): a student with nothing graded yet has no average and gets none. The page's
    // own kind says which notice it is, as it does for printing and mail.
    const CutoffNotice* notice = CutoffNotice::Of(*kind);
    // The index counts the class's subjects, chosen or not, so the names, the subjects and the
    // request agree; unchosen and empty ones are skipped, not removed. With the second of three
    // chosen, only s = 1 gets through.
    for (std::size_t s = 0; s < subjects->size() && s < m_doc.m_subjects.size(); ++s) {
        CGBSubject* subject = m_doc.m_subjects[s].get();
        if (!(*subjects)[s] || !subject)
            continue;
        const QString title = WebReportTitles::SubjectReport(*kind, m_doc.m_standardsBased, names[qsizetype(s)]);
        // Cancel at the cut-off question keeps the stored cut-off and the upload goes on. A new
        // one is stored before the run, which decides by it who gets a page.
        if (notice) {
            if (const std::optional<int> percent = m_steps.AskCutoff(*notice, int(notice->Cutoff(m_doc))))
                notice->SetCutoff(m_doc, *percent);
        }
        StudentReportRun run(m_doc, {kind}, choice->selected, RequestFor(int(s)));
        WebSteps::Results results;
        const RunEnd end
            = Run(run, {title, post->page, QStringLiteral("Uploading ") + title, QString()}, std::nullopt, results);
        if (end == RunEnd::Ended)
            return;
        m_steps.ShowResults(results);
        // A stopped run leaves the remaining subjects out but still reaches the invalidation
        // below, since subjects other than the one shown were calculated.
        if (end == RunEnd::Stopped)
            break;
    }
    m_doc.InvalidateGrades();
}

void WebUploads::UploadAssignmentInfo()
{
    const Posted posted = PostedBy(ReportKind::Upload::AssignmentInfo, m_doc.m_standardsBased);
    const ReportKind* kind = posted.kind;
    if (!kind || !m_signIn.SignIn())
        return;
    const std::optional<unsigned> items = ChooseAssignmentItems();
    if (!items)
        return;
    const std::optional<std::vector<bool>> subjects
        = m_steps.AskSubjects(QStringLiteral("Upload"), WebClassNames::Subjects(m_doc));
    if (!subjects || !PrepareClass())
        return;
    WebSteps::Results results;
    // The callback given to the walk answers only true or false; this flag keeps a cancelled run
    // apart from one that ended at a question.
    bool cancelled = false;
    // The student question is handed to the walk instead of being asked here. An empty answer
    // means Cancel, or accounts that could not be updated.
    const auto recipients = [this]() -> std::optional<std::vector<bool>> {
        const std::optional<WebSteps::Recipients> chosen
            = m_steps.AskUploadStudents(QStringLiteral("Upload assignment information to the following students."), Rows());
        if (!chosen || (TakeAddresses(*chosen) && !m_signIn.UpdateStudentWebAccounts()))
            return std::nullopt;
        return chosen->selected;
    };
    const bool walked = AssignmentInfoWalk::Walk(m_doc, m_steps, QStringLiteral("Upload"), *subjects, recipients,
        [&](int subject, int category, const QString& name, const std::vector<bool>& students) {
            // One page per category, posted unchanged to every student.
            ReportRequest request = ReportRequest::For(m_doc, subject, m_web.app);
            request.category = category;
            request.items = *items;
            // For a category named Quiz the caption is "Uploading Quiz" and the suffix " [Quiz]".
            // The suffix tells the entries of one student apart, since the results of the
            // categories are joined in one list.
            const Upload upload{WebReportTitles::Named(posted.post->title, name), posted.post->page, QStringLiteral("Uploading ") + name,
                QStringLiteral(" [%1]").arg(name)};
            // The run gets no kind, as the page is made once by KindPage and passed in. If it
            // could not be made, the students are listed as unsuccessful and nothing is posted.
            StudentReportRun run(students, request);
            const RunEnd end = Run(run, upload, KindPage(*kind, request), results);
            cancelled = end == RunEnd::Stopped;
            return end == RunEnd::Done;
        });
    // A run the teacher cancelled shows what went so far; one that ended at a question, nothing.
    if (walked || cancelled)
        Finish(results, false);
}

void WebUploads::UploadMessage()
{
    if (!m_signIn.SignIn() || !PrepareClass())
        return;
    const QString teacher = m_web.app.teacherName;
    const std::optional<WebSteps::Message> message = m_steps.AskMessage(QStringLiteral("[signed] ") + teacher);
    if (!message)
        return;
    const std::optional<WebSteps::Recipients> recipients
        = m_steps.AskUploadStudents(QStringLiteral("Upload message to the following students."), Rows());
    if (!recipients || (TakeAddresses(*recipients) && !m_signIn.UpdateStudentWebAccounts()))
        return;
    const Upload upload{WebReportTitles::Message(message->page), WebReportTitles::MessagePage(message->page),
        QStringLiteral("Uploading Message"), QString()};
    // A message belongs to no subject and is written by no kind, so the run takes just the
    // students and a request of all subjects.
    StudentReportRun run(recipients->selected, RequestFor(ReportRequest::kAllSubjects));
    WebSteps::Results results;
    if (Run(run, upload, WebReportPost::OnePage{true, MessageBody(message->text, teacher), QString()}, results)
        != RunEnd::Ended)
        Finish(results, false);
}
