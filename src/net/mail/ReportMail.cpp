/*
 * Mails student report pages to parents, for one student or for many. Each command gathers its
 * answers through MailSteps, and a cancelled text, choice of students or session ends it before
 * anything is sent; cancelling the cut-off only keeps the class's value. It then builds a
 * StudentReportRun and hands it to Send, where the run delivers each report to a StudentMailRun
 * that writes the page to a scratch folder and attaches it. Run wraps Send for the two class
 * commands with progress and results, while MailStudent calls Send directly.
 */
#include "net/mail/ReportMail.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MailSession.h"
#include "net/mail/StudentMailRun.h"
#include "platform/JobProgress.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "platform/ScratchFolder.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/StudentReportRun.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace {


// A private folder for the pages of one run (mkdtemp: owner-only), removed with everything
// in it when the run ends, even by a signal; null when the temporary folder cannot hold one.
std::unique_ptr<ScratchFolder> MakePageFolder()
{
    auto folder = std::make_unique<ScratchFolder>(QStringLiteral("marklow-mail"));
    return folder->IsValid() ? std::move(folder) : nullptr;
}

// Writes a page that lives only until it is attached: not synced to disk, as nothing is
// lost if the machine stops meanwhile, but every byte checked, so that only a whole page
// is ever attached.
bool WritePageToAttach(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Unbuffered writing passes the bytes straight to the system, so a full disk shows in the
    // count or the error checked below and not in a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const bool whole = file.write(bytes) == bytes.size();
    file.close();
    return whole && file.error() == QFileDevice::NoError;
}

} // namespace

ReportMail::ReportMail(CGDoc& doc, MailSteps& steps, const MailContext& context)
    : m_doc(doc)
    , m_steps(steps)
    , m_context(context)
{
}

bool ReportMail::Mailable(const ReportKind& kind)
{
    return kind.scope == ReportKind::Scope::Student && kind.WritesPage();
}

std::vector<ReportMail::Offered> ReportMail::OfferedKinds(const CGDoc& doc)
{
    std::vector<Offered> offered;
    // The order made here matters: MailStudentReports lists the titles in it and uses the chosen
    // position as an index back into this vector.
    for (const ReportKind* kind : ReportKinds::Listed(&ReportKind::mail)) {
        if (Mailable(*kind) && kind->OfferedTo(doc.m_standardsBased != 0))
            offered.push_back({kind, kind->mail.title});
    }
    return offered;
}

bool ReportMail::StartsTicked(const ReportKind& kind, ReportRequest request, int student)
{
    const CutoffNotice* notice = CutoffNotice::Of(kind);
    if (!notice)
        return true;
    // The request is a copy, so setting the student leaves the caller's request as it was.
    request.student = student;
    return notice->Receives(request, notice->Cutoff(*request.doc));
}

void ReportMail::AskCutoff(const ReportKind& kind)
{
    const CutoffNotice* notice = CutoffNotice::Of(kind);
    if (!notice)
        return;
    // The new percent is stored in the class itself, where StartsTicked reads it, so ask before
    // working out ticks that should follow it.
    if (const std::optional<int> percent = m_steps.AskCutoff(*notice, int(notice->Cutoff(m_doc))))
        notice->SetCutoff(m_doc, *percent);
}

QString ReportMail::DefaultText(const CGDoc& doc)
{
    return QStringLiteral("A report concerning the progress of your student in ") + doc.m_info.className
           + QStringLiteral(" is attached. Please confirm your receipt by replying to the address above.");
}

QString ReportMail::SavedText(Profile& profile, const CGDoc& doc)
{
    QString text = profile.Text(ProfileKey::ReportMailText);
    if (text.isEmpty()) {
        text = DefaultText(doc);
        profile.Set(ProfileKey::ReportMailText, text);
    }
    return text;
}

std::optional<QString> ReportMail::AskText()
{
    const CGDoc& doc = m_doc;
    Profile& profile = m_context.profile;
    // The callback overwrites the saved text as soon as it is called, so the default stays saved
    // even if the question is then cancelled.
    const std::optional<QString> text = m_steps.AskReportText(SavedText(profile, m_doc), m_context.teacherName,
        [&doc, &profile] {
            const QString text = DefaultText(doc);
            profile.Set(ProfileKey::ReportMailText, text);
            return text;
        });
    if (!text)
        return std::nullopt;
    // An empty text is still signed and returned for sending, but it is not saved: SavedText takes
    // an empty entry for a missing one. The signature is added after saving, so it does not pile
    // up in the profile.
    if (!text->isEmpty())
        profile.Set(ProfileKey::ReportMailText, *text);
    return m_context.Signed(*text);
}

std::vector<bool> ReportMail::ChosenStudents(const std::vector<MailSteps::StudentRow>& rows,
    const std::vector<bool>& checked) const
{
    // Turns ticks by row into ticks by student, as the rows may skip students: in a class of four,
    // rows for students 1 and 3 ticked {true, false} give {false, true, false, false}. Students
    // without a row, or whose row has no tick entry, stay unchosen.
    std::vector<bool> chosen(m_doc.m_students.size(), false);
    for (std::size_t row = 0; row < rows.size() && row < checked.size(); ++row)
        chosen[std::size_t(rows[row].student)] = checked[row];
    return chosen;
}

