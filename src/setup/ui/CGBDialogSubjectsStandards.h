#pragma once

#include "setup/ui/CGBDialogSubjSetup.h"

// "Subjects You Teach" of a standards-based class: per subject its name and its number of
// standards.
class CGBDialogSubjectsStandards : public CGBDialogSubjSetup
{
    Q_OBJECT
public:
    explicit CGBDialogSubjectsStandards(const std::vector<SubjectSetupRow>& rows, QWidget* parent = nullptr)
        : CGBDialogSubjSetup(rows, true, parent)
    {
    }
};
