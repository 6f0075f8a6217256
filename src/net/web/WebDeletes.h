#pragma once

#include "document/RosterEditor.h"
#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebSteps.h"
#include "net/web/WebStudentReports.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CGBStudentRecord;
class CGDoc;
class CWebPost;
struct STUDENT_CLASS_TYPE;
class WebSession;

// The Web/EMail > Delete from Web commands: take posted pages, a student's enrolment, the
// class or the teacher's account off the web service. Pages are found by the title their
// upload gave them (WebReportTitles). Each command signs in first; none creates anything.
class WebDeletes
{
public:
    using Reports = WebStudentReports::Report;

    WebDeletes(CGDoc& doc, WebSteps& steps, const WebContext& web);

    void DeleteReports(Reports kind);
    void DeleteMessage();
    void DeleteSubjectReports();
    void DeleteAssignmentInfo();
    // The student of the row; a negative row (none chosen) is told to choose one. False
    // when the service did not take the student out.
    bool DeleteStudent(int row);
    // False when the service did not delete the class, or a student's delete got no answer
    // (the class is then kept). A class the service refused to delete is told with what it
    // still holds: the class, and the students whose delete it refused too.
    bool DeleteClass();
    // False when the service did not delete the account.
    bool DeleteTeacherAccount();

    // The student's enrolment in the class of the teacher, as the service knows it.
    static STUDENT_CLASS_TYPE Enrolment(const CGDoc& doc, CGBStudentRecord& student, const QString& teacherWebId);
    // What the roster editor calls to take a deleted student's enrolment off the service
    // through `web`, under the teacher's web ID that `session` keeps at the time; all three
    // must outlive the delete.
    static RosterEditor::WebInfoDeleter StudentDeleter(
        const CGDoc& doc, CWebPost& web, const WebSession& session);

private:
    // The question after a refused delete, made from the student's display name; none
    // lists the student and goes on.
    using Question = std::function<QString(const QString& name)>;

    // How a run over the students ended: every delete asked, the teacher stopped it (Cancel,
    // or No after a refused delete), or the service stopped answering.
    enum class RunEnd { Done, Stopped, Unanswered };
    // One delete of the title for every checked student with a web ID, under a progress
    // window. When the service stops answering, the student at hand is listed as refused,
    // the reason is the results' error text and the students left are listed as stopped.
    RunEnd Run(const std::vector<bool>& selected, const QString& title, const QString& progressCaption,
        const Question& question, WebSteps::Results& results);
    // Signs in and offers to take off the web the web class's students who are not in the
    // class (WebClassStudents::OfferOthers) before a delete looks for a student's pages; false
    // when the sign-in failed.
    bool SignInToPages();
    // Takes the student of the row out of the class on the service: the service's answer.
    STATUS_TYPE TakeOffStudent(int row);
    // What the service holds after it refused the class's delete: the class, without the
    // `deleted` students it took out, with those whose delete it `refused`.
    QString KeptClassText(int deleted, const QStringList& refused) const;
    // The student rows of the class, empty ones included.
    int Rows() const;

    CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
    WebSignIn m_signIn;
};
