#pragma once

#include "document/RosterEditor.h"
#include "net/web/WebSignIn.h"
#include "net/web/WebSteps.h"

#include <QString>

#include <functional>
#include <vector>

class CGBStudentRecord;
class CGDoc;
class CWebPost;
struct STUDENT_CLASS_TYPE;

// The Web/EMail > Delete from Web commands: take posted pages, a student's enrolment, the
// class or the teacher's account off the web service. Pages are found by the title their
// upload gave them (WebReportTitles). Each command signs in first; none creates anything.
class WebDeletes
{
public:
    enum class Reports { ReportCards, StudentReports, AttendanceReports };

    WebDeletes(CGDoc& doc, WebSteps& steps);

    void DeleteReports(Reports kind);
    void DeleteMessage();
    void DeleteSubjectReports();
    void DeleteAssignmentInfo();
    // The student of the row; a negative row (none chosen) is told to choose one.
    void DeleteStudent(int row);
    void DeleteClass();
    void DeleteTeacherAccount();

    // Takes the student of the row out of the class on the service; the answer is not read.
    void DeleteStudentFromWeb(int row);

    // The student's enrolment in the class, as the service knows it.
    static STUDENT_CLASS_TYPE Enrolment(const CGDoc& doc, CGBStudentRecord& student);
    // What the roster editor calls to take a deleted student's enrolment off the service
    // through `web`; both must outlive the delete.
    static RosterEditor::WebInfoDeleter StudentDeleter(const CGDoc& doc, CWebPost& web);

private:
    // The question after a refused delete, made from the student's display name; none
    // lists the student and goes on.
    using Question = std::function<QString(const QString& name)>;

    // One delete of the title for every checked student with a web ID, under a progress
    // window. False when the teacher chose to stop after a refused delete.
    bool Run(const std::vector<bool>& selected, const QString& title, const QString& progressCaption,
        const Question& question, WebSteps::Results& results);
    void Finish(const WebSteps::Results& results);
    // The student rows of the class, empty ones included.
    int Rows() const;

    CGDoc& m_doc;
    WebSteps& m_steps;
    WebSignIn m_signIn;
};
