/*
 * Connects a window's mail commands to the mail operations. The constructor builds a table in
 * which each row has a command id, the action to run and a test for whether it is enabled. The
 * actions do their mailing through RunMail, which prepares the profile, the password store and the
 * dialogs and passes them to the operation before it returns. The two report commands first ask
 * MailableReport what is in front, the same question that decides whether they are enabled.
 */
#include "net/mail/ui/MailCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ContextBarButtons.h"
#include "net/mail/MailContext.h"
#include "net/mail/MailSettings.h"
#include "net/mail/MessageMail.h"
#include "net/mail/ReportMail.h"
#include "net/mail/ui/WindowMailSteps.h"
#include "net/secrets/PasswordStore.h"
#include "platform/AppState.h"
#include "reports/ReportKind.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ProgramServices.h"

MailCommands::MailCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    const auto report = [this] { return MailableReport().has_value(); };
    SetRows({
        {.id = ID_CONFIGURE_EMAIL, .run = [this] { OnConfigureEmail(); }, .enabled = open},
        {.id = ID_EMAIL_STUDENT_REPORTS,
            .run =
                [this] {
                    RunMail([this](CGDoc& doc, MailSteps& steps, const MailContext& context) {
                        // The mail operation calls back for the request of a report kind, so it
                        // needs to know nothing of the window itself.
                        ReportMail(doc, steps, context).MailStudentReports([this](const ReportKind& kind) {
                            return ReportCommands::WindowRequest(m_frame, kind);
                        });
                    });
                },
            .enabled = [&frame] { return frame.Document() && !ReportMail::OfferedKinds(*frame.Document()).empty(); }},
        {.id = ID_EMAIL_MESSAGE,
            .run =
                [this] {
                    RunMail([](CGDoc& doc, MailSteps& steps, const MailContext& context) {
                        MessageMail(doc, steps, context).MailMessage();
                    });
                },
            .enabled = open},
        {.id = ID_FILE_EMAIL_CLASS_FILE,
            .run =
                [this] {
                    // Filled in by the lambda through a reference, which works because RunMail
                    // finishes the operation before it returns.
                    QString chosen;
                    RunMail([&chosen](CGDoc& doc, MailSteps& steps, const MailContext& context) {
                        chosen = MessageMail(doc, steps, context).MailClassFile();
                    });
                    ProgramServices* program = m_frame.Program();
                    // The file is opened only after RunMail is done, when the steps and the
                    // context that used the current document are gone. An empty name means there
                    // is nothing to open.
                    if (!chosen.isEmpty() && program)
                        program->OpenDocumentFile(chosen);
                },
            .enabled = open},
        {.id = IDC_EMAIL_STUDENT,
            .run =
                [this] {
                    const std::optional<ReportCommands::Shown> shown = MailableReport();
                    // The report is looked up again when the command runs, as the one in front
                    // then is what gets mailed.
                    if (!shown)
                        return;
                    ReportRequest request = shown->request;
                    // A negative number means the request names no student, so the class's current
                    // one is used: -1 with current student 4 mails student 4, while a request for
                    // student 2 stays at 2.
                    if (request.student < 0)
                        request.student = m_frame.Document()->m_currentStudent;
                    const ReportKind& kind = *shown->kind;
                    RunMail([&kind, request](CGDoc& doc, MailSteps& steps, const MailContext& context) {
                        ReportMail(doc, steps, context).MailStudent(kind, request);
                    });
                },
            .enabled = report},
        {.id = IDC_EMAIL_CLASS,
            .run =
                [this] {
                    const std::optional<ReportCommands::Shown> shown = MailableReport();
                    if (!shown)
                        return;
                    // Unlike the student command, this passes the request on as it is, without
                    // filling in a student.
                    const ReportRequest request = shown->request;
                    const ReportKind& kind = *shown->kind;
                    RunMail([&kind, &request](CGDoc& doc, MailSteps& steps, const MailContext& context) {
                        ReportMail(doc, steps, context).MailClass(kind, request);
                    });
                },
            .enabled = report},
    });
}

void MailCommands::RunMail(const std::function<void(CGDoc&, MailSteps&, const MailContext&)>& operation)
{
    CGDoc* doc = m_frame.Document();
    AppState& app = AppState::Global();
    // Without a class or a profile the command does nothing, which also holds for the mail
    // settings.
    if (!doc || !app.profile)
        return;
    // Each mail command shows settings of the profile and may keep them: the mail settings,
    // the saved texts and addresses, the teacher's name that signs the messages.
    app.ReadProfileAfresh();
    // Held here until the operation ends, because the context is built on this store.
    const std::unique_ptr<PasswordStore> passwords = PasswordStore::ForProfile(*app.profile, app.keyring, app.prompt);
    WindowMailSteps steps(&m_frame);
    operation(*doc, steps, MailContext::For(app, *passwords));
}

void MailCommands::OnConfigureEmail()
{
    RunMail([](CGDoc&, MailSteps& steps, const MailContext& context) {
        // Settings are written only when the dialog returns some; otherwise the profile and the
        // stored password stay as they were.
        if (const std::optional<MailSettings> settings =
                steps.AskSettings(MailSettings::Read(context.profile, context.passwords, context.prompt)))
            settings->Write(context.profile, context.passwords);
    });
}

std::optional<ReportCommands::Shown> MailCommands::MailableReport() const
{
    std::optional<ReportCommands::Shown> shown = ReportCommands::ReportShown(m_frame);
    // The kind is looked at only once a report is known to be shown. No report, or one of a kind
    // that cannot be mailed, gives an empty result and so disables both report commands.
    return shown && ReportMail::Mailable(*shown->kind) ? shown : std::nullopt;
}
