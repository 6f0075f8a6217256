#pragma once

#include "setup/ClassSetupForms.h"
#include "setup/ui/SetupRowsDialog.h"

#include <vector>

// "Subjects You Teach" of a traditional class: per subject its name, its number of
// assignment categories and whether they are weighted.
class CGBDialogSubjSetup : public SetupRowsDialog
{
    Q_OBJECT
public:
    explicit CGBDialogSubjSetup(const std::vector<SubjectSetupRow>& rows, QWidget* parent = nullptr);

    std::vector<SubjectSetupRow> Rows() const;

protected:
    CGBDialogSubjSetup(const std::vector<SubjectSetupRow>& rows, bool standardsBased, QWidget* parent);
    QString Check() const override;

private:
    bool m_standardsBased;
};