MailSteps::Results ReportMail::Send(MailSession& session, StudentReportRun& run, const QString& signedText,
    JobProgress* progress, Subject subject)
{
    // Declared before `mail` and kept until Deliver returns, because the pieces name files in this
    // folder. A null folder does not stop the run; it makes each piece fail below.
    const std::unique_ptr<ScratchFolder> folder = MakePageFolder();
    StudentMailRun mail(session, [&](const StudentReport& report) {
        StudentMailRun::Piece piece;
        const QString name = report.kind->pageName ? report.kind->pageName(report.request) : QString();
        const QString fileName = ReportFileNames::WithoutReservedCharacters(name);
        // A kind without a pageName function, or a name left empty once the reserved characters
        // are removed, counts as a page that was not made.
        if (!folder || fileName.isEmpty()) {
            piece.made = false;
            return piece;
        }
        piece.attachment = folder->FilePath(fileName);
        piece.made = WritePageToAttach(piece.attachment, report.page->FileBytes());
        // Only the last extension is dropped: "Term.1.html" gives "Term.1" for the class runs and
        // stays whole for Subject::FileName.
        piece.subject = subject == Subject::FileName ? fileName : QFileInfo(fileName).completeBaseName();
        piece.text = signedText;
        return piece;
    });
    return run.Deliver(mail, progress);
}

void ReportMail::Run(StudentReportRun& run, const QString& text, MailSession& session)
{
    const std::unique_ptr<JobProgress> progress = m_steps.Progress(QStringLiteral("Emailing Reports"));
    const MailSteps::Results results = Send(session, run, text, progress.get());
    m_steps.ShowResults(results);
    StudentMailRun::OfferCopy(session, StudentMailRun::NameList(results.Successful()), text);
}

void ReportMail::MailStudent(const ReportKind& kind, ReportRequest request)
{
    if (request.student < 0 || std::size_t(request.student) >= m_doc.m_students.size())
        return;
    // A student's place in the class can hold no record, so the pointer is tested as well as the
    // range.
    CGBStudentRecord* student = m_doc.m_students[std::size_t(request.student)].get();
    if (!student)
        return;
    if (MailRecipients::Addresses(*student).isEmpty()) {
        const std::optional<QString> typed = m_steps.AskParentAddress();
        if (!typed)
            return;
        const QString address = typed->trimmed();
        // The address goes on the record at once and stays there if a later question is cancelled.
        // The class is marked modified only when the address differs from the old one.
        if (std::exchange(student->m_email, address) != address)
            m_doc.SetModified(true, false);
    }
    const std::optional<QString> text = AskText();
    if (!text)
        return;
    const std::shared_ptr<MailSession> session = MailSession::ForCommand(m_steps, m_context, m_caFile);
    if (!session)
        return;
    std::vector<bool> chosen(m_doc.m_students.size(), false);
    chosen[std::size_t(request.student)] = true;
    StudentReportRun run(m_doc, {&kind}, chosen, request);
    // The teacher picked this student directly, so a notice is not held back by the cut-off.
    run.LeaveCutoffToChoice();
    const MailSteps::Results results = Send(*session, run, *text, nullptr, Subject::FileName);
    // Unsuccessful without a message sent: the page could not be written.
    if (!results.Unsuccessful().isEmpty() && session->Log().empty() && m_context.prompt)
        m_context.prompt->Inform(ProgramName::kTitle,
            QStringLiteral("The report page of %1 could not be written; nothing was mailed.").arg(NameFirstLast(student->NameUnmarked())),
            Prompt::Icon::Error);
    StudentMailRun::OfferCopy(*session, results.SentTo().join(QStringLiteral(", ")), *text);
}

void ReportMail::MailClass(const ReportKind& kind, const ReportRequest& request)
{
    const std::shared_ptr<MailSession> session = MailSession::ForCommand(m_steps, m_context, m_caFile);
    if (!session)
        return;
    // Must come before the rows are ticked: StartsTicked reads the cut-off that this may change.
    // Raising or lowering it here therefore changes which students the dialog shows ticked.
    AskCutoff(kind);
    std::vector<MailSteps::StudentRow> rows = MailRecipients::StudentsWithAddresses(m_doc);
    for (MailSteps::StudentRow& row : rows)
        row.checked = StartsTicked(kind, request, row.student);
    const std::optional<std::vector<bool>> checked = m_steps.AskClassStudents(rows);
    if (!checked)
        return;
    const std::optional<QString> text = AskText();
    if (!text)
        return;
    // The ticks started from the notice's cut-off and the teacher's stand.
    StudentReportRun run(m_doc, {&kind}, ChosenStudents(rows, *checked), request);
    run.LeaveCutoffToChoice();
    Run(run, *text, *session);
}

void ReportMail::MailStudentReports(const RequestFor& requestFor)
{
    const std::vector<Offered> offered = OfferedKinds(m_doc);
    if (offered.empty())
        return;
    const std::shared_ptr<MailSession> session = MailSession::ForCommand(m_steps, m_context, m_caFile);
    if (!session)
        return;
    QStringList titles;
    for (const Offered& kind : offered)
        titles << kind.title;
    // The ticks stay as StudentsWithAddresses sets them, since the kind, and with it any cut-off,
    // is not known until the dialog returns.
    const std::vector<MailSteps::StudentRow> rows = MailRecipients::StudentsWithAddresses(m_doc);
    const std::optional<MailSteps::ReportChoice> choice = m_steps.AskReportStudents(titles, rows);
    // Guards the index into `offered` below, as the position comes from whichever MailSteps is in
    // use.
    if (!choice || choice->kind < 0 || std::size_t(choice->kind) >= offered.size())
        return;
    const std::optional<QString> text = AskText();
    if (!text)
        return;
    // The choice of students came before the cut-off: a notice goes only to the students
    // ticked on its side of the cut-off confirmed now.
    const ReportKind& kind = *offered[std::size_t(choice->kind)].kind;
    AskCutoff(kind);
    // The request is made only now, for the kind chosen and after its cut-off is settled.
    StudentReportRun run(m_doc, {&kind}, ChosenStudents(rows, choice->checked), requestFor(kind));
    Run(run, *text, *session);
}
