/*
 * Lets the teacher choose the subjects for reports while a report that uses them is in front. The
 * choice is kept in the class through SubjectSelection, the same selection the missing-assignment
 * command reads and changes.
 */
#include "studentreports/ui/StudentReportCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBDialogSelectSubjects.h"
#include "reports/ui/ReportCommands.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "studentreports/SubjectSelection.h"

StudentReportCommands::StudentReportCommands(ClassWindow& frame)
    : m_frame(frame)
{
    SetRows({
        {.id = IDC_SELECT_SUBJECTS, .run = [this] { OnSelectSubjects(); }, .enabled = [this] { return CardInFront(); }},
    });
}

bool StudentReportCommands::CardInFront() const
{
    const std::optional<ReportCommands::Shown> shown = ReportCommands::ReportShown(m_frame);
    // The test of shown must come first, as the kind is read through it.
    return shown && shown->kind->chosenSubjects;
}

void StudentReportCommands::OnSelectSubjects()
{
    CGDoc& doc = *m_frame.Document();
    // The list opens with the present selection, and a cancel returns before anything is applied.
    CGBDialogSelectSubjects dialog(SubjectSelection::Names(doc), SubjectSelection::Of(doc), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // The report in front shows the subjects chosen once the command is done.
    SubjectSelection::Apply(doc, dialog.Selected());
}
