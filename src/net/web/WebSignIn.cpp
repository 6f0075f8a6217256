/*
 * Takes a web command from a class document to a service that knows the teacher, the class and its
 * students, each step relying on the one before. UpdateStudentWebAccounts runs the whole path:
 * SignIn, which may branch into SignUpTeacher, then EnsureWebClass by way of ClassMade, then
 * EnrolStudent for the rows that can be sent. The session carries the web ID and the signed-in
 * state between steps. EnsureWebClass leaves behind the class refusal, the unanswered status and
 * the other-title flag, which ClassMade, ClassRefused and Retitle read afterwards.
 */
#include "net/web/WebSignIn.h"


#include "document/CGDoc.h"
#include "document/ClassCopier.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/CWebPost.h"
#include "net/web/SharedWebStudents.h"
#include "net/web/WebClassStudents.h"
#include "net/web/WebCodes.h"
#include "net/web/WebSession.h"
#include "net/web/WebSteps.h"
#include "net/web/WebTexts.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/JobProgress.h"
#include "platform/WebLogin.h"

using Icon = Prompt::Icon;

namespace {

// An upper bound, not a fixed number of calls: when the third answer is kOk, the loop in
// UpdateStudentWebAccounts ends after three.
constexpr int kClassInfoCalls = 6;

const QString kPasswordsDiffer = QStringLiteral("The passwords you typed don't match.\nPlease try again");

} // namespace

// The document and the steps are held by reference, so both must outlive this object.
WebSignIn::WebSignIn(CGDoc& doc, WebSteps& steps, const WebContext& web)
    : m_doc(doc)
    , m_steps(steps)
    , m_web(web)
    , m_prompt(web.app.prompt)
{
}

std::optional<WebSteps::SignUp> WebSignIn::AskMatchingInformation(const QString& heading, bool& again)
{
    // Cleared first, so that a cancelled dialog comes back as no answer with `again` false.
    // Callers test for none with `again` true before they take none as a cancel.
    again = false;
    std::optional<WebSteps::SignUp> answer = m_steps.AskTeacherInformation(heading, m_web.session.webId);
    if (!answer || answer->password == answer->passwordAgain)
        return answer;
    again = m_prompt.Ask(kPasswordsDiffer, Icon::Warning, Prompt::Buttons::OkCancel) == Prompt::Answer::Ok;
    return std::nullopt;
}

std::int64_t WebSignIn::Now() const
{
    return m_web.app.ClockInUse().Now();
}

QString WebSignIn::AccountInformation() const
{
    return QStringLiteral("IMPORTANT INFORMATION:\n\nTo view your uploads on the web, select\n\"Open Web Login Page\" "
                          "from the Web/Email menu\nor go to ")
        + WebSession::SiteAddress(m_web.session.address)
        + QStringLiteral(" and click \"Login\".")
        + QStringLiteral("\n\nWhen you Login, enter your email and password,\nbut LEAVE THE NAME BOX EMPTY.")
        + QStringLiteral("\n\nLogin information will be emailed to Students or parents\nif you have entered email "
                         "addresses.")
        + QStringLiteral("\nIf you don't, Marklow will use Student ID numbers\nStudent login information will also "
                         "be emailed to you.")
        + QStringLiteral("\n\nYou'll be able to check and change email addresses\nor student ID numbers (if email is "
                         "unavailable)\nin the next dialog box.");
}

QString WebSignIn::WebId()
{
    return WebLogin::Held(m_web.session.webId, m_web.app.profile);
}

