#include "document/ui/WindowCopySteps.h"

#include "document/CGDoc.h"
#include "document/ClassCopier.h"
#include "document/ui/CGBDialogChangeClass.h"
#include "document/ui/GBDialogClone.h"
#include "grid/ui/CChildFrame.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CommandSetList.h"
#include "shell/DialogRunner.h"

#include <utility>

bool WindowCopySteps::ChooseCarry(BlankCopyChoice& choice)
{
    GBDialogClone dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}

std::optional<TermWeights> WindowCopySteps::EnterTermWeights(CGDoc& doc, int rows)
{
    return EnterTermWeightsThrough(m_frame.FeatureCommands(), doc, rows);
}

std::optional<QString> WindowCopySteps::ChooseFile(const Prompt::FileRequest& request)
{
    Prompt* prompt = AppState::Global().prompt;
    return prompt ? prompt->AskFileName(request) : std::nullopt;
}

void WindowCopySteps::ChangeClassInfo(CGDoc& doc)
{
    CGBDialogChangeClass::Edit(doc, &m_frame);
}

void WindowCopySteps::ShowClass(CGDoc& doc)
{
    m_frame.UpdateFrameTitle();
    m_frame.FillTabs();
    doc.m_rebuildPanes = 1;
    m_frame.ShowCategory(doc.m_currentCategory);
}

std::optional<TermWeights> WindowCopySteps::EnterTermWeightsThrough(CommandTarget& route, CGDoc& doc, int rows)
{
    const int earlier = doc.m_previousTermCount;
    const bool modified = doc.IsModified();
    TermWeights kept;
    for (const auto& subject : doc.m_subjects)
        kept.push_back(subject->m_termWeights);
    // The command asks one weight per period of the class: for now the period that ends
    // counts among the earlier ones. It runs whether or not the class has weights yet.
    doc.m_previousTermCount = rows - 1;
    route.Run(ID_GRADING_PERIOD_WEIGHTS);
    doc.m_previousTermCount = earlier;
    TermWeights entered;
    for (std::size_t s = 0; s < doc.m_subjects.size(); ++s)
        entered.push_back(std::exchange(doc.m_subjects[s]->m_termWeights, kept[s]));
    // The command recalculated with the extra period: the summary shows the class's own.
    doc.InvalidateGrades();
    doc.CalculateGrades(true);
    doc.SetModified(modified, false);
    if (!ClassCopier::TermWeightsTotal(entered, doc, rows))
        return std::nullopt;
    return entered;
}
