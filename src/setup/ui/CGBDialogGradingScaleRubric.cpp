#include "setup/ui/CGBDialogGradingScaleRubric.h"

namespace {

// Room for the longest level of the default rubric and more; longer texts are cut.
constexpr int kExplanationChars = 60;
constexpr int kValueChars = 19;
constexpr int kExplanationWidthChars = 34;

GradeScaleDialog::Look RubricLook()
{
    return {QStringLiteral("Rubric"), QStringLiteral("Explanation"), QString(),
        QStringLiteral("Apply to Future Classes"), 1119, kExplanationChars, kValueChars, kExplanationWidthChars, 1};
}

} // namespace

CGBDialogGradingScaleRubric::CGBDialogGradingScaleRubric(const ScaleForm& form, QWidget* parent)
    : GradeScaleDialog(form, RubricLook(), parent)
{
}
