#include "tools/ToolMail.h"

#include "document/CGDoc.h"
#include "net/mail/MailSession.h"
#include "net/mail/MessageMail.h"
#include "net/mail/ReportMail.h"
#include "net/mail/StudentMailRun.h"
#include "net/secrets/PasswordStore.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/StudentReportRun.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QFileInfo>

#include <functional>

namespace {

const QString kPasswordFile = QStringLiteral("password-file");
const QString kCaFile = QStringLiteral("ca");
const QString kStudents = QStringLiteral("students");
const QString kCutoff = QStringLiteral("cutoff");

const QString kSettingsHelp = QStringLiteral(
    "The mail settings are the profile's, as Configure Email keeps them; the password is the\n"
    "stored one, or the first line of --password-file. --ca names certificates to trust instead\n"
    "of the system's or the certificate authority of the settings. Each address gets one line\n"
    "on stdout: \"sent ADDRESS: REPLY\" or \"refused ADDRESS: REPLY\"; the exit code is 1 when\n"
    "any address was refused or the connection failed.\n");

std::vector<const ReportKind*> MailableKinds()
{
    std::vector<const ReportKind*> kinds;
    for (const ReportKind* kind : ReportKinds::All()) {
        if (ReportMail::Mailable(*kind))
            kinds.push_back(kind);
    }
    return kinds;
}

// The profile's password store; a verb keeps it as long as the session opened with it.
std::unique_ptr<PasswordStore> ToolPasswords()
{
    return PasswordStore::ForProfile(*AppState::Global().profile);
}

// Opens the connection with the profile's settings and the tool's state (the teacher's
// name, the prompt on stderr, the clock); null after a failure line.
std::unique_ptr<MailSession> OpenToolSession(ToolRun& run, PasswordStore& passwords)
{
    const std::optional<QString> password = run.PasswordFrom(kPasswordFile);
    if (!password)
        return nullptr;
    const MailContext context = MailContext::For(AppState::Global(), passwords);
    MailSettings settings = MailSettings::Read(context.profile, passwords, context.prompt);
    if (!settings.Complete()) {
        run.Fail(QStringLiteral("the mail settings name no sender or server: set them with Configure Email"));
        return nullptr;
    }
    if (!run.Option(kPasswordFile).isEmpty())
        settings.password = *password;
    std::unique_ptr<MailSession> session = MailSession::Connect(settings, context, run.Option(kCaFile));
    if (!session)
        run.Fail(QStringLiteral("no connection to the mail server %1").arg(settings.host));
    return session;
}

// --students: "all" (the default: each student `all` admits) or student rows from 1,
// separated by commas; one entry per student row. None after a usage line.
std::optional<std::vector<bool>> ChosenRows(ToolRun& run, const CGDoc& doc,
    const std::function<bool(int)>& all = [](int) { return true; })
{
    const QString text = run.Option(kStudents, QStringLiteral("all"));
    const std::size_t count = doc.m_students.size();
    if (text == QLatin1String("all")) {
        std::vector<bool> chosen;
        for (std::size_t student = 0; student < count; ++student)
            chosen.push_back(doc.m_students[student] && all(int(student)));
        return chosen;
    }
    std::vector<bool> chosen(count, false);
    const ToolNumber rowNumber{1, int(count)};
    for (const QString& part : text.split(QLatin1Char(','))) {
        const std::optional<int> row = ToolRun::NumberOf(kStudents, part.trimmed(), rowNumber);
        if (!row)
            return std::nullopt;
        chosen[std::size_t(*row - 1)] = true;
    }
    return chosen;
}

// One line per address; Failed when any was refused.
int PrintSent(const MailSession& session)
{
    QString out;
    bool refused = false;
    for (const MailSession::Sent& sent : session.Log()) {
        out += (sent.sent ? QStringLiteral("sent ") : QStringLiteral("refused ")) + sent.address + QStringLiteral(": ")
            + sent.reply + QLatin1Char('\n');
        refused = refused || !sent.sent;
    }
    ToolOutput::Out(out);
    return refused ? ToolRun::Failed : ToolRun::Done;
}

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

} // namespace

QString ToolMail::ReportsSynopsis()
{
    return QStringLiteral(
        "KIND IN [--subject S] [--students ROWS|all] [--cutoff N] [--teacher-copy] [--password-file F] [--ca FILE]");
}