bool WebSignIn::SignIn()
{
    WebSession& session = m_web.session;
    // Each round starts from the web ID the session holds by then, so an address typed in a failed
    // round is looked up afresh in the next one.
    for (;;) {
        // This way out passes SignedIn by: no name goes to the service and no class key is made.
        if (session.SignedInAt(Now()))
            return true;
        if (WebId().isEmpty() && !SignUpTeacher())
            return false;
        const std::unique_ptr<CWebPost> post = session.MakePost();
        TEACHER_TYPE teacher;
        teacher.m_webId = session.webId;
        const TEACHER_RETURN_TYPE found = post->GetTeacher(teacher);
        // Both checks show their own message. Past them the code is either kNoTeacher or one that
        // the second lookup decides on.
        if (m_prompt.ShowUnanswered({found.m_code, found.m_message}) || m_prompt.ShowNotUnderstood({found.m_code, found.m_message}))
            return false;
        if (found.m_code == WebCodes::kNoTeacher) {
            if (!m_prompt.AskYes(QStringLiteral("No teacher with email %1 exists. Do you want to create an new account?")
                                     .arg(session.webId),
                    Icon::Warning))
                return false;
            // A newly added account has signed the session in, so the password dialog below is
            // skipped. An address that turned out to be taken only replaces the web ID, and the
            // dialog then asks for its password.
            if (!SignUpTeacher())
                return false;
        } else {
            // The account is looked up a second time; only its answer decides whether the
            // web ID is kept.
            const TEACHER_RETURN_TYPE again = post->GetTeacher(teacher);
            if (m_prompt.ShowUnanswered({again.m_code, again.m_message}))
                return false;
            if (again.m_code != WebCodes::kOk) {
                if (m_prompt.AskYes(QStringLiteral("Log in failed. Do you want to try again?"), Icon::Warning) && m_steps.MayRetry())
                    continue;
                return false;
            }
            // The web ID is kept as soon as the account is found, before any password has been
            // checked.
            WebLogin::Keep(session.webId, m_web.app.profile, teacher.m_webId);
        }
        if (!session.signedIn) {
            // Without a password store, or without an entry under this web ID, the dialog opens
            // with an empty password.
            const QString remembered = session.passwords
                ? session.passwords->Read(WebSession::PasswordName(session.webId)).value_or(QString())
                : QString();
            const std::optional<WebSteps::SignIn> answer = m_steps.AskSignIn(session.webId, remembered);
            if (!answer)
                return false;
            // The teacher may have edited the address in the dialog. Storing it before the check
            // means that a wrong password is forgotten under the typed address, and that another
            // round looks up that address.
            session.webId = answer->email;
            teacher.m_webId = answer->email;
            teacher.m_password = answer->password;
            const TEACHER_RETURN_TYPE checked = post->ValidateTeacher(teacher);
            if (checked.m_code == WebCodes::kWrongPassword) {
                // Otherwise the next round would offer the refused password again as the
                // remembered one.
                if (session.passwords)
                    session.passwords->Forget(WebSession::PasswordName(session.webId));
                if (m_prompt.AskYes(QStringLiteral("You entered an incorrect password. Do you want to try again?"), Icon::Warning))
                    continue;
                return false;
            }
            if (checked.m_code != WebCodes::kOk) {
                m_prompt.ShowAnswer({checked.m_code, checked.m_message}, Icon::Warning);
                return false;
            }
            // Reached only past both refusals above, so a password the service turned down neither
            // signs the session in nor gets stored.
            session.SignIn(Now());
            RememberPassword(session.webId, answer->password);
        }
        SignedIn(teacher);
        return true;
    }
}

// Returns nothing: when the update gets no answer the teacher is told, but the sign-in stands and
// the class key is still made.
void WebSignIn::SignedIn(const TEACHER_TYPE& teacher)
{
    // The name alone: the password went to the service with the sign-in only.
    TEACHER_UPDATE_TYPE update;
    update.m_oldWebId = m_web.session.webId;
    update.m_teacher = teacher;
    // Must follow the copy of `teacher`, which still holds the password typed in the sign-in
    // dialog.
    update.m_teacher.m_password.clear();
    update.m_teacher.m_name = m_web.app.teacherName;
    m_prompt.ShowUnanswered(m_web.session.MakePost()->UpdateTeacher(update));
    ClassCopier::MakeWebClassKey(m_doc);
    m_web.session.lastSignIn = Now();
}

void WebSignIn::RememberPassword(const QString& webId, const QString& password)
{
    if (PasswordStore* passwords = m_web.session.passwords)
        passwords->Write(WebSession::PasswordName(webId), password);
}

