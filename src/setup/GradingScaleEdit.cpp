/*
 * Picks the class's rubric or the subject's letter scale, turns it into a form and writes the
 * edited form back.
 */
#include "setup/GradingScaleEdit.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"

namespace {

const ScaleForm::Scale& EditedScale(const CGDoc& doc, const CGBSubject& subject)
{
    return doc.m_standardsBased ? doc.m_rubricScale : subject.m_gradeScale;
}

} // namespace

ScaleForm GradingScaleEdit::Form(CGDoc& doc, const CGBSubject& subject)
{
    if (doc.m_standardsBased)
        GradingOptions::PadRubricScale(doc);
    return ScaleForm::From(EditedScale(doc, subject), subject.m_name);
}

bool GradingScaleEdit::Apply(CGDoc& doc, CGBSubject& subject, const ScaleForm* edited)
{
    const ScaleForm::Scale& scale = EditedScale(doc, subject);
    // The size check comes before ApplyTo, so a refused form has changed nothing.
    if (edited && !edited->FitsScale(scale, doc.Program().prompt))
        return false;
    // After Cancel both flags are false, yet GradingScaleEdited is still called.
    const bool changed = edited && edited->ApplyTo(scale);
    GradingOptions::GradingScaleEdited(
        doc, &subject, changed, edited && edited->saveAsDefault, doc.Program().profile);
    return true;
}
