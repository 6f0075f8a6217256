/*
 * Offers one command, IDC_WHAT_IF, and on each run picks one of two dialogs by the m_weighted flag
 * of the subject in front.
 */
#include "grading/ui/WhatIfCommands.h"

#include "document/CGDoc.h"
#include "grading/ui/CGBDialogWhatIfW.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBSubject.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

WhatIfCommands::WhatIfCommands(ClassWindow& frame)
    : m_frame(frame)
{
    SetRows({
        {.id = IDC_WHAT_IF,
            .run = [this] { OnWhatIf(); },
            .enabled = ClassCommandRules::SubjectShown(frame)},
    });
}

void WhatIfCommands::OnWhatIf()
{
    // The document and its front subject are both dereferenced here, so the command must stay
    // disabled while either is absent.
    CGDoc& doc = *m_frame.Document();
    if (doc.SubjectInFront()->m_weighted) {
        CGBDialogWhatIfW dialog(doc, &m_frame);
        DialogRunner::Exec(dialog);
        return;
    }
    CGBDialogWhatIfU dialog(doc, &m_frame);
    DialogRunner::Exec(dialog);
}
