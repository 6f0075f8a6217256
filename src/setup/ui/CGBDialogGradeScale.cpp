#include "setup/ui/CGBDialogGradeScale.h"

namespace {

// A letter as long as the profile's default scale keeps one; a minimum's text likewise.
constexpr int kLetterChars = 23;
constexpr int kMinimumChars = 19;
constexpr int kLetterWidthChars = 6;

GradeScaleDialog::Look LetterLook()
{
    return {QStringLiteral("Percent"), QStringLiteral("Letter"),
        QStringLiteral("Enter grades starting at the top left. Use as many boxes as you need, leaving the rest blank. "
                       "The percent column shows the lowest possible value for the corresponding letter grade."),
        QStringLiteral("Apply to future classes."), 1026, kLetterChars, kMinimumChars, kLetterWidthChars, 2};
}

} // namespace

CGBDialogGradeScale::CGBDialogGradeScale(const ScaleForm& form, QWidget* parent)
    : GradeScaleDialog(form, LetterLook(), parent)
{
}