// Looks the web ID up before asking for anything, because an existing account leads to a change of
// information instead of a new account. A new round comes only from two passwords that differ;
// every other outcome returns.
bool WebSignIn::SignUpTeacher()
{
    WebSession& session = m_web.session;
    const AppState& app = m_web.app;
    for (;;) {
        const std::unique_ptr<CWebPost> post = session.MakePost();
        TEACHER_TYPE teacher;
        teacher.m_webId = WebId();
        const TEACHER_RETURN_TYPE found = post->GetTeacher(teacher);
        if (m_prompt.ShowUnanswered({found.m_code, found.m_message}) || m_prompt.ShowNotUnderstood({found.m_code, found.m_message}))
            return false;
        if (found.m_code == WebCodes::kOk) {
            if (!m_prompt.AskYes(found.m_teacher.m_name
                                 + QStringLiteral(" already has a web account.\nDo you wish to change your information?"),
                    Icon::Question))
                return false;
            // The result is not passed on: the account exists even when the teacher cancels the
            // change, and that is what true means here.
            UpdateTeacher();
            return true;
        }
        bool again = false;
        const std::optional<WebSteps::SignUp> answer = AskMatchingInformation(QString(), again);
        if (!answer && again)
            continue;
        if (!answer)
            return false;
        // Filled by position, so the order has to match the fields of TEACHER_TYPE. The last one
        // stays empty for a new account, while UpdateTeacher puts the e-mail there.
        teacher = {answer->email, answer->password, app.teacherName, QString()};
        const TEACHER_RETURN_TYPE added = post->AddTeacher(teacher);
        if (added.m_code == WebCodes::kOk) {
            // Set before RememberPassword, which names the stored password after the session's web
            // ID.
            session.webId = answer->email;
            m_prompt.Show(AccountInformation(), Icon::Warning);
            session.SignIn(Now());
            RememberPassword(session.webId, answer->password);
            return true;
        }
        if (added.m_code == WebCodes::kTeacherTaken) {
            m_prompt.Show(QStringLiteral("A teacher with the email address %1 already exists.\nIf you are not that teacher, "
                                         "please email %2.")
                              .arg(answer->email, WebTexts::kSupportAddress));
            // True without a sign-in: the account exists, but nobody has proved to own it. When
            // SignIn is the caller, it goes on to ask for the password of this address.
            session.webId = answer->email;
            return true;
        }
        m_prompt.ShowAnswer({added.m_code, added.m_message});
        return false;
    }
}

bool WebSignIn::UpdateTeacher()
{
    WebSession& session = m_web.session;
    const AppState& app = m_web.app;
    for (;;) {
        // Signing out first keeps SignIn from returning early on a session that is still good, so
        // the account changes only after a new password check. It is repeated on every round,
        // including one started by two passwords that differ.
        session.SignOut();
        if (!SignIn())
            return false;
        // Copied after SignIn, which may have changed the address, and before the update. The
        // service finds the account by it, and the remembered password is stored under it.
        const QString oldWebId = session.webId;
        bool again = false;
        const std::optional<WebSteps::SignUp> answer =
            AskMatchingInformation(QStringLiteral("Change web information for %1.").arg(app.teacherName), again);
        if (!answer && again)
            continue;
        if (!answer)
            return false;
        TEACHER_UPDATE_TYPE update;
        update.m_oldWebId = oldWebId;
        update.m_teacher = {answer->email, answer->password, app.teacherName, answer->email};
        const STATUS_TYPE status = session.MakePost()->UpdateTeacher(update);
        if (status.m_code == WebCodes::kOk) {
            // The next run signs in with the address the account now has.
            WebLogin::Keep(session.webId, m_web.app.profile, answer->email);
            // A password left empty changes nothing in the store.
            if (session.passwords && !answer->password.isEmpty()) {
                // Forgetting comes before storing: when the address is unchanged both use the same
                // entry, and the reverse order would delete the new password.
                session.passwords->Forget(WebSession::PasswordName(oldWebId));
                RememberPassword(session.webId, answer->password);
            }
            return true;
        }
        m_prompt.ShowAnswer(status);
        return false;
    }
}

// Asks the service to add the class every time and reads from the answer whether it was there
// already, so no separate lookup is needed.
bool WebSignIn::EnsureWebClass()
{
    // The marks of an earlier call are cleared before anything can return, since ClassMade takes a
    // refusal text as belonging to this call.
    m_classRefusal.clear();
    m_classUnanswered.reset();
    m_otherTitle = false;
    if (!SignIn())
        return false;
    // SignIn makes the key only on a fresh sign-in. With a session that was still signed in, this
    // document may not have been given one yet.
    ClassCopier::MakeWebClassKey(m_doc);
    ClassInfo& info = m_doc.m_info;
    if (info.termName.isEmpty()) {
        const std::optional<QString> term = m_steps.AskTerm();
        if (!term || term->isEmpty())
            return false;
        // Stored in the document and marked as a change, so the question is not asked again for
        // this class.
        info.termName = *term;
        m_doc.SetModified(true, false);
    }
    // The title is the class name, a space and the period: "Biology" and "2" give "Biology 2". It
    // is also kept in the document, where Retitle and ClassRefused read it.
    CLASS_TYPE cls{m_web.session.webId, info.webClassKey, info.className + QLatin1Char(' ') + info.period};
    info.webClassTitle = cls.m_classTitle;
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    const CLASS_RETURN_TYPE added = post->AddClass(cls);
    switch (added.m_code) {
    case WebCodes::kOk:
        return true;
    case WebCodes::kClassExists:
        // Not renamed yet: the web class may hold another class file's students.
        m_otherTitle = added.m_class.m_classTitle != info.webClassTitle;
        return true;
    case WebCodes::kNoTeacher:
        return SignUpTeacher();
    default:
        m_prompt.ShowAnswer({added.m_code, added.m_message});
        m_classRefusal = added.m_message;
        // Set only for codes that mean no answer came from the service. ClassRefused uses it to
        // tell a class that was turned down from a request that got nowhere.
        m_classUnanswered = WebCodes::NotAnswered(added.m_code) ? std::optional(STATUS_TYPE{added.m_code, added.m_message})
                                                                : std::nullopt;
        return false;
    }
}

