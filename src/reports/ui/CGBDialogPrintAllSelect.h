#pragma once

#include "widgets/CheckListDialog.h"

// "Select Students": the students whose reports print; every check set at first.
class CGBDialogPrintAllSelect : public CheckListDialog
{
public:
    explicit CGBDialogPrintAllSelect(const QStringList& students, QWidget* parent = nullptr);
};
