#pragma once

#include "widgets/CheckListDialog.h"

// The subjects chosen for reports, each check from the subject's choice.
class CGBDialogSelectSubjects : public CheckListDialog
{
public:
    CGBDialogSelectSubjects(const QStringList& subjects, const std::vector<bool>& selected, QWidget* parent = nullptr);
};
