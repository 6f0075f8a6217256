/*
 * Lets the program's own mail commands run from the command line. Each verb reads its options,
 * opens the class and fills a PresetMailSteps with what the dialogs would have asked. RunCommand
 * then reads the profile's settings, connects, and hands the command a MailContext that carries
 * the session and the prompt. What happened comes back by two ways, the session's log of addresses
 * and the results kept in the steps, and PrintResults turns both into output and an exit code.
 */
#include "tools/ToolMail.h"

#include "document/CGDoc.h"
#include "net/mail/MailSession.h"
#include "net/mail/MessageMail.h"
#include "net/mail/PresetMailSteps.h"
#include "net/mail/ReportMail.h"
#include "net/secrets/PasswordStore.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "studentreports/CutoffNotice.h"
#include "tools/OptionAnswers.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QFileInfo>

#include <functional>

namespace {

// These names are used both to declare an option to the parser and to read it back, so one
// constant serves both places.
const QString kPasswordFile = QStringLiteral("password-file");
const QString kCaFile = QStringLiteral("ca");
const QString kStudents = QStringLiteral("students");
const QString kCutoff = QStringLiteral("cutoff");
const QString kTeacherCopy = QStringLiteral("teacher-copy");

const QString kSettingsHelp = QStringLiteral(
    "The mail settings are the profile's, as Configure Email keeps them; the password is the\n"
    "stored one, or the first line of --password-file. --ca names certificates to trust instead\n"
    "of the system's or the certificate authority of the settings. Each address gets one line\n"
    "on stdout: \"sent ADDRESS: REPLY\" or \"refused ADDRESS: REPLY\"; the exit code is 1 when\n"
    "any address was refused or the connection failed.\n");

// The pointers refer to the kinds listed by ReportKinds. Parsing and help both draw on this
// selection, so a kind that is accepted is also described.
std::vector<const ReportKind*> MailableKinds()
{
    std::vector<const ReportKind*> kinds;
    for (const ReportKind* kind : ReportKinds::All()) {
        if (ReportMail::Mailable(*kind))
            kinds.push_back(kind);
    }
    return kinds;
}

// The choices of the pages: the mail goes to each chosen student, not to one.
unsigned ReportChoices()
{
    return ReportToolOptions::Of(MailableKinds()) & ~unsigned(ReportKind::kStudent);
}

QStringList ReportValueOptions()
{
    return ReportToolOptions::ValueOptions(ReportChoices(), {kStudents, kCutoff, kPasswordFile, kCaFile});
}

QStringList ReportFlags()
{
    return ReportToolOptions::Flags(ReportChoices()) + QStringList{kTeacherCopy};
}

// One line per address; Failed when any was refused.
int PrintSent(const MailSession& session)
{
    QString out;
    bool refused = false;
    for (const MailSession::Sent& sent : session.Log()) {
        out += (sent.sent ? QStringLiteral("sent ") : QStringLiteral("refused ")) + sent.address + QStringLiteral(": ")
            + sent.reply + QLatin1Char('\n');
        // One refusal is enough: with three addresses and the second refused, all three lines are
        // printed and the result is Failed. An empty log prints nothing and counts as Done.
        refused = refused || !sent.sent;
    }
    ToolOutput::Out(out);
    return refused ? ToolRun::Failed : ToolRun::Done;
}

// Names come before the address lines. An unsuccessful name makes the exit code Failed even if no
// address was refused, for example when the failure left no entry in the log; names not attempted
// are listed but do not change the code.
int PrintResults(const MailSession& session, const MailSteps::Results& results)
{
    QString out;
    for (const QString& name : results.Unsuccessful())
        out += QStringLiteral("not sent: ") + name + QLatin1Char('\n');
    for (const QString& name : results.NotAttemptedWithReasons())
        out += QStringLiteral("not attempted: ") + name + QLatin1Char('\n');
    ToolOutput::Out(out);
    const int sent = PrintSent(session);
    return results.Unsuccessful().isEmpty() ? sent : ToolRun::Failed;
}

// Runs a mail command of the window, `command`, over the session the verb opens from the
// profile's settings with its --password-file and --ca (a failure line when none opens), its
// dialogs answered by `steps` and its questions by `goOn` (see OptionAnswers). The command
// gets the program's context; the lines of what it did follow (PrintResults).
int RunCommand(ToolRun& run, PresetMailSteps& steps, bool goOn, const std::function<void(const MailContext&)>& command)
{
    // Read before anything else, so an unreadable password file ends the verb before a connection
    // is tried.
    const std::optional<QString> password = run.PasswordFrom(kPasswordFile);
    if (!password)
        return ToolRun::Failed;
    // The password store, the answers and the session are locals that the context refers to. They
    // live until this function returns, so a command must finish its work within the call and not
    // keep the context.
    const std::unique_ptr<PasswordStore> passwords = PasswordStore::ForProfile(*AppState::Global().profile, AppState::Global().keyring);
    OptionAnswers answers(run.Prompt(), goOn);
    MailContext context = MailContext::For(AppState::Global(), *passwords);
    // Replaced before the settings are read, so that questions raised by the reading are answered
    // by goOn as well.
    context.prompt = &answers;
    MailSettings settings = MailSettings::Read(context.profile, *passwords, context.prompt);
    if (!settings.Complete())
        return run.Fail(QStringLiteral("the mail settings name no sender or server: set them with Configure Email"));
    // The option is asked for again because a value is also returned when it was not given;
    // without this test that value would overwrite the stored password.
    if (!run.Option(kPasswordFile).isEmpty())
        settings.password = *password;
    const std::unique_ptr<MailSession> session = MailSession::Connect(settings, context, run.Option(kCaFile));
    if (!session)
        return run.Fail(QStringLiteral("no connection to the mail server %1").arg(settings.host));
    // The command finds the open connection here, so this must be set before it is called.
    context.session = session.get();
    command(context);
    // The last results recorded are those reported. A command that ended before recording any gets
    // an empty set, and the session's log alone then decides the exit code.
    return PrintResults(*session, steps.results.empty() ? MailSteps::Results() : steps.results.back());
}

// --students: "all" (the default) leaves each row ticked as the command starts it; rows
// from 1, separated by commas, tick those students alone. False after a usage line.
bool ChooseRows(ToolRun& run, const CGDoc& doc, PresetMailSteps& steps)
{
    const QString text = run.Option(kStudents, QStringLiteral("all"));
    // Leaving chosenStudents unset is what tells the command to keep its own ticks; a list of all
    // true would override the students a notice's cut-off selects.
    if (text == QLatin1String("all"))
        return true;
    std::vector<bool> chosen(doc.m_students.size(), false);
    // The upper bound is the class size, so a row that passes is a valid index once 1 is taken
    // off. In a class without students the range is 1 to 0 and admits no row.
    const ToolNumber rowNumber{1, int(chosen.size())};
    for (const QString& part : text.split(QLatin1Char(','))) {
        const std::optional<int> row = ToolRun::NumberOf(kStudents, part.trimmed(), rowNumber);
        if (!row)
            return false;
        // With five students, "2, 4" sets flags 1 and 3 and leaves the rest false. A row named
        // twice sets the same flag again, and the order of rows has no effect.
        chosen[std::size_t(*row - 1)] = true;
    }
    // Handed over only after the whole list was accepted, so a refused list leaves the steps
    // unchanged.
    steps.chosenStudents = std::move(chosen);
    return true;
}

} // namespace

