/*
 * Runs two mail commands: a typed message to the parents of chosen students, and the class file to
 * one address. Both get their session first, so a cancelled settings dialog or a failed connection
 * ends the command before anything else is asked. Each later cancel also returns before anything
 * is sent. SendMessage and SendClassFile do the sending and take all they send as arguments, apart
 * from the signature, which comes from the session's context.
 */
#include "net/mail/MessageMail.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MailSession.h"
#include "net/mail/StudentMailRun.h"
#include "platform/JobProgress.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "reports/ReportRequest.h"
#include "studentreports/StudentReportRun.h"

#include <QFileInfo>

namespace {

const QString kClassFileTitle = QStringLiteral("Marklow");

} // namespace

MessageMail::MessageMail(CGDoc& doc, MailSteps& steps, const MailContext& context)
    : m_doc(doc)
    , m_steps(steps)
    , m_context(context)
{
}

MailSteps::Results MessageMail::SendMessage(MailSession& session, const CGDoc& doc, const MailSteps::Message& message,
    const std::vector<bool>& chosen, JobProgress* progress)
{
    const QString text = session.Context().Signed(message.text);
    // Every student gets the same piece, so the report passed in is ignored. The lambda holds
    // references to text and message, which outlive the run because it ends within this function.
    StudentMailRun mail(session, [&](const StudentReport&) {
        return StudentMailRun::Piece{true, message.subject, text, message.attachmentPath};
    });
    ReportRequest request;
    request.doc = &doc;
    return StudentReportRun(chosen, request).Deliver(mail, progress);
}

void MessageMail::MailMessage()
{
    const std::shared_ptr<MailSession> session = MailSession::ForCommand(m_steps, m_context, m_caFile);
    if (!session)
        return;
    // This signature is only for the dialog; the text that goes out is signed by the context's
    // Signed.
    const std::optional<MailSteps::Message> message = m_steps.AskMessage(QStringLiteral("[signed] ") + m_context.teacherName);
    if (!message)
        return;
    // Students without an address are listed too, so that one can be typed in.
    const std::vector<MailSteps::StudentRow> rows = MailRecipients::EveryStudent(m_doc);
    const std::optional<MailSteps::Recipients> recipients = m_steps.AskRecipients(QStringLiteral("Email the following students:"), rows);
    if (!recipients)
        return;
    // Indexed by student, not by row: slots without a row stay false.
    std::vector<bool> chosen(m_doc.m_students.size(), false);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t student = std::size_t(rows[row].student);
        // A row missing from the answer counts as not ticked.
        chosen[student] = row < recipients->checked.size() && recipients->checked[row];
        // Typed addresses must reach the records before the sending, because SendMessage gets the
        // document but no addresses. They are taken from unticked rows too, and a row still
        // showing a usable address changes nothing.
        if (row < std::size_t(recipients->addresses.size())
            && MailRecipients::TakeTypedAddress(*m_doc.m_students[student], recipients->addresses[int(row)]))
            m_doc.SetModified(true, false);
    }
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(QStringLiteral("Emailing Students"));
    const MailSteps::Results results = SendMessage(*session, m_doc, *message, chosen, progress.get());
    m_steps.ShowResults(results);
    // The copy names only the students whose mail succeeded, so it has to wait for the results.
    StudentMailRun::OfferCopy(*session, StudentMailRun::NameList(results.Successful()),
        m_context.Signed(message->text));
}

bool MessageMail::SendClassFile(MailSession& session, const CGDoc& doc, const QString& path, const QString& address)
{
    // A class named Maths gives the subject "Maths" and the text "Maths is attached."
    const QString name = doc.m_info.className;
    return session.Send(address, name, name + QStringLiteral(" is attached."), path);
}

QString MessageMail::ClassFileToSend() const
{
    Prompt* prompt = m_context.prompt;
    const QString path = m_doc.GetPathName();
    // A class that was never saved has no file to attach.
    if (path.isEmpty()) {
        if (prompt)
            prompt->Inform(kClassFileTitle, QStringLiteral("Please save this class before continuing."), Prompt::Icon::Warning);
        return QString();
    }
    // Without a prompt to ask, the class's own file goes, as marklow-tool email-class sends it.
    if (!prompt
        || prompt->Ask(kClassFileTitle, QStringLiteral("The name and location of the file I'm sending is\n\n") + path,
               Prompt::Icon::Warning, Prompt::Buttons::YesNo)
            == Prompt::Answer::Yes)
        return path;
    // Reached only when the teacher declines the class's own file. The chooser is given that
    // file's folder, and cancelling it returns an empty path, which stops the command.
    Prompt::FileRequest request;
    request.filter = QStringLiteral("Marklow files (*.mkb);;All Files (*)");
    request.defaultName = QFileInfo(path).absolutePath();
    return prompt->AskFileName(request).value_or(QString());
}

QString MessageMail::MailClassFile()
{
    const std::shared_ptr<MailSession> session = MailSession::ForCommand(m_steps, m_context, m_caFile);
    if (!session)
        return QString();
    const QString path = ClassFileToSend();
    if (path.isEmpty())
        return QString();
    const std::optional<QString> address = m_steps.AskClassFileAddress(m_context.profile.Text(ProfileKey::ClassFileAddress));
    if (!address)
        return QString();
    SendClassFile(*session, m_doc, path, *address);
    // Remembered whether or not the message went, and offered as the address next time.
    m_context.profile.Set(ProfileKey::ClassFileAddress, *address);
    // A path comes back only when a file other than the class's own was picked; empty covers both
    // a command that stopped early and the class's own file.
    return path == m_doc.GetPathName() ? QString() : path;
}
