#pragma once

#include "net/mail/MailSteps.h"

#include <map>

// Answers a mail command's dialogs from answers given beforehand, as marklow-tool and the
// tests do. A dialog without an answer is cancelled. What was asked and the results shown
// are kept.
class PresetMailSteps : public MailSteps
{
public:
    std::optional<MailSettings> settings;
    std::optional<QString> reportText;     // none: the text proposed is taken
    std::optional<QString> parentAddress;
    // The students' rows (in the class) left unticked; every other row keeps its tick.
    std::vector<int> uncheckedStudents;
    // The ticks by the student's row in the class, in place of the rows' own (a student
    // past its end unticked); none: the rows' own but uncheckedStudents.
    std::optional<std::vector<bool>> chosenStudents;
    QString reportTitle;                   // the report chosen by its title; empty: the first
    std::optional<Message> message;
    std::optional<QString> classFileAddress;
    std::optional<int> cutoff;             // none: the cut-off question is cancelled
    // Addresses typed into the recipients rows, by the student's row in the class.
    std::map<int, QString> typedAddresses;
    bool cancelStudents = false;

    QStringList asked;
    std::vector<Results> results;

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
    void ShowResults(const Results& shown) override;
    std::unique_ptr<JobProgress> Progress(const QString& caption) override;

private:
    std::vector<bool> Ticks(const std::vector<StudentRow>& rows) const;
};