QString ToolMail::ReportsSynopsis()
{
    return QStringLiteral("KIND IN [--subject S] [--from YYYY-MM-DD --to YYYY-MM-DD] [--today YYYY-MM-DD] "
                          "[--students ROWS|all] [--cutoff N] [--teacher-copy] [--password-file F] [--ca FILE]");
}

QString ToolMail::ReportsHelp()
{
    // The same lists go to the parser in EmailReports, so an option added to them is accepted and
    // documented together.
    const QStringList options = ReportValueOptions() + ReportFlags();
    return QStringLiteral("Mails the report page KIND of each chosen student of the class file IN to the student's\n"
                          "parents, as E-Mail Class does: each distinct parent address gets one message with the\n"
                          "student's page attached. --students takes rows from 1 separated by commas, or all\n"
                          "(the default; for a deficiency or proficiency notice, the students its cut-off\n"
                          "admits). --cutoff N answers the notice's cut-off question with a whole percent (0 to\n"
                          "200) in place of the class's. --teacher-copy sends the sender the list of students\n"
                          "mailed. KIND is one of:\n")
           + ReportToolOptions::KindLines(MailableKinds(), options) + QStringLiteral("The pages' options:\n")
           + ReportToolOptions::Help(options) + QLatin1Char('\n') + kSettingsHelp;
}

