// The web verb: runs a web command of the Web/EMail menu on a class against a web service.

#include "document/CGDoc.h"
#include "net/web/PresetWebSteps.h"
#include "net/web/WebAccount.h"
#include "net/web/WebClassNames.h"
#include "net/web/WebCodes.h"
#include "net/web/WebContext.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebProtocol.h"
#include "net/web/WebSession.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebTransport.h"
#include "net/web/WebUploads.h"
#include "platform/AppState.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/CutoffNotice.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QDate>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// What the run's requests met: a request the service did not answer (no connection, no answer
// in time, an answer that is not a reply), and whether the first request was not understood (an
// older service, which the command told the teacher of where it stopped).
struct RunAnswers {
    std::atomic<bool> unanswered = false;
    std::atomic<bool> notUnderstood = false;
    std::atomic<bool> first = true;
};

// Notes what each request of the run met.
class AnswerWatch : public WebTransport
{
public:
    AnswerWatch(std::shared_ptr<WebTransport> inner, std::shared_ptr<RunAnswers> met)
        : m_inner(std::move(inner))
        , m_met(std::move(met))
    {
    }
    QJsonObject Post(const QString& op, const QJsonObject& record) override
    {
        QJsonObject reply = m_inner->Post(op, record);
        const std::int32_t code = WebProtocol::StatusFrom(reply).m_code;
        if (WebCodes::NotAnswered(code))
            m_met->unanswered = true;
        if (m_met->first.exchange(false) && code == WebCodes::kBadRequest)
            m_met->notUnderstood = true;
        return reply;
    }

private:
    std::shared_ptr<WebTransport> m_inner;
    std::shared_ptr<RunAnswers> m_met;
};

// An operation of the verb; false when it did not do all it was asked. Its results list
// each student as `done`, refused or skipped.
struct WebOp {
    const char* name;
    std::function<bool(CGDoc&, PresetWebSteps&, const WebContext&, int row)> run;
    const char* done = "deleted";
    // What stderr says when the operation did not do all it was asked; none: its messages said it.
    const char* failed = nullptr;
};

// The operations whose refusals are not in a results list.
bool Done(const std::function<void()>& run)
{
    run();
    return true;
}

const WebOp kOps[] = {
    {"sign-in", [](CGDoc&, PresetWebSteps&, const WebContext&, int) { return true; }},
    {"enrol",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            WebSignIn signIn(doc, steps, web);
            const bool signedIn = signIn.UpdateStudentWebAccounts();
            steps.results.push_back(signIn.Enrolments());
            return signedIn;
        },
        "enrolled"},
    {"update-teacher",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return WebSignIn(doc, steps, web).UpdateTeacher();
        },
        "deleted", "The teacher's web information was not changed."},
    {"student-password",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int row) {
            return WebAccount(doc, steps, web).RequestStudentPassword(row);
        }},
    {"teacher-password",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return WebAccount(doc, steps, web).RequestTeacherPassword();
        }},
    {"delete-report-cards",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done([&] { WebDeletes(doc, steps, web).DeleteReports(WebDeletes::Reports::ReportCards); });
        }},
    {"delete-student-reports",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done(
                [&] { WebDeletes(doc, steps, web).DeleteReports(WebDeletes::Reports::StudentReports); });
        }},
    {"delete-attendance-reports",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done(
                [&] { WebDeletes(doc, steps, web).DeleteReports(WebDeletes::Reports::AttendanceReports); });
        }},
    {"delete-message",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done([&] { WebDeletes(doc, steps, web).DeleteMessage(); });
        }},
    {"delete-subject-reports",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done([&] { WebDeletes(doc, steps, web).DeleteSubjectReports(); });
        }},
    {"delete-assignment-info",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return Done([&] { WebDeletes(doc, steps, web).DeleteAssignmentInfo(); });
        }},
    {"delete-student",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int row) {
            return WebDeletes(doc, steps, web).DeleteStudent(row);
        }},
    {"delete-class",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return WebDeletes(doc, steps, web).DeleteClass();
        }},
    {"delete-teacher",
        [](CGDoc& doc, PresetWebSteps& steps, const WebContext& web, int) {
            return WebDeletes(doc, steps, web).DeleteTeacherAccount();
        }},
};

