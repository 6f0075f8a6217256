#pragma once

#include "net/mail/MailSteps.h"

class QWidget;

// The mail commands' dialogs in the class window: each step shows its dialog through the
// dialog runner and reads it back; the progress of a run is the program's progress window
// and the results are the web runs' results dialog.
class WindowMailSteps : public MailSteps
{
public:
    explicit WindowMailSteps(QWidget* parent);

    std::optional<MailSettings> AskSettings(const MailSettings& current) override;
    std::optional<QString> AskReportText(const QString& text, const QString& signature,
        const std::function<QString()>& defaultText) override;
    std::optional<QString> AskParentAddress() override;
    std::optional<std::vector<bool>> AskClassStudents(const std::vector<StudentRow>& rows) override;
    std::optional<ReportChoice> AskReportStudents(const QStringList& reports, const std::vector<StudentRow>& rows) override;
    std::optional<Message> AskMessage(const QString& signature) override;
    std::optional<Recipients> AskRecipients(const QString& heading, const std::vector<StudentRow>& rows) override;
    std::optional<QString> AskClassFileAddress(const QString& address) override;
    std::optional<int> AskCutoff(const CutoffNotice& notice, int percent) override;
    void ShowResults(const Results& results) override;
    std::unique_ptr<JobProgress> Progress(const QString& caption) override;

private:
    QWidget* m_parent;
};
