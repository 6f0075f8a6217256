/*
 * Deletes from the web service what the class has there: report pages by title, one student's
 * enrolment, the whole class or the teacher's account. The page commands share one path:
 * SignInToPages signs in and offers to remove students who are not in the class, dialogs collect
 * the choices, and Run sends one delete per checked student while filling the results that are
 * then shown. The enrolment and class commands go through TakeOffStudent instead. They share the
 * session, whose web ID names the teacher in the requests and so must be set by a sign-in first.
 */
#include "net/web/WebDeletes.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "net/web/AssignmentInfoWalk.h"
#include "net/web/CWebPost.h"
#include "net/web/SharedWebStudents.h"
#include "net/web/WebClassStudents.h"
#include "net/web/WebClassNames.h"
#include "net/web/WebCodes.h"
#include "net/web/WebReportTitles.h"
#include "net/web/WebSession.h"
#include "net/web/WebUploads.h"
#include "platform/AppState.h"
#include "platform/JobProgress.h"

#include <QSet>

using Icon = Prompt::Icon;

namespace {

QString NotPresent(const QString& what)
{
    return what + QStringLiteral(" is not present\nDo you wish to continue?");
}

} // namespace

WebDeletes::WebDeletes(CGDoc& doc, WebSteps& steps, const WebContext& web)
    : m_doc(doc)
    , m_steps(steps)
    , m_web(web)
    , m_prompt(web.app.prompt)
    , m_signIn(doc, steps, web)
{
}

// Deletes the page with the given title for each checked row and adds the outcomes to results,
// which the caller owns and may pass to several runs. Stopped means the teacher cancelled or
// declined to go on, and the callers then do not show this run's results. Unanswered means the
// service fell silent, and the results are complete enough to show. For example, if the second of
// three checked students gets no answer, the first is listed as sent, the second with its error
// and the third as not attempted.
WebDeletes::RunEnd WebDeletes::Run(const std::vector<bool>& selected, const QString& title,
    const QString& progressCaption, const Question& question, WebSteps::Results& results)
{
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(progressCaption);
    progress->Begin(int(m_doc.m_students.size()));
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    bool unanswered = false;
    // Built once before the loop, as building it walks the whole class.
    const SharedWebStudents shared(m_doc);
    for (std::size_t row = 0; row < m_doc.m_students.size(); ++row) {
        // Once the service has stopped answering, the progress is no longer asked, so a cancel
        // cannot throw away the listing of the remaining students.
        if (!unanswered && !progress->Step())
            return RunEnd::Stopped;
        CGBStudentRecord* record = m_doc.m_students[row].get();
        if (!record)
            continue;
        const QString webId = record->GetWebId();
        // A student without a web ID has no page to delete and does not appear in the results.
        if (webId.isEmpty())
            continue;
        const QString name = NameFirstLast(record->NameUnmarked());
        // The reason is left empty for a student the teacher did not check and is filled in for
        // one skipped because the service stopped answering.
        if (row >= selected.size() || !selected[row] || unanswered) {
            results.Add(name, WebSteps::Results::Outcome::NotAttempted,
                unanswered ? WebSteps::Results::kStopped : QString());
            continue;
        }
        // The page under the student's web ID and name is another student's.
        if (const QString refusal = shared.Refusal(row); !refusal.isEmpty()) {
            results.Add(name, WebSteps::Results::Outcome::Failed, refusal);
            results.SetErrorText(refusal);
            continue;
        }
        REPORT_TYPE report;
        report.m_classKey = m_doc.m_info.webClassKey;
        report.m_studentWebId = webId;
        report.m_studentName = name;
        report.m_teacherWebId = m_web.session.webId;
        report.m_title = title;
        const STATUS_TYPE status = post->DeleteReport(report);
        if (status.m_code == WebCodes::kOk) {
            results.Add(name, WebSteps::Results::Outcome::Sent);
            continue;
        }
        const WebSteps::Results::Entry listed = WebPrompt::Listed(name, status);
        results.Add(listed);
        results.SetErrorText(listed.detail);
        // A service that no longer answers is told once; the students left are listed.
        if (m_prompt.ShowUnanswered(status)) {
            unanswered = true;
            continue;
        }
        // Reached when the service answered with a refusal. An empty question means the run
        // carries on without asking; otherwise a no ends it at once.
        if (question && !m_prompt.AskYes(question(name), Icon::Question))
            return RunEnd::Stopped;
    }
    return unanswered ? RunEnd::Unanswered : RunEnd::Done;
}

