#pragma once

#include "net/mail/MailContext.h"
#include "net/mail/MailSteps.h"
#include "reports/ReportRequest.h"

#include <QString>

#include <functional>
#include <vector>

class CGDoc;
class JobProgress;
class MailSession;
class Profile;
class StudentReportRun;
struct ReportKind;

// Report pages mailed to parents: E-Mail Student (the page of one student), E-Mail Class
// (the report shown, to the students the teacher ticks) and Email Student Reports (a
// report chosen in its dialog). Each page is written into a private folder that only the
// teacher can read, attached, and removed with the folder when the run ends, whichever
// way it ends. A page that cannot be written whole is not mailed.
class ReportMail
{
public:
    ReportMail(CGDoc& doc, MailSteps& steps, const MailContext& context);

    // Certificates to trust instead of the system's (a test's mail server's).
    void SetCaFile(const QString& caFile) { m_caFile = caFile; }

    // A kind whose pages can be mailed: one report per student, with a web page.
    static bool Mailable(const ReportKind& kind);
    // The kinds Email Student Reports offers to the class: the mailable kinds whose
    // descriptors list them for it (ReportKind::mail), by place, with their titles.
    struct Offered {
        const ReportKind* kind;
        QString title;
    };
    static std::vector<Offered> OfferedKinds(const CGDoc& doc);

    // Whether a student starts ticked for a kind: a deficiency or proficiency notice for
    // the students on their side of the class's cut-off, every other report for everyone.
    static bool StartsTicked(const ReportKind& kind, ReportRequest request, int student);

    // The text of a report mail: the saved one, else the default text naming the class,
    // which is saved at once.
    static QString SavedText(Profile& profile, const CGDoc& doc);
    static QString DefaultText(const CGDoc& doc);

    // E-Mail Student: the page of the request's student to the student's parents.
    void MailStudent(const ReportKind& kind, ReportRequest request);
    // E-Mail Class: the report of the request to the students the teacher ticks.
    void MailClass(const ReportKind& kind, const ReportRequest& request);
    // The request a report kind is laid out from, as the class window makes it for that kind
    // (a report over every subject, or one of the subject in front).
    using RequestFor = std::function<ReportRequest(const ReportKind&)>;
    // Email Student Reports: the report and students chosen in its dialog, the report laid
    // out from the request made for the kind chosen.
    void MailStudentReports(const RequestFor& requestFor);

    // The subject of a page's message: the page's file name up to its extension (the
    // class runs), or the whole file name (E-Mail Student).
    enum class Subject { PageName, FileName };
    // The pages of a run's students mailed over a session.
    static MailSteps::Results Send(MailSession& session, StudentReportRun& run, const QString& signedText,
        JobProgress* progress, Subject subject = Subject::PageName);

private:
    // "Mail Message" with the saved text; the text as sent, none when cancelled.
    std::optional<QString> AskText();
    // A notice asks for its cut-off; OK stores the percent typed in the class, Cancel keeps
    // the class's. Nothing for other kinds.
    void AskCutoff(const ReportKind& kind);
    // The chosen rows' students as one entry per student row.
    std::vector<bool> ChosenStudents(const std::vector<MailSteps::StudentRow>& rows, const std::vector<bool>& checked) const;
    // Mails the run's pages under a progress window, shows the results and offers the copy.
    void Run(StudentReportRun& run, const QString& text, MailSession& session);

    CGDoc& m_doc;
    MailSteps& m_steps;
    MailContext m_context;
    QString m_caFile;
};
