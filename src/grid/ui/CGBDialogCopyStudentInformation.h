#pragma once

#include "widgets/TwoChoiceDialog.h"

// The name column's Copy: whole students as in the Student Info window, or their names
// alone.
class CGBDialogCopyStudentInformation : public TwoChoiceDialog
{
    Q_OBJECT
public:
    // What Choice() answers.
    enum What { AllInformation = 0, NamesOnly = 1 };

    explicit CGBDialogCopyStudentInformation(QWidget* parent = nullptr);
};
