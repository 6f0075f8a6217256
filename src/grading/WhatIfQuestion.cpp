/*
 * Turns what was typed in a What If? dialog into either a refusal or a sentence with the points
 * needed. Calculate checks points, then target, then category, and stops at the first failure, so
 * the projection is reached only with nonzero numbers and, when weighted, a chosen category.
 */
#include "grading/WhatIfQuestion.h"

#include "grading/WhatIfProjection.h"
#include "model/FormatHelpers.h"

const QString WhatIfQuestion::kNoPoints =
    QStringLiteral("Please enter the number of points the assignment will be worth.");
const QString WhatIfQuestion::kNoTarget = QStringLiteral("Please enter the percent grade you want ot acheive.");
const QString WhatIfQuestion::kNoCategory = QStringLiteral("Please choose a category for your assignment");

namespace {

WhatIfQuestion::Answer Refused(const QString& message)
{
    WhatIfQuestion::Answer answer;
    answer.refusal = message;
    return answer;
}

} // namespace

WhatIfQuestion::Answer WhatIfQuestion::Calculate(
    ClassRecords& doc, CGBSubject& subject, AppState& program, bool weighted) const
{
    const double points = TextToDouble(pointsText);
    // A typed "0", or text read as 0, is refused like an empty box.
    if (pointsText.isEmpty() || points == 0)
        return Refused(kNoPoints);
    const double target = TextToDouble(targetText);
    if (targetText.isEmpty() || target == 0)
        return Refused(kNoTarget);
    if (weighted && category < 1)
        return Refused(kNoCategory);
    // A point value beyond the whole numbers is held at their limit rather than wrapped.
    const float needed = WhatIfProjection::ProjectWhatIf(
        doc, subject, program, weighted ? category : 0, NarrowToFloat(target / 100), SaturateToInt32(points));
    // The target is repeated as typed: "90" reads as 90 here although the projection received 0.9.
    return {QString(), Sentence(targetText, needed), needed};
}

QString WhatIfQuestion::Sentence(const QString& targetText, float needed)
{
    return QStringLiteral("To achieve an average of ") + targetText + QStringLiteral(", you must score ")
        + FormatOneDecimal(needed) + QStringLiteral(" points on the next assignment");
}