// The uploads of `web upload KIND`: its run, with the subject in front, and whether the
// program has its pages for a class of the grading (none: always).
struct UploadOp {
    const char* name;
    std::function<void(WebUploads&, int subject)> run;
    std::function<bool(bool standardsBased)> offered;
    const ReportKind* subjectKind = nullptr; // the kind Upload Subject Reports posts
    // The kind of the pages posted per student, in a class of the grading (none: no
    // report's pages).
    std::function<const ReportKind*(bool standardsBased)> perStudent = nullptr;

    const ReportKind* Posted(bool standardsBased) const
    {
        return subjectKind ? subjectKind : perStudent ? perStudent(standardsBased) : nullptr;
    }
};

// The upload of a command that posts the pages of one kind per student.
UploadOp ReportsUpload(const char* name, WebUploads::Reports which)
{
    const auto kind = [which](bool standardsBased) { return WebUploads::KindOf(which, standardsBased); };
    return {name, [which](WebUploads& uploads, int subject) { uploads.UploadReports(which, subject); },
        [kind](bool standardsBased) { return kind(standardsBased) != nullptr; }, nullptr, kind};
}

const UploadOp kUploads[] = {
    ReportsUpload("student", WebUploads::Reports::StudentReports),
    ReportsUpload("card", WebUploads::Reports::ReportCards),
    ReportsUpload("attendance", WebUploads::Reports::AttendanceReports),
    {"assignment-info", [](WebUploads& uploads, int) { uploads.UploadAssignmentInfo(); },
        [](bool standardsBased) { return WebUploads::AssignmentInfoKind(standardsBased) != nullptr; }},
    {"message", [](WebUploads& uploads, int) { uploads.UploadMessage(); }, nullptr},
};

// Whether Upload Subject Reports posts the kind: its descriptor makes it one of that
// command's choices in a class of either grading.
bool PostedAsSubjectReport(const ReportKind& kind)
{
    return kind.SubjectChoice(false) || kind.SubjectChoice(true);
}

// The KIND names of `web upload`: the commands of the table, then the kinds Upload Subject
// Reports posts.
QStringList UploadKindNames()
{
    QStringList names;
    for (const UploadOp& op : kUploads)
        names << QLatin1String(op.name);
    for (const ReportKind* kind : ReportKinds::All()) {
        if (PostedAsSubjectReport(*kind) && !names.contains(kind->name))
            names << kind->name;
    }
    return names;
}

