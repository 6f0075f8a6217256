// The web verb: runs a web command of the Web/EMail menu on a class against a web service.

#include "document/CGDoc.h"
#include "net/web/PresetWebSteps.h"
#include "net/web/WebAccount.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebSession.h"
#include "net/web/WebSignIn.h"
#include "platform/AppState.h"
#include "tools/ToolRun.h"

#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

struct WebOp {
    const char* name;
    std::function<void(CGDoc&, PresetWebSteps&, int row)> run;
};

const WebOp kOps[] = {
    {"sign-in", [](CGDoc&, PresetWebSteps&, int) {}},
    {"enrol", [](CGDoc& doc, PresetWebSteps& steps, int) { WebSignIn(doc, steps).UpdateStudentWebAccounts(); }},
    {"update-teacher", [](CGDoc& doc, PresetWebSteps& steps, int) { WebSignIn(doc, steps).UpdateTeacher(); }},
    {"student-password",
        [](CGDoc& doc, PresetWebSteps& steps, int row) { WebAccount(doc, steps).RequestStudentPassword(row); }},
    {"teacher-password", [](CGDoc& doc, PresetWebSteps& steps, int) { WebAccount(doc, steps).RequestTeacherPassword(); }},
    {"delete-report-cards",
        [](CGDoc& doc, PresetWebSteps& steps, int) {
            WebDeletes(doc, steps).DeleteReports(WebDeletes::Reports::ReportCards);
        }},
    {"delete-student-reports",
        [](CGDoc& doc, PresetWebSteps& steps, int) {
            WebDeletes(doc, steps).DeleteReports(WebDeletes::Reports::StudentReports);
        }},
    {"delete-attendance-reports",
        [](CGDoc& doc, PresetWebSteps& steps, int) {
            WebDeletes(doc, steps).DeleteReports(WebDeletes::Reports::AttendanceReports);
        }},
    {"delete-message", [](CGDoc& doc, PresetWebSteps& steps, int) { WebDeletes(doc, steps).DeleteMessage(); }},
    {"delete-subject-reports",
        [](CGDoc& doc, PresetWebSteps& steps, int) { WebDeletes(doc, steps).DeleteSubjectReports(); }},
    {"delete-assignment-info",
        [](CGDoc& doc, PresetWebSteps& steps, int) { WebDeletes(doc, steps).DeleteAssignmentInfo(); }},
    {"delete-student", [](CGDoc& doc, PresetWebSteps& steps, int row) { WebDeletes(doc, steps).DeleteStudent(row); }},
    {"delete-class", [](CGDoc& doc, PresetWebSteps& steps, int) { WebDeletes(doc, steps).DeleteClass(); }},
    {"delete-teacher", [](CGDoc& doc, PresetWebSteps& steps, int) { WebDeletes(doc, steps).DeleteTeacherAccount(); }},
};

const WebOp* Find(const QString& name)
{
    for (const WebOp& op : kOps) {
        if (name == QLatin1String(op.name))
            return &op;
    }
    return nullptr;
}

void PrintResults(const std::vector<WebSteps::Results>& results)
{
    QTextStream out(stdout);
    for (const WebSteps::Results& run : results) {
        for (const QString& name : run.successful)
            out << "deleted\t" << name << '\n';
        for (const QString& name : run.unsuccessful)
            out << "refused\t" << name << '\n';
        for (const QString& name : run.notAttempted)
            out << "skipped\t" << name << '\n';
    }
}

// An integer option, or the fallback without it; false after a usage line when not a number.
bool IntOption(ToolRun& run, const QString& name, int fallback, int& value)
{
    const QString text = run.Option(name);
    bool ok = true;
    value = text.isEmpty() ? fallback : text.toInt(&ok);
    return ok;
}

