#pragma once

#include "reports/ReportKind.h"
#include "widgets/ChoiceButtons.h"

#include <memory>
#include <vector>

class QVBoxLayout;
class QWidget;

// The radio buttons of Upload Subject Report and Delete Web Report: one per place, in the
// dialogs' fixed order and with their control ids. Each button shows the kind offered at
// its place (ReportKind::SubjectChoice) under the dialog's label of it; a place that no
// kind offered takes is disabled. The first kind offered is checked to start with.
class SubjectReportButtons
{
public:
    using Label = QString ReportKind::Choice::*;

    SubjectReportButtons(QWidget* parent, QVBoxLayout* layout, const std::vector<const ReportKind*>& offered,
        bool standardsBased, Label label);

    // The kind of the button checked; null when no kind is offered.
    const ReportKind* Chosen() const;

private:
    std::vector<const ReportKind*> m_kinds; // by button, null where none is offered
    std::unique_ptr<ChoiceButtons> m_buttons;
};
