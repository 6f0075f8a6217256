/*
 * Declares the dialog-backed answers to the questions that the web commands ask. A command calls
 * an Ask method and gets what was entered as the return value, an optional where there may be no
 * answer. Outcomes go the other way, through the two Show methods, and Progress hands the caller
 * an object to own for the length of a run. The steps share the document and the parent window
 * given at construction.
 */
#pragma once

#include "net/web/WebSteps.h"

class CGDoc;
class QWidget;

// The web commands' dialogs in the class window: each step shows its dialog through the
// dialog runner and reads it back; the progress of a run is the program's progress window.
class WindowWebSteps : public WebSteps
{
public:
    WindowWebSteps(CGDoc& doc, QWidget* parent);

    std::optional<SignIn> AskSignIn(const QString& email, const QString& rememberedPassword) override;
    std::optional<SignUp> AskTeacherInformation(const QString& heading, const QString& email) override;
    std::optional<QString> AskTerm() override;
    std::optional<QString> AskTeacherPasswordEmail(const QString& email) override;
    std::optional<Address> AskDataAddress(const Address& current) override;
    std::optional<std::vector<bool>> AskDeleteStudents(const QString& caption, int rows) override;
    // The kinds are borrowed pointers, so they must stay alive until the call returns.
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
    // There is no optional here, so the return value has no separate state for a dialog left
    // without an answer.
    std::vector<bool> AskRemoveStudents(const QStringList& others) override;
    void ShowRemovals(const Results& removals) override;
    void ShowResults(const Results& results) override;
    std::unique_ptr<JobProgress> Progress(const QString& caption) override;

private:
    // Held by reference, so the document must outlive this object.
    CGDoc& m_doc;
    QWidget* m_parent;
};