// The common start of the page commands. DeleteClass does not use it, because it must stop when
// the listing fails and offers the other students only after its own confirmation.
bool WebDeletes::SignInToPages()
{
    if (!m_signIn.SignIn())
        return false;
    // The students who are not in the class go only when the teacher chooses them; whatever
    // became of them, or of the listing, the delete asked for goes on.
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    WebClassStudents onWeb(m_doc, m_steps, m_web);
    if (onWeb.Read(*post))
        onWeb.OfferOthers(*post);
    return true;
}

int WebDeletes::Rows() const
{
    return int(m_doc.m_students.size());
}

void WebDeletes::DeleteReports(Reports kind)
{
    const WebStudentReports::Commands& command = WebStudentReports::Of(kind);
    if (!SignInToPages())
        return;
    // The dialog gets the number of rows in the class, and the answer is indexed by the same rows
    // in Run.
    const std::optional<std::vector<bool>> selected = m_steps.AskDeleteStudents(QString::fromLatin1(command.deleteCaption), Rows());
    if (!selected)
        return;
    const QString title = command.title();
    // Left empty when the command does not ask, which makes Run go on past a refusal in silence.
    // Attendance reports have their own wording, since the general one begins with "A" followed by
    // the title.
    Question question;
    if (kind == Reports::AttendanceReports)
        question = [](const QString& name) { return NotPresent(QStringLiteral("An attendance report for ") + name); };
    else if (command.deleteAsks)
        question = [title](const QString& name) { return NotPresent(QStringLiteral("A %1 for %2").arg(title, name)); };
    WebSteps::Results results;
    if (Run(*selected, title, QString::fromLatin1(command.deleteProgress), question, results) != RunEnd::Stopped)
        m_steps.ShowResults(results);
}

void WebDeletes::DeleteMessage()
{
    if (!SignInToPages())
        return;
    const std::optional<int> page = m_steps.AskMessagePage();
    if (!page)
        return;
    // The page is chosen before the students, since it decides the title under which the message
    // is looked up for each of them.
    const std::optional<std::vector<bool>> selected
        = m_steps.AskDeleteStudents(QStringLiteral("Delete Messages to the following students:"), Rows());
    if (!selected)
        return;
    const QString title = WebReportTitles::Message(*page);
    WebSteps::Results results;
    const Question question = [title](const QString& name) { return NotPresent(QStringLiteral("A %1 for %2").arg(title, name)); };
    if (Run(*selected, title, QStringLiteral("Deleting Message"), question, results) != RunEnd::Stopped)
        m_steps.ShowResults(results);
}

void WebDeletes::DeleteSubjectReports()
{
    if (!SignInToPages())
        return;
    const std::optional<WebSteps::ReportChoice> choice
        = m_steps.AskDeleteSubjectReports(WebUploads::SubjectKinds(m_doc.m_standardsBased), Rows());
    // An answer without a report kind ends the command just as a cancel does.
    if (!choice || !choice->kind)
        return;
    const QStringList names = WebClassNames::Subjects(m_doc);
    const std::optional<std::vector<bool>> subjects = m_steps.AskSubjects(QStringLiteral("Delete"), names);
    if (!subjects)
        return;
    // A kind of every subject has one title for all of them: its page is deleted once.
    QSet<QString> done;
    // Bounded by both lists, so an answer of a different length than the names cannot run past
    // either.
    for (std::size_t s = 0; s < subjects->size() && s < std::size_t(names.size()); ++s) {
        const QString title = WebReportTitles::SubjectReport(*choice->kind, m_doc.m_standardsBased, names[qsizetype(s)]);
        // If Math and Science are both checked and the kind gives them the same title, Math runs
        // and Science is skipped. An unchecked subject is not added to the set, so a later checked
        // one with the same title still runs.
        if (!(*subjects)[s] || done.contains(title))
            continue;
        done.insert(title);
        // Fresh results for each subject: they are shown after its run, so stopping at a later
        // subject does not take back what was already shown.
        WebSteps::Results results;
        const Question question = [title](const QString& name) { return NotPresent(QStringLiteral("A %1 for %2").arg(title, name)); };
        const RunEnd end = Run(choice->selected, title, QStringLiteral("Deleting Reports"), question, results);
        if (end == RunEnd::Stopped)
            return;
        m_steps.ShowResults(results);
        // The results are shown before this check, so the teacher sees which students were not
        // reached; trying the next subject would only meet the same silence.
        if (end == RunEnd::Unanswered)
            return;
    }
}

