#include "net/mail/MessageMail.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MailSession.h"
#include "net/mail/StudentMailRun.h"
#include "platform/AppState.h"
#include "platform/JobProgress.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "reports/ReportRequest.h"
#include "studentreports/StudentReportRun.h"

#include <QFileInfo>

namespace {

const QString kEmailSection = QStringLiteral("Email");
const QString kFileAddressKey = QStringLiteral("FileAddrs");

Prompt::Answer AskAboutClassFile(const QString& text, Prompt::Buttons buttons)
{
    return AppState::Global().prompt->Ask(QStringLiteral("Marklow"), text, Prompt::Icon::Warning, buttons);
}

} // namespace

MessageMail::MessageMail(CGDoc& doc, MailSteps& steps, Profile& profile, PasswordStore& passwords)
    : m_doc(doc)
    , m_steps(steps)
    , m_profile(profile)
    , m_passwords(passwords)
{
}

MailSteps::Results MessageMail::SendMessage(MailSession& session, const CGDoc& doc, const MailSteps::Message& message,
    const std::vector<bool>& chosen, JobProgress* progress)
{
    const QString text = message.text + QStringLiteral("\r\r") + AppState::Global().teacherName;
    StudentMailRun mail(session, [&](const StudentReport&) {
        return StudentMailRun::Piece{true, message.subject, text, message.attachmentPath};
    });
    ReportRequest request;
    request.doc = &doc;
    return StudentReportRun({}, chosen, request).Deliver(mail, progress);
}

void MessageMail::MailMessage()
{
    const std::unique_ptr<MailSession> session = MailSession::Open(m_steps, m_profile, m_passwords, m_caFile);
    if (!session)
        return;
    const std::optional<MailSteps::Message> message = m_steps.AskMessage(QStringLiteral("[signed] ") + AppState::Global().teacherName);
    if (!message)
        return;
    const std::vector<MailSteps::StudentRow> rows = MailRecipients::EveryStudent(m_doc);
    const std::optional<MailSteps::Recipients> recipients = m_steps.AskRecipients(QStringLiteral("Email the following students:"), rows);
    if (!recipients)
        return;
    std::vector<bool> chosen(m_doc.m_students.size(), false);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t student = std::size_t(rows[row].student);
        chosen[student] = row < recipients->checked.size() && recipients->checked[row];
        if (row < std::size_t(recipients->addresses.size())
            && MailRecipients::TakeTypedAddress(*m_doc.m_students[student], recipients->addresses[int(row)]))
            m_doc.SetModified(true, false);
    }
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(QStringLiteral("Emailing Students"));
    const MailSteps::Results results = SendMessage(*session, m_doc, *message, chosen, progress.get());
    m_steps.ShowResults(results);
    StudentMailRun::OfferCopy(*session, StudentMailRun::NameList(results.Successful()),
        message->text + QStringLiteral("\r\r") + AppState::Global().teacherName);
}

bool MessageMail::SendClassFile(MailSession& session, const CGDoc& doc, const QString& path, const QString& address)
{
    const QString name = doc.m_info.className;
    return session.Send(address, name, name + QStringLiteral(" is attached."), path);
}

QString MessageMail::ClassFileToSend() const
{
    const QString path = m_doc.GetPathName();
    if (path.isEmpty()) {
        AskAboutClassFile(QStringLiteral("Please save this class before continuing."), Prompt::Buttons::Ok);
        return QString();
    }
    if (AskAboutClassFile(QStringLiteral("The name and location of the file I'm sending is\n\n") + path, Prompt::Buttons::YesNo)
        == Prompt::Answer::Yes)
        return path;
    Prompt::FileRequest request;
    request.filter = QStringLiteral("Marklow files (*.mkb);;All Files (*)");
    request.defaultName = QFileInfo(path).absolutePath();
    return AppState::Global().prompt->AskFileName(request).value_or(QString());
}

QString MessageMail::MailClassFile()
{
    const std::unique_ptr<MailSession> session = MailSession::Open(m_steps, m_profile, m_passwords, m_caFile);
    if (!session)
        return QString();
    const QString path = ClassFileToSend();
    if (path.isEmpty())
        return QString();
    const std::optional<QString> address = m_steps.AskClassFileAddress(m_profile.GetString(kEmailSection, kFileAddressKey));
    if (!address)
        return QString();
    SendClassFile(*session, m_doc, path, *address);
    m_profile.WriteString(kEmailSection, kFileAddressKey, *address);
    return path == m_doc.GetPathName() ? QString() : path;
}
