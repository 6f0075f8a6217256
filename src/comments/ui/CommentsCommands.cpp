/*
 * Runs the Report Comments command: a first dialog decides between the comments view of the whole
 * class and the comment of a single student. For a single student, the one in the report being
 * shown goes before the class's current student, and the index is checked before a record is
 * touched. The new text reaches the class only when the second dialog is accepted.
 */
#include "comments/ui/CommentsCommands.h"

#include "comments/ReportComments.h"
#include "comments/ui/CGBDailogCommentsType.h"
#include "comments/ui/CGBDialogIndividualComments.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassViewRegistry.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "reports/ReportKind.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"

CommentsCommands::CommentsCommands(ClassWindow& frame)
    : m_frame(frame)
{
    SetRows({
        {.id = ID_GRADING_REPORT_COMMENTS,
            .run = [this] { OnReportComments(); },
            .enabled = ClassCommandRules::ClassOpen(frame)},
    });
}

void CommentsCommands::OnReportComments()
{
    // Each comment edited is stored in the class and marked as a change where it is made:
    // the comments view, or the student's own comment.
    CGBDailogCommentsType type(&m_frame);
    if (DialogRunner::Exec(type) == QDialog::Accepted) {
        // The view is looked up by the command's own id, the one CommentsViews registers it under;
        // without such an entry nothing opens.
        if (const ClassView* view = ClassViewRegistry::Installed().ForCommand(ID_GRADING_REPORT_COMMENTS))
            m_frame.ShowClassView(*view);
        return;
    }
    EditIndividualComment();
}

int CommentsCommands::StudentShown() const
{
    // A report counts only if it is of the per-student kind and names a student. With student 4 in
    // such a report and 2 current, the result is 4; with a class-wide report in front it is 2. The
    // result can still be out of range, so the caller checks it.
    const std::optional<ReportCommands::Shown> shown = ReportCommands::ReportShown(m_frame);
    if (shown && shown->kind->scope == ReportKind::Scope::Student && shown->request.student >= 0)
        return shown->request.student;
    return m_frame.Document()->m_currentStudent;
}

void CommentsCommands::EditIndividualComment()
{
    CGDoc& doc = *m_frame.Document();
    const int student = StudentShown();
    // The range is tested before the slot is read, and a slot inside the range may still be empty.
    if (student < 0 || student >= int(doc.m_students.size()) || !doc.m_students[std::size_t(student)]) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ShellTexts::kProgramTitle, QString::fromLatin1(kSelectStudent), Prompt::Icon::Warning);
        return;
    }
    // The student taken from a report becomes the class's current one before the dialog opens, and
    // stays so after Cancel.
    doc.m_currentStudent = std::int16_t(student);
    const CGBStudentRecord& record = *doc.m_students[std::size_t(student)];
    CGBDialogIndividualComments dialog(record.NameUnmarked(), record.m_reportComments, &m_frame);
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        ReportComments::SetIndividual(doc, student, dialog.Comment());
}
