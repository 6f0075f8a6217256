#pragma once

#include "studentreports/StudentReportResults.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CutoffNotice;
class JobProgress;
struct ReportKind;

// What the teacher sees and answers during a web command, other than messages and
// questions (those go through the Prompt): the sign-in, sign-up and account dialogs, the
// choices of a delete, the results list and the progress window. The window answers with
// its dialogs; marklow-tool and the tests answer from what they were given. Every choice
// is empty when the teacher cancels.
class WebSteps
{
public:
    struct SignIn {
        QString email;
        QString password;
    };
    struct SignUp {
        QString email;
        QString password;
        QString passwordAgain;
    };
    // The kind of report chosen in Delete Web Report (one of those offered) and its students.
    struct ReportChoice {
        const ReportKind* kind = nullptr;
        std::vector<bool> selected; // one entry per student row
    };
    // The students of an upload: the checks, and the text of each row's web ID edit as the
    // teacher left it (a parent e-mail typed there becomes the student's); the subject
    // report dialog also gives the kind chosen, one of those offered (null for the others).
    struct Recipients {
        const ReportKind* kind = nullptr;
        std::vector<bool> selected;
        QStringList webIds;
    };
    // The days an attendance report covers; both null: the whole grading period.
    struct Days {
        QDate first;
        QDate last;
    };
    // A message to post: its page (0 Grades, 1 Assignments, 2 Attendance) and its text,
    // each line ending in a carriage return and a line feed.
    struct Message {
        int page = 0;
        QString text;
    };
    // The students posted (or deleted), unsuccessful and not attempted, and the service's
    // error shown under them.
    using Results = StudentReportResults;

    virtual ~WebSteps() = default;

    // The sign-in dialog, its e-mail preset and its password remembered from an earlier run.
    virtual std::optional<SignIn> AskSignIn(const QString& email, const QString& rememberedPassword) = 0;
    // The teacher information dialog under the heading (empty for a new account).
    virtual std::optional<SignUp> AskTeacherInformation(const QString& heading, const QString& email) = 0;
    // The grading period of the class.
    virtual std::optional<QString> AskTerm() = 0;
    // The e-mail to which the teacher's password is mailed.
    virtual std::optional<QString> AskTeacherPasswordEmail(const QString& email) = 0;
    // The data web address and the CA file to trust (empty: the system's store).
    struct Address {
        QString address;
        QString caFile;
    };
    virtual std::optional<Address> AskDataAddress(const Address& current) = 0;

    // The students of a delete (`rows` student rows), each row checked to start with.
    virtual std::optional<std::vector<bool>> AskDeleteStudents(const QString& caption, int rows) = 0;
    // The kind of student report to delete, one of `offered` (the kinds of the dialog's
    // buttons, ReportKind::SubjectChoice), and its students.
    virtual std::optional<ReportChoice> AskDeleteSubjectReports(const std::vector<const ReportKind*>& offered, int rows) = 0;
    // Subjects or categories by name, each unchecked to start with; `caption` heads the checks.
    virtual std::optional<std::vector<bool>> AskSubjects(const QString& caption, const QStringList& names) = 0;
    virtual std::optional<std::vector<bool>> AskCategories(const QString& caption, const QStringList& names) = 0;
    // The page of the message to delete: 0 Grades, 1 Assignments, 2 Attendance.
    virtual std::optional<int> AskMessagePage() = 0;

    // The students of an upload (`rows` student rows) under the caption: a student with a
    // web ID starts checked.
    virtual std::optional<Recipients> AskUploadStudents(const QString& caption, int rows) = 0;
    // The subject report to upload, one of `offered` (the kinds of the dialog's buttons,
    // ReportKind::SubjectChoice), and its students.
    virtual std::optional<Recipients> AskUploadSubjectReports(const std::vector<const ReportKind*>& offered, int rows) = 0;
    // The days of an attendance upload.
    virtual std::optional<Days> AskAttendanceDays() = 0;
    // The cut-off percent of the notice's upload; empty keeps the one shown.
    virtual std::optional<int> AskCutoff(const CutoffNotice& notice, int percent) = 0;
    // The message to upload, above the signature.
    virtual std::optional<Message> AskMessage(const QString& signature) = 0;
    // The items the assignment-information pages show (AssignmentInfoReport::Item flags),
    // the ones chosen last checked to start with.
    virtual std::optional<unsigned> AskAssignmentItems(unsigned items) = 0;
    // The subjects a missing-assignment page lists, by name, each checked as `included`.
    virtual std::optional<std::vector<bool>> AskMissingSubjects(const QStringList& names, const std::vector<bool>& included) = 0;

    // The students of the class's web class who are not in the class, each "First Last (web
    // ID)": their pages may be another class file's. The ones the teacher chose to take off the
    // web with their pages, each unchecked to start with; none on Cancel.
    virtual std::vector<bool> AskRemoveStudents(const QStringList& others) = 0;
    // What became of them: taken off, refused, unanswered, or left on the web.
    virtual void ShowRemovals(const Results& removals) = 0;

    virtual void ShowResults(const Results& results) = 0;
    // Whether a request the teacher chose to try again is sent again; false ends the
    // command as a No would. A window always tries again; an answer given beforehand does
    // once, so that a service that keeps refusing never holds a run in a loop.
    virtual bool MayRetry() { return true; }
    // The progress window of a run over the students, under the caption.
    virtual std::unique_ptr<JobProgress> Progress(const QString& caption) = 0;
};