// A command of the table, or else Upload Subject Reports posting the kind of the name.
std::optional<UploadOp> FindUpload(const QString& name)
{
    for (const UploadOp& op : kUploads) {
        if (name == QLatin1String(op.name))
            return op;
    }
    const ReportKind* kind = ReportKinds::Find(name);
    if (!kind || !PostedAsSubjectReport(*kind))
        return std::nullopt;
    const auto offered = [kind](bool standardsBased) {
        const std::vector<const ReportKind*> kinds = WebUploads::SubjectKinds(standardsBased);
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    return UploadOp{"", [](WebUploads& uploads, int) { uploads.UploadSubjectReports(); }, offered, kind};
}

// The name of the kind at a place (from 1) of Delete Web Report in the class; empty when
// no kind takes it.
QString SubjectKindAt(int place, const CGDoc& doc)
{
    for (const ReportKind* kind : WebUploads::SubjectKinds(doc.m_standardsBased)) {
        if (kind->SubjectChoice(doc.m_standardsBased)->place == place)
            return kind->name;
    }
    return QString();
}

// The rows of "--students 1,3,5" (from 1) left unchecked; every row is checked for "all".
// None after a usage line when a row is not a number of the class.
std::optional<std::vector<int>> UncheckedRows(const QString& students, int rows)
{
    std::vector<int> unchecked;
    if (students.isEmpty() || students == QLatin1String("all"))
        return unchecked;
    std::vector<bool> chosen(std::size_t(rows), false);
    for (const QString& part : students.split(QLatin1Char(','))) {
        const std::optional<int> row = ToolRun::NumberOf(QStringLiteral("students"), part.trimmed(), {1, rows});
        if (!row)
            return std::nullopt;
        chosen[std::size_t(*row - 1)] = true;
    }
    for (int row = 0; row < rows; ++row) {
        if (!chosen[std::size_t(row)])
            unchecked.push_back(row);
    }
    return unchecked;
}

// The answers of an upload's own dialogs from the options; false after a usage line.
bool UploadAnswers(ToolRun& run, const UploadOp& op, const CGDoc& doc, PresetWebSteps& steps)
{
    const std::optional<std::vector<int>> unchecked
        = UncheckedRows(run.Option(QStringLiteral("students")), int(doc.m_students.size()));
    if (!unchecked)
        return false;
    steps.uncheckedRows = *unchecked;
    steps.reportKind = op.subjectKind ? op.subjectKind->name : QString();
    const QString from = run.Option(QStringLiteral("from"));
    const QString to = run.Option(QStringLiteral("to"));
    if (from.isEmpty() != to.isEmpty())
        return false;
    if (!from.isEmpty()) {
        steps.days = WebSteps::Days{QDate::fromString(from, Qt::ISODate), QDate::fromString(to, Qt::ISODate)};
        if (!steps.days->first.isValid() || !steps.days->last.isValid())
            return false;
    }
    // The subjects a page of every subject lists: those named, else the class's own choice.
    const QStringList subjects = run.Options(QStringLiteral("subject"));
    if (op.subjectKind && op.subjectKind->allSubjects && !subjects.isEmpty())
        steps.missingSubjects = subjects;
    if (!run.Option(QStringLiteral("items")).isEmpty()) {
        const std::optional<int> items = run.Number(QStringLiteral("items"), {0, int(AssignmentInfoReport::kAllItems)});
        if (!items)
            return false;
        steps.assignmentItems = unsigned(*items);
    }
    if (!run.Option(QStringLiteral("cutoff")).isEmpty()) {
        steps.cutoff = run.Number(QStringLiteral("cutoff"), {0, CutoffNotice::kHighestPercent});
        if (!steps.cutoff)
            return false;
    }
    return true;
}

// The subjects whose grades the upload's pages show: Upload Subject Reports posts a kind
// of one subject for each subject it is given (every one when none is named), the other
// uploads the subject in front.
ReportGrades::Shown PostedSubjects(const CGDoc& doc, const UploadOp& upload, const PresetWebSteps& steps)
{
    const ReportKind& posted = *upload.Posted(doc.m_standardsBased);
    ReportRequest request;
    request.subject = ReportRequest::SubjectIndex(doc, doc.SubjectInFront());
    const ReportKind* kinds[] = {&posted};
    ReportGrades::Shown shown = ReportGrades::ShownBy(doc, kinds, request);
    if (posted.allSubjects || !upload.subjectKind)
        return shown;
    const QStringList names = WebClassNames::Subjects(doc);
    for (std::size_t s = 0; s < shown.size() && s < std::size_t(names.size()); ++s)
        shown[s] = steps.subjects.isEmpty() || steps.subjects.contains(names[qsizetype(s)]);
    return shown;
}

// The message of "--message-file F", each line ending as the message edit ends it.
std::optional<QString> MessageText(ToolRun& run)
{
    const QString path = run.Option(QStringLiteral("message-file"));
    if (path.isEmpty())
        return QString();
    const std::optional<QByteArray> bytes = run.ReadInput(path);
    if (!bytes)
        return std::nullopt;
    QString text = QString::fromUtf8(*bytes);
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

const WebOp* Find(const QString& name)
{
    for (const WebOp& op : kOps) {
        if (name == QLatin1String(op.name))
            return &op;
    }
    return nullptr;
}

// Each student of the runs as `done`, refused, unanswered (the request may have been carried
// out), stopped (not sent: the run stopped before it) or `notDone`.
void PrintResults(const std::vector<WebSteps::Results>& results, const char* done, const char* notDone = "skipped")
{
    QString out;
    const auto lines = [&out](const char* word, const QStringList& names) {
        for (const QString& name : names)
            out += QLatin1String(word) + QLatin1Char('\t') + name + QLatin1Char('\n');
    };
    for (const WebSteps::Results& run : results) {
        lines(done, run.Successful());
        lines("refused", run.Unsuccessful());
        lines("unanswered", run.Unanswered());
        lines("stopped", run.Stopped());
        lines(notDone, run.LeftOut());
    }
    ToolOutput::Out(out);
}

// True when one of the runs has a student refused or unanswered.
bool NotAllDone(const std::vector<WebSteps::Results>& results)
{
    return std::any_of(results.begin(), results.end(), [](const WebSteps::Results& run) {
        return !run.Unsuccessful().isEmpty() || !run.Unanswered().isEmpty();
    });
}

int Web(ToolRun& run)
{
    const QStringList options = {QStringLiteral("address"), QStringLiteral("ca"), QStringLiteral("email"),
                                 QStringLiteral("password-file"), QStringLiteral("new-email"),
                                 QStringLiteral("new-password-file"), QStringLiteral("term"), QStringLiteral("row"),
                                 QStringLiteral("uncheck"), QStringLiteral("kind"), QStringLiteral("subject"),
                                 QStringLiteral("category"), QStringLiteral("page"), QStringLiteral("timeout-ms"),
                                 QStringLiteral("answers"), QStringLiteral("students"), QStringLiteral("from"),
                                 QStringLiteral("to"), QStringLiteral("cutoff"), QStringLiteral("message-file"),
                                 QStringLiteral("items")};
    if (!run.Parse(options, {QStringLiteral("sign-up"), QStringLiteral("remove-others")}))
        return run.Usage();
    if (!run.ScriptAnswers())
        return ToolRun::UsageError;
    const bool upload = !run.Positional().isEmpty() && run.Positional()[0] == QLatin1String("upload");
    if (run.Positional().size() != (upload ? 3 : 2))
        return run.Usage();
    const WebOp* op = upload ? nullptr : Find(run.Positional()[0]);
    const std::optional<UploadOp> uploadOp = upload ? FindUpload(run.Positional()[1]) : std::nullopt;
    if (!op && !uploadOp)
        return run.Usage();
    // Without --row the operation names no student (0).
    const std::optional<int> row = run.Number(QStringLiteral("row"), ToolNumber::Index(), 0);
    const std::optional<int> kind = row ? run.Number(QStringLiteral("kind"), {0, 3}, 0) : std::nullopt;
    const std::optional<int> page = kind ? run.Number(QStringLiteral("page"), {0, 2}, 0) : std::nullopt;
    const std::optional<int> timeout = page ? run.Number(QStringLiteral("timeout-ms"), {1, INT_MAX}, 60000) : std::nullopt;
    const std::optional<std::vector<int>> unchecked
        = timeout ? run.Numbers(QStringLiteral("uncheck"), ToolNumber::Index()) : std::nullopt;
    if (!unchecked)
        return ToolRun::UsageError;
    // The grading period's name goes into the class.
    if (!run.OptionsStorable({QStringLiteral("term")}))
        return ToolRun::Stopped;
    const std::optional<QString> password = run.PasswordFrom(QStringLiteral("password-file"));
    const std::optional<QString> newPassword = run.PasswordFrom(QStringLiteral("new-password-file"));
    if (!password || !newPassword)
        return ToolRun::Failed;
    const QString path = run.Positional().back();
    std::unique_ptr<CGDoc> doc = run.Open(path);
    if (!doc)
        return ToolRun::Failed;

    // The run's own session with the web service, from the profile and the options.
    WebSession session;
    const AppState& app = AppState::Global();
    const WebContext web{session, app};
    if (app.profile)
        session.ReadProfile(*app.profile);
    session.address = run.Option(QStringLiteral("address"), session.address);
    session.caFile = run.Option(QStringLiteral("ca"), session.caFile);
    session.timeoutMs = *timeout;
    const auto met = std::make_shared<RunAnswers>();
    session.wrapTransport = [met](std::shared_ptr<WebTransport> inner) -> std::shared_ptr<WebTransport> {
        return std::make_shared<AnswerWatch>(std::move(inner), met);
    };
    if (!run.Option(QStringLiteral("email")).isEmpty())
        session.webId = run.Option(QStringLiteral("email"));

    PresetWebSteps steps;
    steps.signIn = WebSteps::SignIn{QString(), *password};
    steps.removeOthers = run.Flag(QStringLiteral("remove-others"));
    const bool signUp = run.Flag(QStringLiteral("sign-up"));
    const QString newEmail = run.Option(QStringLiteral("new-email"), session.webId);
    if (signUp)
        steps.signUp = WebSteps::SignUp{session.webId, *password, *password};
    else if (op == Find(QStringLiteral("update-teacher")))
        steps.signUp = WebSteps::SignUp{newEmail, *newPassword, *newPassword};
    if (!run.Option(QStringLiteral("term")).isEmpty())
        steps.term = run.Option(QStringLiteral("term"));
    steps.uncheckedRows = std::vector<int>();
    for (const int uncheck : *unchecked)
        steps.uncheckedRows->push_back(uncheck - 1);
    // --kind chooses a button of Delete Web Report, from 0.
    if (op == Find(QStringLiteral("delete-subject-reports"))) {
        steps.reportKind = SubjectKindAt(*kind + 1, *doc);
        if (steps.reportKind.isEmpty())
            return run.Usage();
    }
    steps.messagePage = *page;
    steps.subjects = run.Options(QStringLiteral("subject"));
    steps.categories = run.Options(QStringLiteral("category"));
    if (uploadOp) {
        const bool message = QLatin1String(uploadOp->name) == QLatin1String("message");
        if (!UploadAnswers(run, *uploadOp, *doc, steps) || message == run.Option(QStringLiteral("message-file")).isEmpty())
            return run.Usage();
        if (uploadOp->offered && !uploadOp->offered(doc->m_standardsBased))
            return run.Fail(QStringLiteral("The program has no %1 pages for this class.").arg(run.Positional()[1]));
        const std::optional<QString> text = MessageText(run);
        if (!text)
            return ToolRun::Failed;
        steps.message = WebSteps::Message{*page, *text};
    }

    // The pages posted read the grades of now; a calculation that stops at a column without
    // maximum stops the upload before anything is sent.
    const ReportKind* posted = uploadOp ? uploadOp->Posted(doc->m_standardsBased) : nullptr;
    if (posted && posted->readsGrades
        && !ReportGrades::Calculate(*doc, doc->Program().excuseMissingAssignments, PostedSubjects(*doc, *uploadOp, steps)))
        return run.Stop();
    // Every command but the teacher's password signs in first; one that cannot stops here.
    // Update Teacher Web Information signs in again itself, with the one sign-in answer.
    const bool needsSignIn = op != Find(QStringLiteral("teacher-password")) && op != Find(QStringLiteral("update-teacher"));
    if (needsSignIn && !WebSignIn(*doc, steps, web).SignIn())
        return run.Stop();
    bool done = true;
    if (uploadOp) {
        WebUploads uploads(*doc, steps, web);
        uploadOp->run(uploads, ReportRequest::SubjectIndex(*doc, doc->SubjectInFront()));
    } else {
        done = op->run(*doc, steps, web, *row - 1);
    }
    // An older service stops every command at the same message, the sign-in's or the first request's.
    if (met->notUnderstood)
        return run.Stop();
    if (!done && op->failed)
        ToolOutput::Err(QLatin1String(op->failed) + QLatin1Char('\n'));
    PrintResults(steps.results, uploadOp ? "posted" : op->done);
    // The web class's students who are not in the class: taken off with --remove-others, else left.
    PrintResults(steps.removals, "removed", "kept");
    const bool othersKept = std::any_of(steps.removals.begin(), steps.removals.end(),
        [](const WebSteps::Results& removals) { return !removals.NotAttempted().isEmpty(); });
    if (othersKept) {
        ToolOutput::Err(QStringLiteral("The students listed as kept are in the web class but not in this class; they and "
                                       "their pages were left on the web (--remove-others takes them off).\n"));
    }
    if (doc->IsModified() && run.Save(*doc, path) != ToolRun::Done)
        return ToolRun::Failed;
    const auto refused = std::find_if(steps.results.rbegin(), steps.results.rend(),
        [](const WebSteps::Results& results) { return !results.LastProblem().isEmpty(); });
    if (refused != steps.results.rend() && !refused->ErrorText().isEmpty())
        ToolOutput::Err(refused->ErrorText() + QLatin1Char('\n'));
    // The service's refusals and silences have been told on stderr as they came.
    if (NotAllDone(steps.results) || NotAllDone(steps.removals) || met->unanswered || !done)
        return ToolRun::Failed;
    return ToolRun::Done;
}

// The help of `web`, which names the kinds `web upload` takes.
QString WebHelp()
{
    return QStringLiteral(
        "Runs a web command of the Web/EMail menu on the class IN against the web service, as the\n"
        "menu does with its dialogs answered from the options. OP is one of:\n"
        "  sign-in, enrol (the class and its students with web IDs), update-teacher,\n"
        "  student-password (the student of --row), teacher-password,\n"
        "  delete-report-cards, delete-student-reports, delete-attendance-reports, delete-message,\n"
        "  delete-subject-reports, delete-assignment-info, delete-student (--row), delete-class,\n"
        "  delete-teacher.\n"
        "--email is the teacher's web ID and --password-file holds the web password in its first\n"
        "line; --sign-up creates the account with them when the service has none. --address is\n"
        "the data web address (https:// only; the profile's by default) and --ca a CA file to\n"
        "trust in place of the system's certificates. Rows are counted from 1: --row names the\n"
        "student, --uncheck a student left out of a delete. --kind chooses the subject report\n"
        "(0 subject, 1 missing assignments, 2 deficiency, 3 proficiency), --page the message\n"
        "(0 Grades, 1 Assignments, 2 Attendance); --subject and --category choose by name (all\n"
        "by default). update-teacher moves the account to --new-email with --new-password-file.\n"
        "--term answers the grading-period question of enrol. Questions go on unless --answers\n"
        "says otherwise. Each student of a delete is printed on stdout as deleted, refused,\n"
        "unanswered (no answer came: the service may have deleted it), stopped (not sent: the run\n"
        "stopped at a request that got no answer) or skipped, and of enrol as\n"
        "enrolled, refused, unanswered or skipped. Students of the class's web class who are not in\n"
        "the class (another class file's, or a student's old name or web ID) are printed as kept\n"
        "and left on the web with their pages; --remove-others takes them off (printed as removed).\n"
        "enrol and the uploads offer a web class that has none of the class's students to be left\n"
        "for a new one. The class is saved when the command changed it (its web key, its term).\n"
        "Exits 3 when the sign-in stops at a message (printed on stderr) or the service is an older\n"
        "one that does not understand the command (every command says so in the same words), and 1\n"
        "when the command did not do all it was asked: a delete or an enrolment refused, a class the\n"
        "service would not make or kept for another class file's students, an account not changed, a\n"
        "request the service did not answer (stderr says it may have been carried out and how to\n"
        "check; a new class whose request got no answer is printed as unanswered, its students as\n"
        "stopped).\n"
        "upload posts pages as the Upload commands do (a kind whose pages the program does not\n"
        "have fails). KIND is one of:\n")
        + QStringLiteral("  %1\n").arg(UploadKindNames().join(QStringLiteral(", ")))
        + QStringLiteral(
        "--students chooses the rows, counted from 1 and separated by\n"
        "commas (all by default); --from and --to (YYYY-MM-DD) the days of an attendance upload\n"
        "(the whole grading period by default); --cutoff the percent of a deficiency or\n"
        "proficiency upload; --subject the subjects a missing-assignment page lists (the class's\n"
        "own choice by default, which the upload keeps); --items the items of the assignment\n"
        "information pages, the sum of 1 ID, 2 name, 4 maximum points, 8 date, 16 statistics,\n"
        "32 weight and 64 other information (the last choice by default, which is kept);\n"
        "--page and --message-file the page and text of a message. Each\n"
        "student is printed as posted, refused, unanswered, stopped or skipped; exits 1, with the last\n"
        "refusal on stderr, when a page was refused or a request was not answered.");
}

const ToolVerbRegistration web({
    QStringLiteral("web"),
    QStringLiteral("OP IN --email E [--password-file F] [--sign-up] [--address URL] [--ca FILE] [--term T] "
                   "[--row N] [--uncheck N ...] [--kind 0-3] [--subject S ...] [--category C ...] [--page 0-2] "
                   "[--new-email E --new-password-file F] [--timeout-ms N] [--remove-others] [--answers yes,no,...]\n"
                   "       upload KIND IN --email E [--password-file F] [--address URL] [--ca FILE] [--term T] "
                   "[--students ROWS|all] [--subject S ...] [--category C ...] [--from D --to D] [--cutoff N] "
                   "[--items N] [--page 0-2 --message-file F] [--remove-others] [--answers yes,no,...]"),
    &WebHelp,
    &Web,
});

} // namespace
