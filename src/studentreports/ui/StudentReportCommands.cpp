#include "studentreports/ui/StudentReportCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBSubject.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBDialogSelectSubjects.h"
#include "reports/ui/CGBReportKindPane.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "studentreports/SubjectSelection.h"

StudentReportCommands::StudentReportCommands(ClassWindow& frame)
    : m_frame(frame)
{
    SetRows({
        {.id = IDC_SELECT_SUBJECTS, .run = [this] { OnSelectSubjects(); }, .enabled = [this] { return CardInFront() != nullptr; }},
    });
}

CGBReportKindPane* StudentReportCommands::CardInFront() const
{
    if (!m_frame.Document() || m_frame.CurrentView() != VIEW_OTHER)
        return nullptr;
    auto* pane = dynamic_cast<CGBReportKindPane*>(m_frame.View(VIEW_OTHER));
    if (!pane || !pane->Kind().chosenSubjects)
        return nullptr;
    return pane;
}

void StudentReportCommands::OnSelectSubjects()
{
    CGDoc& doc = *m_frame.Document();
    QStringList names;
    for (const auto& subject : doc.m_subjects)
        names << subject->m_name;
    CGBDialogSelectSubjects dialog(names, SubjectSelection::Of(doc), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    SubjectSelection::Apply(doc, dialog.Selected());
    if (CGBReportKindPane* pane = CardInFront())
        pane->Relayout();
}
