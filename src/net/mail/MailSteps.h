#pragma once

#include "net/mail/MailSettings.h"
#include "studentreports/StudentReportResults.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CutoffNotice;
class JobProgress;

// What the teacher sees and answers during a mail command, other than messages and
// questions (those go through the Prompt): the mail settings, the message texts, the
// students to mail, the results and the progress of a run. The window answers with its
// dialogs; marklow-tool and the tests answer from what they were given. Every answer is
// empty when the teacher cancels.
class MailSteps
{
public:
    // One row of a dialog that lists students: the name as stored ("Last, First"), the
    // address shown, and whether its check box starts ticked.
    struct StudentRow {
        int student = 0; // the student's row in the class
        QString name;
        QString address;
        bool checked = true;
    };
    struct ReportChoice {
        int kind = 0;              // index into the kinds offered
        std::vector<bool> checked; // one entry per row
    };
    struct Message {
        QString subject;
        QString text;
        QString attachmentPath; // empty: none
    };
    struct Recipients {
        std::vector<bool> checked; // one entry per row
        QStringList addresses;     // what each row's address box holds
    };
    // The students mailed, unsuccessful and not attempted; the addresses are not shown.
    using Results = StudentReportResults;

    virtual ~MailSteps() = default;

    // "Configure Email" with the current settings.
    virtual std::optional<MailSettings> AskSettings(const MailSettings& current) = 0;
    // "Mail Message": the text of a report mail; `defaultText` gives (and saves) the
    // default text, for the dialog's Default Message button.
    virtual std::optional<QString> AskReportText(const QString& text, const QString& signature,
        const std::function<QString()>& defaultText) = 0;
    // A parent address for a student who has none.
    virtual std::optional<QString> AskParentAddress() = 0;
    // "E-Mail Class": which students get the report shown.
    virtual std::optional<std::vector<bool>> AskClassStudents(const std::vector<StudentRow>& rows) = 0;
    // "Email Student Reports": which report (by its title) and which students.
    virtual std::optional<ReportChoice> AskReportStudents(const QStringList& reports, const std::vector<StudentRow>& rows) = 0;
    // "Email Message": subject, text and attachment, signed with `signature`.
    virtual std::optional<Message> AskMessage(const QString& signature) = 0;
    // The students a message goes to, under `heading`; each row's address can be edited.
    virtual std::optional<Recipients> AskRecipients(const QString& heading, const std::vector<StudentRow>& rows) = 0;
    // The address the class file is mailed to.
    virtual std::optional<QString> AskClassFileAddress(const QString& address) = 0;
    // The notice's cut-off, a whole percent, starting at `percent`.
    virtual std::optional<int> AskCutoff(const CutoffNotice& notice, int percent) = 0;

    virtual void ShowResults(const Results& results) = 0;
    // The progress window of a run over the students, under the caption, with Cancel.
    virtual std::unique_ptr<JobProgress> Progress(const QString& caption) = 0;
};