// Relies on what the last EnsureWebClass left behind. With a refusal, a student with a web ID is
// listed as failed with the service's message; with no answer, the class itself comes first and
// that student is listed as stopped. A student without a web ID is not attempted in either case.
WebSteps::Results WebSignIn::ClassRefused() const
{
    using Outcome = WebSteps::Results::Outcome;
    WebSteps::Results results;
    QString error = QStringLiteral("Error Message: ") + m_classRefusal;
    // A request for the class that got no answer is listed itself; no student was sent.
    if (m_classUnanswered) {
        const WebSteps::Results::Entry listed
            = WebPrompt::Listed(QStringLiteral("The class %1").arg(m_doc.m_info.webClassTitle), *m_classUnanswered);
        results.Add(listed);
        error = QStringLiteral("Error Message: ") + listed.detail;
    }
    for (const std::unique_ptr<CGBStudentRecord>& record : m_doc.m_students) {
        if (!record)
            continue;
        const QString name = NameFirstLast(record->NameUnmarked());
        if (record->GetWebId().isEmpty())
            results.Add(name, Outcome::NotAttempted);
        else if (m_classUnanswered)
            results.Add(name, Outcome::NotAttempted, WebSteps::Results::kStopped);
        else
            results.Add(name, Outcome::Failed, m_classRefusal);
    }
    results.SetErrorText(error);
    return results;
}

// Two requests, account first and then class. An account that exists already is no obstacle, so
// the whole pair can be sent again after a failure halfway.
STATUS_TYPE WebSignIn::EnrolStudent(CWebPost& post, const STUDENT_TYPE& student, bool& enrolled)
{
    const STATUS_TYPE added = post.AddStudent(student);
    if (added.m_code != WebCodes::kOk && added.m_code != WebCodes::kStudentExists)
        return added;
    const STATUS_TYPE joined = post.AddStudentClass(
        {student.m_webId, student.m_name, m_web.session.webId, m_doc.m_info.webClassKey});
    if (joined.m_code == WebCodes::kOk)
        enrolled = true;
    // Counts as success but leaves `enrolled` alone, so a run that finds everyone in the class
    // already does not ask for the class information afterwards.
    if (joined.m_code == WebCodes::kAlreadyEnrolled)
        return {};
    return joined;
}

void WebSignIn::Retitle(CWebPost& post)
{
    if (!m_otherTitle)
        return;
    // Cleared before the request, so one finding of EnsureWebClass leads to one attempt. A failure
    // is shown and not repeated.
    m_otherTitle = false;
    const ClassInfo& info = m_doc.m_info;
    const STATUS_TYPE updated = post.UpdateClass({m_web.session.webId, info.webClassKey, info.webClassTitle});
    if (updated.m_code != WebCodes::kOk)
        m_prompt.ShowAnswer(updated);
}

bool WebSignIn::OfferNewWebClass()
{
    const ClassInfo& info = m_doc.m_info;
    if (!m_prompt.AskYes(QStringLiteral("None of the students of the web class of %1 %2 is in this class: the web class "
                                        "seems to belong to another class file.\n\nDo you wish this class to be treated "
                                        "as a new class for web reporting?\nIf NO, its reports are posted in the web "
                                        "class of the other class file.")
                             .arg(info.className, info.period),
            Icon::Question))
        return false;
    // Only the document changes here. The caller has to run ClassMade again before the service
    // knows the new class.
    ClassCopier::MakeNewWebClass(m_doc);
    return true;
}

