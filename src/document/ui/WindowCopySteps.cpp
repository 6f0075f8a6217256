/*
 * Carries the questions of a class copy to dialogs over the class window and brings the answers
 * back. A cancelled choice, weight entry or file name returns false or nullopt, which leaves the
 * caller to stop the copy. Showing the finished class is a separate step.
 */
#include "document/ui/WindowCopySteps.h"

#include "document/CGDoc.h"
#include "document/ClassCopier.h"
#include "document/ui/CGBDialogChangeClass.h"
#include "document/ui/GBDialogClone.h"
#include "grading/ui/CGBDialogSetTermWeights.h"
#include "platform/AppState.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

bool WindowCopySteps::ChooseCarry(BlankCopyChoice& choice)
{
    GBDialogClone dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    // The caller's choice is overwritten only after OK, so a cancelled dialog leaves it as it was.
    choice = dialog.Choice();
    return true;
}

std::optional<TermWeights> WindowCopySteps::EnterTermWeights(CGDoc& doc, int rows)
{
    QWidget* parent = m_frame.DialogParent();
    return EnterTermWeightsWith(doc, rows, CGBDialogSetTermWeights::Asking(parent));
}

std::optional<QString> WindowCopySteps::ChooseFile(const Prompt::FileRequest& request)
{
    Prompt* prompt = AppState::Global().prompt;
    return prompt ? prompt->AskFileName(request) : std::nullopt;
}

void WindowCopySteps::ChangeClassInfo(CGDoc& doc)
{
    CGBDialogChangeClass::Edit(doc, m_programWebId, &m_frame);
}

void WindowCopySteps::ShowClass(CGDoc& doc)
{
    m_frame.UpdateFrameTitle();
    m_frame.FillTabs();
    // The flag is raised before ShowCategory, so it is already set when the category is shown.
    doc.m_rebuildPanes = 1;
    m_frame.ShowCategory(doc.m_currentCategory);
}

std::optional<TermWeights> WindowCopySteps::EnterTermWeightsWith(CGDoc& doc, int rows, const TermWeightsStep::Ask& ask)
{
    TermWeights entered = TermWeightsStep::AskForPeriods(doc, rows, ask, doc.Program().prompt);
    // The weights are checked against the same row count they were asked for.
    if (!ClassCopier::TermWeightsTotal(entered, doc, rows))
        return std::nullopt;
    return entered;
}
