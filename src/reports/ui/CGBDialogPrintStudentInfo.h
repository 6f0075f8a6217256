#pragma once

#include "widgets/TwoChoiceDialog.h"

// "Print Student Information": the selected student (0, chosen at first) or all (1).
class CGBDialogPrintStudentInfo : public TwoChoiceDialog
{
public:
    explicit CGBDialogPrintStudentInfo(QWidget* parent = nullptr);
};