bool WebSignIn::ClassMade()
{
    // The refusal text tells a class the service turned down from the other reasons EnsureWebClass
    // has to return false.
    if (EnsureWebClass() || m_classRefusal.isEmpty())
        return true;
    m_enrolments = ClassRefused();
    return false;
}

bool WebSignIn::UpdateStudentWebAccounts()
{
    using Outcome = WebSteps::Results::Outcome;
    m_enrolments = {};
    if (!SignIn())
        return false;
    // Still true, because the sign-in worked; the enrolments already say what became of each
    // student.
    if (!ClassMade())
        return true;
    const std::unique_ptr<CWebPost> post = m_web.session.MakePost();
    // Read before the enrolments: a web class that has none of this class's students then is
    // another class file's.
    WebClassStudents onWeb(m_doc, m_steps, m_web);
    bool listed = onWeb.Read(*post);
    // Without a list that was read there is nothing to judge by, so the question is not asked.
    if (listed && onWeb.OfAnotherClassFile() && OfferNewWebClass()) {
        // The other class file's students are not in the new web class, whatever became of it.
        if (!ClassMade())
            return true;
        // The first list belongs to the web class left behind; the offer after the enrolments must
        // work from the new one.
        listed = onWeb.Read(*post);
    }
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(QStringLiteral("Updating Student Accounts"));
    // Counts all rows, empty ones too, since Step is called before a row is looked at: 30 rows
    // with 2 empty still make 30 steps.
    progress->Begin(int(m_doc.m_students.size()));
    bool enrolled = false;
    const SharedWebStudents shared(m_doc);
    for (std::size_t row = 0; row < m_doc.m_students.size(); ++row) {
        // Stopping here also skips the offer to take students off, the new title and the class
        // information calls.
        if (!progress->Step())
            return true;
        CGBStudentRecord* record = m_doc.m_students[row].get();
        if (!record)
            continue;
        const STUDENT_TYPE student{record->GetWebId(), NameFirstLast(record->NameUnmarked())};
        if (student.m_webId.isEmpty()) {
            m_enrolments.Add(student.m_name, Outcome::NotAttempted);
            continue;
        }
        // Checked by row, because the refusal depends on the students listed earlier. Nothing is
        // sent for such a student, and the run goes on without a question.
        if (const QString refusal = shared.Refusal(row); !refusal.isEmpty()) {
            m_enrolments.Add(student.m_name, Outcome::Failed, refusal);
            m_enrolments.SetErrorText(refusal);
            continue;
        }
        // Repeats for one student until the service accepts, or the teacher or MayRetry declines.
        // Only the last failure is listed, so a student who succeeds on the second try appears
        // once, as sent.
        for (;;) {
            const STATUS_TYPE status = EnrolStudent(*post, student, enrolled);
            if (status.m_code == WebCodes::kOk) {
                m_enrolments.Add(student.m_name, Outcome::Sent);
                break;
            }
            if (m_prompt.AskYes(QStringLiteral("Unable to upload information for %1.\nDo you want to try again?")
                                    .arg(record->NameUnmarked()),
                    Icon::Warning)
                && m_steps.MayRetry())
                continue;
            const WebSteps::Results::Entry listed = WebPrompt::Listed(student.m_name, status);
            m_enrolments.Add(listed);
            m_enrolments.SetErrorText(QStringLiteral("Error Message: ") + listed.detail);
            // A No ends the run at this student; a Yes leaves only the inner loop and moves to the
            // next row.
            if (!m_prompt.AskYes(QStringLiteral("Do you want to try to upload the rest of your class?"), Icon::Warning))
                return true;
            break;
        }
    }
    // The enrolments stand whatever becomes of the students who are not in the class. A web
    // class that keeps another class file's students keeps its title too.
    if (onWeb.OfferOthers(*post) && listed)
        Retitle(*post);
    // Set by at least one student newly enrolled in this run.
    if (!enrolled)
        return true;
    const CLASS_TYPE cls{m_web.session.webId, m_doc.m_info.webClassKey, QString()};
    // Any other answer from the service leads straight to the next call, without a pause. Running
    // out of calls is not reported, and the enrolments stay as they are.
    for (int call = 0; call < kClassInfoCalls; ++call) {
        const STATUS_TYPE ready = post->TeacherGetClassInfo(cls);
        // A service that does not answer is told, not asked again.
        if (ready.m_code == WebCodes::kOk || m_prompt.ShowUnanswered(ready))
            break;
    }
    return true;
}
