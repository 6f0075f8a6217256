#pragma once

#include "setup/ui/GradeScaleDialog.h"

// "Grade Scale" of a traditional subject: 18 bands of a percent and a letter, titled with
// the subject's name.
class CGBDialogGradeScale : public GradeScaleDialog
{
    Q_OBJECT
public:
    explicit CGBDialogGradeScale(const ScaleForm& form, QWidget* parent = nullptr);
};
