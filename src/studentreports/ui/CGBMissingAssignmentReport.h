#pragma once

#include "widgets/CheckListDialog.h"

// The subjects the missing-assignment report lists, each check from the subject's choice
// for reports.
class CGBMissingAssignmentReport : public CheckListDialog
{
public:
    CGBMissingAssignmentReport(const QStringList& subjects, const std::vector<bool>& included, QWidget* parent = nullptr);
};