// Mails one kind of report page to the chosen students. Grades are calculated first, then the
// cut-off and the rows are settled, and only then does RunCommand connect, so a mistyped option is
// reported without a mail session.
int ToolMail::EmailReports(ToolRun& run)
{
    int failure = ToolRun::Failed;
    const std::optional<ReportToolOptions::KindRun> opened =
        ReportToolOptions::OpenKind(run, MailableKinds(), ReportValueOptions(), ReportFlags(), 2, failure);
    if (!opened)
        return failure;
    const ReportKind& kind = *opened->kind;
    // A notice's ticks and every page read the grades of now.
    if (!ReportGrades::CalculateFor(*opened->doc, kind, opened->request))
        return run.Stop();
    PresetMailSteps steps;
    // Of gives null for a kind that is no cut-off notice, and the whole step is skipped.
    if (const CutoffNotice* notice = CutoffNotice::Of(kind)) {
        float cutoff = 0;
        if (!ReportToolOptions::Cutoff(run, *notice, *opened->doc, cutoff))
            return ToolRun::UsageError;
        // The class's own cut-off stays as stored unless a percent was typed.
        if (!run.Option(kCutoff).isEmpty())
            steps.cutoff = int(cutoff);
    }
    if (!ChooseRows(run, *opened->doc, steps))
        return ToolRun::UsageError;
    // The flag serves as the answer to the command's questions: with --teacher-copy they go on,
    // without it they are declined. The lambda captures by reference, which holds because
    // RunCommand calls it before returning.
    return RunCommand(run, steps, run.Flag(kTeacherCopy), [&](const MailContext& context) {
        ReportMail(*opened->doc, steps, context).MailClass(kind, opened->request);
    });
}

QString ToolMail::MessageSynopsis()
{
    return QStringLiteral("IN --subject-line TEXT --body-file F [--students ROWS|all] [--password-file F] [--ca FILE]");
}

QString ToolMail::MessageHelp()
{
    return QStringLiteral("Mails a message to the parents of each chosen student of the class file IN, as Email\n"
                          "Message does: the subject line, the text of --body-file (UTF-8) signed with the\n"
                          "teacher's name, one message to each distinct parent address. --students takes rows\n"
                          "from 1 separated by commas, or all (the default).\n")
           + kSettingsHelp;
}

// Mails one text to the parents of the chosen students. The body is read before the class is
// opened, so an unreadable file costs no loading.
int ToolMail::EmailMessage(ToolRun& run)
{
    const QString subjectLine = QStringLiteral("subject-line");
    const QString bodyFile = QStringLiteral("body-file");
    // The two tests differ on purpose: an empty subject line is accepted as long as the option was
    // typed, while an empty name for the body file is a usage error.
    if (!run.Parse({subjectLine, bodyFile, kStudents, kPasswordFile, kCaFile}) || run.Positional().size() != 1
        || run.Option(bodyFile).isEmpty() || run.Options(subjectLine).isEmpty())
        return run.Usage();
    const std::optional<QByteArray> body = run.ReadInput(run.Option(bodyFile));
    if (!body)
        return ToolRun::Failed;
    const auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    PresetMailSteps steps;
    // fromUtf8 does not fail on malformed bytes but puts replacement characters in their place, so
    // a file in another encoding is still mailed, with those characters in it.
    steps.message = MailSteps::Message{run.Option(subjectLine), QString::fromUtf8(*body), QString()};
    if (!ChooseRows(run, *doc, steps))
        return ToolRun::UsageError;
    // No copy to the teacher.
    return RunCommand(run, steps, false,
        [&](const MailContext& context) { MessageMail(*doc, steps, context).MailMessage(); });
}

QString ToolMail::ClassSynopsis()
{
    return QStringLiteral("IN --to ADDRESS [--password-file F] [--ca FILE]");
}

QString ToolMail::ClassHelp()
{
    return QStringLiteral("Mails the class file IN to ADDRESS, as Email Class File does: the class's name as the\n"
                          "subject, \"NAME is attached.\" as the text.\n")
           + kSettingsHelp;
}

int ToolMail::EmailClass(ToolRun& run)
{
    const QString to = QStringLiteral("to");
    if (!run.Parse({to, kPasswordFile, kCaFile}) || run.Positional().size() != 1 || run.Option(to).isEmpty())
        return run.Usage();
    // The path is made absolute against the current directory, so the document's path does not
    // depend on that directory later, when its file is attached.
    const auto doc = run.Open(QFileInfo(run.Positional()[0]).absoluteFilePath());
    if (!doc)
        return ToolRun::Failed;
    PresetMailSteps steps;
    // Answers in advance the question of where the class file should go, which the window's
    // command would put to the user.
    steps.classFileAddress = run.Option(to);
    // The class's own file goes.
    return RunCommand(run, steps, true,
        [&](const MailContext& context) { MessageMail(*doc, steps, context).MailClassFile(); });
}
