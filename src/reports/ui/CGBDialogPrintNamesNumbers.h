#pragma once

#include "widgets/TwoChoiceDialog.h"

// "Print Names or Numbers": names (0) or ID numbers (1) in a printed grid; OK only.
class CGBDialogPrintNamesNumbers : public TwoChoiceDialog
{
public:
    explicit CGBDialogPrintNamesNumbers(QWidget* parent = nullptr);
};
