/*
 * Carries out the teacher's account commands: each takes its input from the steps' dialogs or the
 * caller, sends requests through a post made by the session, and tells the outcome through the
 * prompt. The session is shared with the other web commands, so a web ID, address or certificate
 * file set here is what later requests use. A student's password needs a sign-in first; the
 * teacher's own is requested without one.
 */
#include "net/web/WebAccount.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/web/CWebPost.h"
#include "net/web/CurlWebTransport.h"
#include "net/web/WebCodes.h"
#include "net/web/WebSession.h"
#include "net/web/WebSteps.h"
#include "platform/AppState.h"
#include "platform/Profile.h"

#include <QFileInfo>

using Icon = Prompt::Icon;

WebAccount::WebAccount(CGDoc& doc, WebSteps& steps, const WebContext& web)
    : m_doc(doc)
    , m_steps(steps)
    , m_web(web)
    , m_prompt(web.app.prompt)
    , m_signIn(doc, steps, web)
{
}

bool WebAccount::RequestStudentPassword(int row)
{
    return RequestStudentPassword([row] { return row; });
}

bool WebAccount::RequestStudentPassword(const std::function<int()>& takeRow)
{
    // Sign-in comes before the row is taken, so the row is checked against the class as it is
    // after the sign-in dialogs.
    if (!m_signIn.SignIn())
        return false;
    const int row = takeRow();
    if (row < 0 || std::size_t(row) >= m_doc.m_students.size())
        return false;
    CGBStudentRecord* record = m_doc.m_students[std::size_t(row)].get();
    if (!record)
        return false;
    // A teacher who answers no gets true: nothing that was asked for has failed.
    if (!m_prompt.AskYes(QStringLiteral("Retrieve password for %1?").arg(record->NameUnmarked()), Icon::Warning))
        return true;
    const STUDENT_TYPE student{record->GetWebId(), NameFirstLast(record->NameUnmarked())};
    const QString teacher = m_web.session.webId;
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    // Both mails are requested whatever the first one returns, and the command succeeds only when
    // both do. On failure the two answers are shown side by side, so the teacher can tell which
    // mail went out.
    const STATUS_TYPE mailed = post->RememberStudentPassword(student);
    const STATUS_TYPE copied = post->SendStudentLoginInformation(student, teacher);
    if (mailed.m_code != WebCodes::kOk || copied.m_code != WebCodes::kOk) {
        m_prompt.Show(QStringLiteral("Student Email: ") + mailed.m_message + QStringLiteral(";")
            + QStringLiteral(" Teacher Copy: ") + copied.m_message);
        return false;
    }
    m_prompt.Show(QStringLiteral("Password emailed to %1 and %2.").arg(student.m_webId, teacher));
    return true;
}

bool WebAccount::RequestTeacherPassword()
{
    const std::optional<QString> email = m_steps.AskTeacherPasswordEmail(m_web.session.webId);
    if (!email)
        return false;
    // The typed e-mail becomes the session's web ID before the request goes out, and it stays so
    // even when the request fails.
    m_web.session.webId = *email;
    TEACHER_TYPE teacher;
    teacher.m_webId = *email;
    // No sign-in comes first: this request is the first the service may not understand.
    const STATUS_TYPE status = m_web.session.MakePost()->RememberTeacherPassword(teacher);
    if (status.m_code != WebCodes::kOk) {
        if (!m_prompt.ShowNotUnderstood(status))
            m_prompt.ShowAnswer(status);
        return false;
    }
    m_prompt.Show(QStringLiteral("Password emailed to %1.").arg(*email));
    return true;
}

void WebAccount::LogOff(WebSession& session)
{
    session.SignOut();
}

bool WebAccount::OpenLoginPage(const WebContext& web)
{
    const QString page = WebSession::LoginPageAddress(web.session.address);
    if (web.app.OpenInBrowser(page))
        return true;
    WebPrompt(web.app.prompt)
        .Show(QStringLiteral("No web browser could be started. The login page is\n%1").arg(page), Icon::Warning);
    return false;
}

void WebAccount::ChangeDataAddress()
{
    WebSession& session = m_web.session;
    // Works on a copy that also carries a rejected entry back into the dialog, so the teacher can
    // correct it. The session and the profile stay untouched until both checks pass; a cancel
    // leaves them as they were.
    WebSteps::Address current{session.address, session.caFile};
    for (;;) {
        const std::optional<WebSteps::Address> chosen = m_steps.AskDataAddress(current);
        if (!chosen)
            return;
        current = {chosen->address.trimmed(), chosen->caFile.trimmed()};
        if (!CurlWebTransport::IsHttpsAddress(current.address)) {
            m_prompt.Show(QStringLiteral("The data web address must be an https:// address, such as\n%1")
                              .arg(WebSession::DefaultAddress()),
                Icon::Warning);
            continue;
        }
        // An empty certificate file is a valid choice and skips this check.
        if (!current.caFile.isEmpty() && !QFileInfo(current.caFile).isReadable()) {
            m_prompt.Show(QStringLiteral("The certificate file %1 cannot be read.").arg(current.caFile), Icon::Warning);
            continue;
        }
        break;
    }
    // Compared before the session is overwritten, as the old values are needed here. Confirming
    // the dialog with nothing changed keeps the sign-in.
    if (current.address != session.address || current.caFile != session.caFile)
        session.SignOut();
    session.address = current.address;
    session.caFile = current.caFile;
    // Without a profile the choice lasts only as long as the session.
    if (Profile* profile = m_web.app.profile) {
        profile->Set(ProfileKey::DataWebAddress, current.address);
        profile->Set(ProfileKey::WebCaFile, current.caFile);
    }
}