void WebDeletes::DeleteAssignmentInfo()
{
    if (!SignInToPages())
        return;
    const QStringList names = WebClassNames::Subjects(m_doc);
    const std::optional<std::vector<bool>> subjects = m_steps.AskSubjects(QStringLiteral("Delete"), names);
    if (!subjects)
        return;
    // One set of results gathers the runs of the whole walk and is shown once at the end, unlike
    // the subject reports.
    WebSteps::Results results;
    bool unanswered = false;
    // Handed to the walk as a function, so the walk decides when the students are asked for.
    const auto students = [this] {
        return m_steps.AskDeleteStudents(QStringLiteral("Delete Assignment Information for the following students:"), Rows());
    };
    const bool walked = AssignmentInfoWalk::Walk(m_doc, m_steps, QStringLiteral("Delete"), *subjects, students,
        [&](int, int, const QString& category, const std::vector<bool>& selected) {
            const Question question = [category](const QString& name) {
                return NotPresent(category + QStringLiteral(" assignment information for ") + name);
            };
            const RunEnd end = Run(selected, WebReportTitles::AssignmentInformation(category),
                QStringLiteral("Deleting Assignment Information"), question, results);
            // Kept outside the callback because its return value only says whether to go on, and
            // cannot tell a silent service from a teacher who stopped.
            unanswered = end == RunEnd::Unanswered;
            return end == RunEnd::Done;
        });
    // A run the service stopped shows what went so far; one the teacher stopped, nothing.
    if (walked || unanswered)
        m_steps.ShowResults(results);
}

bool WebDeletes::DeleteStudent(int row)
{
    if (!SignInToPages())
        return false;
    // The row is checked after sign-in, and a negative or too large one is treated like an empty
    // row.
    const CGBStudentRecord* record
        = row >= 0 && std::size_t(row) < m_doc.m_students.size() ? m_doc.m_students[std::size_t(row)].get() : nullptr;
    if (!record) {
        m_prompt.Show(QStringLiteral("Please select a student."), Icon::Warning);
        return false;
    }
    // Declining returns true, so false is left for a delete that could not be done.
    if (!m_prompt.AskYes(QStringLiteral("Delete all reports for %1?").arg(record->NameUnmarked()), Icon::Warning))
        return true;
    // The enrolment under the student's web ID and name is another student's.
    if (const QString refusal = SharedWebStudents(m_doc).Refusal(std::size_t(row)); !refusal.isEmpty()) {
        m_prompt.Show(refusal, Icon::Warning);
        return false;
    }
    const STATUS_TYPE status = TakeOffStudent(row);
    if (status.m_code == WebCodes::kOk)
        return true;
    const QString notDeleted = QStringLiteral("The reports of %1 could not be deleted: they are still on the web.\n\n%2")
                                   .arg(record->NameUnmarked(), status.m_message);
    m_prompt.ShowAnswer(status, notDeleted, Icon::Warning);
    return false;
}

// Removes a student's enrolment in this class and hands back the status without telling the
// teacher, so that DeleteStudent and DeleteClass can each word it their own way. The row must lie
// within the class: it is used as an index without a check, and both callers have made sure of it.
STATUS_TYPE WebDeletes::TakeOffStudent(int row)
{
    if (!m_signIn.SignIn())
        return {WebCodes::kNotSignedIn, QStringLiteral("Not signed in.")};
    CGBStudentRecord* record = m_doc.m_students[std::size_t(row)].get();
    if (!record)
        return {};
    return m_web.session.MakePost()->DeleteStudentClass(Enrolment(m_doc, *record, m_web.session.webId));
}

// Builds the key of an enrolment. The name must be formed exactly as here, first name first and
// without marks, because the same form is used when looking for shared students and matching the
// service's list.
STUDENT_CLASS_TYPE WebDeletes::Enrolment(const CGDoc& doc, CGBStudentRecord& student, const QString& teacherWebId)
{
    return {student.GetWebId(), NameFirstLast(student.NameUnmarked()), teacherWebId, doc.m_info.webClassKey};
}

RosterEditor::WebInfoDeleter WebDeletes::StudentDeleter(
    const CGDoc& doc, CWebPost& web, const WebSession& session)
{
    // The function keeps references, so the class, the post and the session must all outlive it.
    // The web ID is read when a student is removed, not when the function is made, so a sign-in in
    // between is taken into account. The status is dropped: the roster edit does not hear of a
    // refusal.
    return [&doc, &web, &session](CGBStudentRecord& removed) {
        web.DeleteStudentClass(Enrolment(doc, removed, session.webId));
    };
}

