#pragma once

#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebReportPost.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebSteps.h"
#include "net/web/WebStudentReports.h"

#include <QString>

#include <optional>
#include <vector>

class CGDoc;
class StudentReportRun;
struct ReportKind;
struct ReportRequest;

// The Web/EMail upload commands: post each chosen student's report page, the class's
// assignment-information pages or a message to the web service. Each command signs in,
// makes sure the class and its students' accounts exist, asks for the students, and posts
// through the run over the students (StudentReportRun), which writes every page in memory
// through its report's descriptor (ReportKinds) and hands it to WebReportPost, then shows
// who was posted, who was refused and who was left out. A page that cannot be made is
// listed as unsuccessful and never posted, so no student is sent another student's page.
// Cancel in the progress window stops after the student at hand and shows the results so
// far, the rest not attempted.
class WebUploads
{
public:
    using Reports = WebStudentReports::Report;

    WebUploads(CGDoc& doc, WebSteps& steps, const WebContext& web);

    // `subject`: the subject in front (its index), posted by a kind of one subject.
    void UploadReports(Reports which, int subject);
    void UploadSubjectReports();
    void UploadAssignmentInfo();
    void UploadMessage();

    // The report kind whose pages a command posts in a class of the grading: the first kind
    // (ReportKinds) whose descriptor names the command among its web posts; null when none
    // does, and the command is not offered.
    static const ReportKind* KindOf(Reports which, bool standardsBased);
    static const ReportKind* AssignmentInfoKind(bool standardsBased);
    // The kinds Upload Subject Reports and Delete Web Report offer in a class of the grading,
    // one per button: the first installed kind whose descriptor takes each button
    // (ReportKind::SubjectChoice), in the order of the buttons. Empty: the command is not
    // offered.
    static std::vector<const ReportKind*> SubjectKinds(bool standardsBased);
    // The posted form of a message: the text as a page (each carriage return a paragraph
    // mark), a page holding one paragraph mark and a page of the teacher's name, one after
    // the other.
    static QString MessageBody(const QString& text, const QString& teacherName);

private:
    // How the pages of a run are posted and listed.
    struct Upload {
        QString title;
        int page = 0;
        QString progressCaption;
        QString listSuffix; // after each name in the results
    };
    using RunEnd = WebSteps::Results::End;

    // The student rows of the class, empty ones included.
    int Rows() const;
    // The class and the students' accounts on the service; false stops the command, after
    // the results list every student as not posted when the service refused the class.
    bool PrepareClass();
    // Parent e-mails typed in the students dialog become the students' own (the class is
    // marked modified); true when one did, so that the new web IDs are enrolled before
    // anything is posted.
    bool TakeAddresses(const WebSteps::Recipients& recipients);
    // One post per report of the run whose student has a web ID: the report's page, or
    // `page` for every student; the results are added to `results`. Ended: the teacher
    // chose to stop at a student without web ID. Stopped: the teacher cancelled, or the
    // service stopped answering (told once); the students left are not attempted.
    RunEnd Run(StudentReportRun& run, const Upload& upload, const std::optional<WebReportPost::OnePage>& page,
        WebSteps::Results& results);
    // Shows the results; with invalidate the grades are due again, as the run calculated
    // other subjects than the one shown. The class keeps nothing of the web's pages.
    void Finish(const WebSteps::Results& results, bool invalidate);
    // A request of the subject (or every subject).
    ReportRequest RequestFor(int subject) const;
    // The page of a request through the kind, or why it could not be made.
    static WebReportPost::OnePage KindPage(const ReportKind& kind, const ReportRequest& request);
    // The assignment-information items, asked and kept in the profile; empty on Cancel.
    std::optional<unsigned> ChooseAssignmentItems();
    // The subjects the missing-assignment pages list, asked and stored in the subjects;
    // false on Cancel.
    bool ChooseMissingSubjects();

    CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
    WebSignIn m_signIn;
};
