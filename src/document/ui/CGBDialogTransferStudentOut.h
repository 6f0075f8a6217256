#pragma once

#include "widgets/TwoChoiceDialog.h"

// "Transfer Student Out": how to take the other class's empty rows, and whether the
// students go with their scores ("Transfer Student and Grade Information") or alone.
class CGBDialogTransferStudentOut : public TwoChoiceDialog
{
    Q_OBJECT
public:
    explicit CGBDialogTransferStudentOut(QWidget* parent = nullptr);
};