int Web(ToolRun& run)
{
    const QStringList options = {QStringLiteral("address"), QStringLiteral("ca"), QStringLiteral("email"),
                                 QStringLiteral("password-file"), QStringLiteral("new-email"),
                                 QStringLiteral("new-password-file"), QStringLiteral("term"), QStringLiteral("row"),
                                 QStringLiteral("uncheck"), QStringLiteral("kind"), QStringLiteral("subject"),
                                 QStringLiteral("category"), QStringLiteral("page"), QStringLiteral("timeout-ms"),
                                 QStringLiteral("answers")};
    if (!run.Parse(options, {QStringLiteral("sign-up")}) || run.Positional().size() != 2 || !run.ScriptAnswers())
        return run.Usage();
    const WebOp* op = Find(run.Positional()[0]);
    int row = 0;
    int kind = 0;
    int page = 0;
    int timeout = 0;
    if (!op || !IntOption(run, QStringLiteral("row"), 0, row) || !IntOption(run, QStringLiteral("kind"), 0, kind)
        || !IntOption(run, QStringLiteral("page"), 0, page) || !IntOption(run, QStringLiteral("timeout-ms"), 60000, timeout)
        || kind < 0 || kind > 3 || page < 0 || page > 2 || timeout <= 0)
        return run.Usage();
    const std::optional<QString> password = run.PasswordFrom(QStringLiteral("password-file"));
    const std::optional<QString> newPassword = run.PasswordFrom(QStringLiteral("new-password-file"));
    if (!password || !newPassword)
        return ToolRun::Failed;
    std::unique_ptr<CGDoc> doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;

    WebSession& session = WebSession::Global();
    if (AppState::Global().profile)
        session.ReadProfile(*AppState::Global().profile);
    session.address = run.Option(QStringLiteral("address"), session.address);
    session.caFile = run.Option(QStringLiteral("ca"), session.caFile);
    session.timeoutMs = timeout;
    if (!run.Option(QStringLiteral("email")).isEmpty())
        AppState::Global().webId = run.Option(QStringLiteral("email"));

    PresetWebSteps steps;
    steps.signIn = WebSteps::SignIn{QString(), *password};
    const bool signUp = run.Flag(QStringLiteral("sign-up"));
    const QString newEmail = run.Option(QStringLiteral("new-email"), AppState::Global().webId);
    if (signUp)
        steps.signUp = WebSteps::SignUp{AppState::Global().webId, *password, *password};
    else if (op == Find(QStringLiteral("update-teacher")))
        steps.signUp = WebSteps::SignUp{newEmail, *newPassword, *newPassword};
    if (!run.Option(QStringLiteral("term")).isEmpty())
        steps.term = run.Option(QStringLiteral("term"));
    std::vector<int> unchecked;
    for (const QString& text : run.Options(QStringLiteral("uncheck")))
        unchecked.push_back(text.toInt() - 1);
    steps.uncheckedRows = unchecked;
    steps.reportKind = kind;
    steps.messagePage = page;
    steps.subjects = run.Options(QStringLiteral("subject"));
    steps.categories = run.Options(QStringLiteral("category"));

    // Every command but the teacher's password signs in first; one that cannot stops here.
    const bool needsSignIn = op != Find(QStringLiteral("teacher-password"));
    if (needsSignIn && !WebSignIn(*doc, steps).SignIn())
        return run.Stop();
    op->run(*doc, steps, row - 1);
    PrintResults(steps.results);
    if (doc->IsModified())
        return run.Save(*doc, run.Positional()[1]);
    return ToolRun::Done;
}

const ToolVerbRegistration web({
    QStringLiteral("web"),
    QStringLiteral("OP IN --email E [--password-file F] [--sign-up] [--address URL] [--ca FILE] [--term T] "
                   "[--row N] [--uncheck N ...] [--kind 0-3] [--subject S ...] [--category C ...] [--page 0-2] "
                   "[--new-email E --new-password-file F] [--timeout-ms N] [--answers yes,no,...]"),
    QStringLiteral(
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
        "says otherwise. Each student of a delete is printed on stdout as deleted, refused or\n"
        "skipped. The class is saved when the command changed it (its web key, its term).\n"
        "Exits 3 when the sign-in stops at a message (printed on stderr)."),
    &Web,
});

} // namespace
