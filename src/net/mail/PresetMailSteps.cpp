/*
 * Stands in for the mail dialogs by returning answers stored in its public fields, so a mail
 * command runs without a window. Each question first adds its name to `asked`, even when the
 * answer is a cancel, so the list shows how far a command got. The three questions about students
 * share Ticks for their answers and cancelStudents for their cancel. The fields must be filled
 * before the command runs.
 */
#include "net/mail/PresetMailSteps.h"

#include "platform/JobProgress.h"

#include <algorithm>

std::optional<MailSettings> PresetMailSteps::AskSettings(const MailSettings&)
{
    asked << QStringLiteral("settings");
    return settings;
}

std::optional<QString> PresetMailSteps::AskReportText(const QString& text, const QString&, const std::function<QString()>&)
{
    asked << QStringLiteral("report text");
    return reportText.value_or(text);
}

std::optional<QString> PresetMailSteps::AskParentAddress()
{
    asked << QStringLiteral("parent address");
    return parentAddress;
}

std::vector<bool> PresetMailSteps::Ticks(const std::vector<StudentRow>& rows) const
{
    std::vector<bool> ticks;
    for (const StudentRow& row : rows) {
        const std::size_t student = std::size_t(row.student);
        const bool unticked = std::find(uncheckedStudents.begin(), uncheckedStudents.end(), row.student) != uncheckedStudents.end();
        // Looks up by the student's row in the class, not by the position in `rows`: with rows for
        // students 0, 2 and 5, chosenStudents {true, false, true} gives true, true, false.
        ticks.push_back(chosenStudents ? student < chosenStudents->size() && (*chosenStudents)[student] : row.checked && !unticked);
    }
    return ticks;
}

std::optional<std::vector<bool>> PresetMailSteps::AskClassStudents(const std::vector<StudentRow>& rows)
{
    asked << QStringLiteral("class students");
    if (cancelStudents)
        return std::nullopt;
    return Ticks(rows);
}

std::optional<MailSteps::ReportChoice> PresetMailSteps::AskReportStudents(const QStringList& reports,
    const std::vector<StudentRow>& rows)
{
    asked << QStringLiteral("report students");
    // A title that is not among the reports gives -1, which cancels below instead of falling back
    // to the first report.
    const int kind = reportTitle.isEmpty() ? 0 : int(reports.indexOf(reportTitle));
    if (cancelStudents || kind < 0)
        return std::nullopt;
    return ReportChoice{kind, Ticks(rows)};
}

std::optional<MailSteps::Message> PresetMailSteps::AskMessage(const QString&)
{
    asked << QStringLiteral("message");
    return message;
}

std::optional<MailSteps::Recipients> PresetMailSteps::AskRecipients(const QString&, const std::vector<StudentRow>& rows)
{
    asked << QStringLiteral("recipients");
    if (cancelStudents)
        return std::nullopt;
    Recipients recipients{Ticks(rows), {}};
    for (const StudentRow& row : rows) {
        const auto typed = typedAddresses.find(row.student);
        // Adds an address for unticked rows too, so that addresses and ticks stay parallel to
        // `rows`.
        recipients.addresses << (typed == typedAddresses.end() ? row.address : typed->second);
    }
    return recipients;
}

std::optional<QString> PresetMailSteps::AskClassFileAddress(const QString&)
{
    asked << QStringLiteral("class file address");
    return classFileAddress;
}

std::optional<int> PresetMailSteps::AskCutoff(const CutoffNotice&, int)
{
    asked << QStringLiteral("cutoff");
    return cutoff;
}

void PresetMailSteps::ShowResults(const Results& shown)
{
    results.push_back(shown);
}

std::unique_ptr<JobProgress> PresetMailSteps::Progress(const QString&)
{
    // Callers must accept null as running without a progress window.
    return nullptr;
}
