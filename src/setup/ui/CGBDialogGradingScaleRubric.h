#pragma once

#include "setup/ui/GradeScaleDialog.h"

// "Grading Scale" of a standards-based class: 7 levels of a value and an explanation.
class CGBDialogGradingScaleRubric : public GradeScaleDialog
{
    Q_OBJECT
public:
    explicit CGBDialogGradingScaleRubric(const ScaleForm& form, QWidget* parent = nullptr);
};
