#pragma once

#include "net/web/WebSteps.h"

#include <QSet>

// Answers a web command's dialogs from answers given beforehand, as marklow-tool does and
// the tests do. Each dialog is answered once: asked again (after a wrong password or
// passwords that differ), it is cancelled, so that a run never loops on an answer that
// is refused. A dialog without an answer is cancelled. The results of each run are kept.
class PresetWebSteps : public WebSteps
{
public:
    std::optional<SignIn> signIn;        // the e-mail empty: the one the dialog shows
    std::optional<SignUp> signUp;
    std::optional<QString> term;
    std::optional<QString> teacherPasswordEmail;
    std::optional<Address> address;
    // The delete dialogs: rows left unchecked (every other row is checked); none: cancel.
    std::optional<std::vector<int>> uncheckedRows = std::vector<int>();
    // The kind chosen in Delete Web Report and Upload Subject Reports, by its name
    // (ReportKind::name); empty: the first one offered, as the dialogs check it to start
    // with. A kind they do not offer cancels them.
    QString reportKind;
    // Subjects and categories checked by name; empty: all of them.
    QStringList subjects;
    QStringList categories;
    std::optional<int> messagePage = 0;
    // The uploads: the students as for the deletes (every row checked but those left out,
    // the subject report kind above), the text typed into each row's web ID edit (none:
    // left as shown), the attendance days, the cut-off typed (none: kept) and the message.
    QStringList typedWebIds;
    std::optional<Days> days = Days{};
    std::optional<int> cutoff;
    std::optional<Message> message;
    // The assignment-information items confirmed (none: those shown) and the subjects of a
    // missing-assignment upload checked by name (none: those shown).
    std::optional<unsigned> assignmentItems;
    std::optional<QStringList> missingSubjects;
    // Whether the web class's students who are not in the class are taken off the web; by
    // default they stay.
    bool removeOthers = false;

    // The dialogs asked, by name, the results shown and what became of the students who are
    // not in the class.
    QStringList asked;
    std::vector<Results> results;
    std::vector<Results> removals;

    std::optional<SignIn> AskSignIn(const QString& email, const QString& rememberedPassword) override;
    std::optional<SignUp> AskTeacherInformation(const QString& heading, const QString& email) override;
    std::optional<QString> AskTerm() override;
    std::optional<QString> AskTeacherPasswordEmail(const QString& email) override;
    std::optional<Address> AskDataAddress(const Address& current) override;
    std::optional<std::vector<bool>> AskDeleteStudents(const QString& caption, int rows) override;
    std::optional<ReportChoice> AskDeleteSubjectReports(const std::vector<const ReportKind*>& offered, int rows) override;
    std::optional<std::vector<bool>> AskSubjects(const QString& caption, const QStringList& names) override;
    std::optional<std::vector<bool>> AskCategories(const QString& caption, const QStringList& names) override;
    std::optional<int> AskMessagePage() override;
    std::optional<Recipients> AskUploadStudents(const QString& caption, int rows) override;
    std::optional<Recipients> AskUploadSubjectReports(const std::vector<const ReportKind*>& offered, int rows) override;
    std::optional<Days> AskAttendanceDays() override;
    std::optional<int> AskCutoff(const CutoffNotice& notice, int percent) override;
    std::optional<Message> AskMessage(const QString& signature) override;
    std::optional<unsigned> AskAssignmentItems(unsigned items) override;
    std::optional<std::vector<bool>> AskMissingSubjects(const QStringList& names, const std::vector<bool>& included) override;
    std::vector<bool> AskRemoveStudents(const QStringList& others) override;
    void ShowRemovals(const Results& removals) override;
    void ShowResults(const Results& shown) override;
    bool MayRetry() override;
    std::unique_ptr<JobProgress> Progress(const QString& caption) override;

private:
    // False when the dialog was answered before; notes it as asked.
    bool First(const QString& dialog);
    std::vector<bool> Rows(int count) const;

    QSet<QString> m_answered;
    bool m_retried = false;
};