// Goes from checks that change nothing to deletes that cannot be undone: find the class, list its
// web students, confirm, take off this class's students, offer the others, and delete the class
// last. Each failure before the confirmation leaves the web as it was.
bool WebDeletes::DeleteClass()
{
    if (!m_signIn.SignIn())
        return false;
    const ClassInfo& info = m_doc.m_info;
    const CLASS_TYPE cls{m_web.session.webId, info.webClassKey, QString()};
    const STATUS_TYPE found = m_web.session.MakePost()->GetClass(cls);
    if (found.m_code != WebCodes::kOk) {
        m_prompt.ShowAnswer(found, QStringLiteral("Unable to locate %1 %2.").arg(info.className, info.period), Icon::Warning);
        return false;
    }
    // The service deletes the class with every student in it: students who are not in this
    // class (another class file's) go only when the teacher chooses them.
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    WebClassStudents onWeb(m_doc, m_steps, m_web);
    // Without the list nobody could tell whether the class holds students of another class file,
    // so the delete ends here instead of going on as the page commands do.
    if (!onWeb.Read(*post)) {
        m_prompt.Show(QStringLiteral("%1 %2 was not deleted from the web.").arg(info.className, info.period), Icon::Warning);
        return false;
    }
    if (!m_prompt.AskYes(QStringLiteral("Are you sure you want to delete all class information for\n\n%1 %2?")
                             .arg(info.className, info.period),
            Icon::Question))
        return true;
    // A student without a web ID was never on the web. The class's delete takes the
    // information of a student the service refused with it; one that got no answer stops the
    // delete, the teacher told that it may have been carried out and how to check.
    int deleted = 0;
    QStringList refused;
    // A refusal does not end the loop; the name is kept for the message in case the class delete
    // fails too.
    for (std::size_t row = 0; row < m_doc.m_students.size(); ++row) {
        CGBStudentRecord* record = m_doc.m_students[row].get();
        if (!record || record->GetWebId().isEmpty())
            continue;
        const STATUS_TYPE status = TakeOffStudent(int(row));
        if (m_prompt.ShowUnanswered(status))
            return false;
        if (status.m_code == WebCodes::kOk)
            ++deleted;
        else
            refused << NameFirstLast(record->NameUnmarked());
    }
    // Also false when the teacher chose to leave one of them. The class is then kept, although
    // this class's own students have already been gone through.
    if (!onWeb.OfferOthers(*post)) {
        m_prompt.Show(QStringLiteral("The web class of %1 %2 was kept: it has students who are not in this class, and "
                                     "their pages are still on the web.")
                          .arg(info.className, info.period),
            Icon::Warning);
        return false;
    }
    const STATUS_TYPE status = m_web.session.MakePost()->DeleteClass(cls);
    if (status.m_code != WebCodes::kOk) {
        m_prompt.ShowAnswer(status, KeptClassText(deleted, refused) + QStringLiteral("\n\n") + status.m_message, Icon::Warning);
        return false;
    }
    return true;
}

// Words what is left on the web after the class delete failed. With three deleted and Ann Lee
// refused, it says that her information is still there and that of the other students was deleted;
// with none deleted and none refused, it says only that the class is still there.
QString WebDeletes::KeptClassText(int deleted, const QStringList& refused) const
{
    const ClassInfo& info = m_doc.m_info;
    const QString kept = QStringLiteral("%1 %2 could not be deleted: the class itself is still on the web").arg(info.className, info.period);
    // No refusals with at least one delete means each student with a web ID was taken off; with no
    // deletes either, there was nobody to take off and the sentence just ends.
    if (refused.isEmpty())
        return kept + (deleted > 0 ? QStringLiteral(", but the information of all its students was deleted.") : QStringLiteral("."));
    return kept + QStringLiteral(". The information of %1 is still on the web too").arg(refused.join(QStringLiteral(", ")))
        + (deleted > 0 ? QStringLiteral("; that of its other students was deleted.") : QStringLiteral("."));
}

bool WebDeletes::DeleteTeacherAccount()
{
    if (!m_signIn.SignIn())
        return false;
    // The prompt names both the teacher and the web ID, since the account deleted is the one
    // signed in.
    if (!m_prompt.AskYes(QStringLiteral("Are you sure you want to delete all teacher and class information for\n\n%1\n%2?")
                             .arg(m_web.app.teacherName, m_web.session.webId),
            Icon::Question))
        return true;
    TEACHER_TYPE teacher;
    teacher.m_webId = m_web.session.webId;
    const STATUS_TYPE status = m_web.session.MakePost()->DeleteTeacher(teacher);
    // Shown on success as well as on failure, so the service's own words confirm the delete.
    m_prompt.ShowAnswer(status);
    return status.m_code == WebCodes::kOk;
}
