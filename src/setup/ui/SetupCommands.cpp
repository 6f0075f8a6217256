/*
 * Defines two menu commands that act on the subject in front, each run through a modal dialog. The
 * constructor binds each command id to its handler and to one shared enabling condition. Each
 * handler takes the document from the frame when it runs, hands the dialog's form to a setup class
 * that does the work, and then refreshes the frame.
 */
#include "setup/ui/SetupCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "resources/CommandIds.h"
#include "setup/GradingScaleEdit.h"
#include "setup/SubjectAdder.h"
#include "setup/ui/CGBAddAubject.h"
#include "setup/ui/CGBDialogGradeScale.h"
#include "setup/ui/CGBDialogGradingScaleRubric.h"
#include "setup/ui/DialogSetupPages.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

#include <memory>

SetupCommands::SetupCommands(ClassWindow& frame)
    : m_frame(frame)
{
    // Both handlers dereference the document and its front subject unchecked, so they rely on this
    // condition holding whenever a command runs.
    const auto subject = ClassCommandRules::SubjectShown(frame);
    SetRows({
        {.id = ID_GRADING_SCALE, .run = [this] { OnGradingScale(); }, .enabled = subject},
        {.id = ID_CLASS_ADD_SUBJECT, .run = [this] { OnClassAddSubject(); }, .enabled = subject},
    });
}

void SetupCommands::OnGradingScale()
{
    CGDoc& doc = *m_frame.Document();
    CGBSubject& subject = *doc.SubjectInFront();
    const ScaleForm form = GradingScaleEdit::Form(doc, subject);
    std::unique_ptr<GradeScaleDialog> dialog;
    if (doc.m_standardsBased)
        dialog = std::make_unique<CGBDialogGradingScaleRubric>(form, &m_frame);
    else
        dialog = std::make_unique<CGBDialogGradeScale>(form, &m_frame);
    const bool accepted = DialogRunner::Exec(*dialog) == QDialog::Accepted;
    const ScaleForm edited = dialog->Form();
    // Runs after Cancel too, with null in place of the form.
    GradingScaleEdit::Apply(doc, subject, accepted ? &edited : nullptr);
    m_frame.RepaintGrid();
}

void SetupCommands::OnClassAddSubject()
{
    CGBAddAubject dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    CGDoc& doc = *m_frame.Document();
    DialogSetupPages pages(&m_frame);
    if (!SubjectAdder(doc, pages).Add(dialog.Form(), *doc.SubjectInFront()))
        return;
    // Reached only once Add has succeeded; a cancelled dialog or a failed Add leaves the view as
    // it was.
    doc.m_rebuildPanes = 1;
    m_frame.ShowView(VIEW_GRID);
    m_frame.ShowCategory(1);
    m_frame.FillTabs();
}