QString ToolMail::ReportsHelp()
{
    return QStringLiteral("Mails the report page KIND of each chosen student of the class file IN to the student's\n"
                          "parents, as E-Mail Class does: each distinct parent address gets one message with the\n"
                          "student's page attached. --students takes rows from 1 separated by commas, or all\n"
                          "(the default; for a deficiency or proficiency notice, the students its cut-off\n"
                          "admits). --cutoff N answers the notice's cut-off question with a whole percent (0 to\n"
                          "200) in place of the class's. --teacher-copy sends the sender the list of students\n"
                          "mailed. KIND is one of:\n")
           + ReportToolOptions::KindLines(MailableKinds()) + kSettingsHelp;
}

int ToolMail::EmailReports(ToolRun& run)
{
    const unsigned choices = ReportToolOptions::Of(MailableKinds()) & ~unsigned(ReportKind::kStudent);
    if (!run.Parse(ReportToolOptions::ValueOptions(choices, {kStudents, kCutoff, kPasswordFile, kCaFile}),
            ReportToolOptions::Flags(choices) + QStringList{QStringLiteral("teacher-copy")})
        || run.Positional().size() != 2)
        return run.Usage();
    const ReportKind* kind = ReportToolOptions::Find(MailableKinds(), run.Positional()[0]);
    if (!kind)
        return run.Usage();
    ReportRequest request;
    int failure = ToolRun::Failed;
    const auto doc = ReportToolOptions::Open(run, run.Positional()[1], request, failure);
    if (!doc)
        return failure;
    // A notice's ticks and every page read the grades of now.
    if (!ReportGrades::CalculateFor(*doc, *kind, request.excuseMissing))
        return run.Stop();
    if (const CutoffNotice* notice = CutoffNotice::Of(*kind)) {
        float cutoff = 0;
        if (!ReportToolOptions::Cutoff(run, *notice, *doc, cutoff))
            return ToolRun::UsageError;
        // The class's own cut-off stays as stored unless a percent was typed.
        if (!run.Option(kCutoff).isEmpty())
            notice->SetCutoff(*doc, int(cutoff));
    }
    const std::optional<std::vector<bool>> chosen =
        ChosenRows(run, *doc, [&](int student) { return ReportMail::StartsTicked(*kind, request, student); });
    if (!chosen)
        return ToolRun::UsageError;
    const auto passwords = ToolPasswords();
    const auto session = OpenToolSession(run, *passwords);
    if (!session)
        return ToolRun::Failed;
    const MailContext& context = session->Context();
    const QString text = context.Signed(ReportMail::SavedText(context.profile, *doc));
    // The students were chosen from the notice's cut-off.
    StudentReportRun students(*doc, {kind}, *chosen, request);
    students.LeaveCutoffToChoice();
    const MailSteps::Results results = ReportMail::Send(*session, students, text, nullptr);
    if (run.Flag(QStringLiteral("teacher-copy")))
        StudentMailRun::SendCopy(*session, StudentMailRun::NameList(results.Successful()), text);
    return PrintResults(*session, results);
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

int ToolMail::EmailMessage(ToolRun& run)
{
    const QString subjectLine = QStringLiteral("subject-line");
    const QString bodyFile = QStringLiteral("body-file");
    if (!run.Parse({subjectLine, bodyFile, kStudents, kPasswordFile, kCaFile}) || run.Positional().size() != 1
        || run.Option(bodyFile).isEmpty() || run.Options(subjectLine).isEmpty())
        return run.Usage();
    const std::optional<QByteArray> body = run.ReadInput(run.Option(bodyFile));
    if (!body)
        return ToolRun::Failed;
    const auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    const std::optional<std::vector<bool>> chosen = ChosenRows(run, *doc);
    if (!chosen)
        return ToolRun::UsageError;
    const auto passwords = ToolPasswords();
    const auto session = OpenToolSession(run, *passwords);
    if (!session)
        return ToolRun::Failed;
    const MailSteps::Message message{run.Option(subjectLine), QString::fromUtf8(*body), QString()};
    return PrintResults(*session, MessageMail::SendMessage(*session, *doc, message, *chosen, nullptr));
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
    const QString path = QFileInfo(run.Positional()[0]).absoluteFilePath();
    const auto doc = run.Open(path);
    if (!doc)
        return ToolRun::Failed;
    const auto passwords = ToolPasswords();
    const auto session = OpenToolSession(run, *passwords);
    if (!session)
        return ToolRun::Failed;
    MessageMail::SendClassFile(*session, *doc, path, run.Option(to));
    return PrintSent(*session);
}
