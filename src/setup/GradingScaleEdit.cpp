#include "setup/GradingScaleEdit.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"

namespace {

const ScaleForm::Scale* EditedScale(const CGDoc& doc)
{
    if (doc.m_standardsBased)
        return &doc.m_rubricScale;
    return doc.m_pCurrentSubject ? &doc.m_pCurrentSubject->m_gradeScale : nullptr;
}

} // namespace

ScaleForm GradingScaleEdit::Form(CGDoc& doc)
{
    if (doc.m_standardsBased)
        GradingOptions::PadRubricScale(doc);
    const ScaleForm::Scale* scale = EditedScale(doc);
    const QString title = doc.m_pCurrentSubject ? doc.m_pCurrentSubject->m_name : QString();
    return scale ? ScaleForm::From(*scale, title) : ScaleForm{title, {}, false};
}

bool GradingScaleEdit::Apply(CGDoc& doc, const ScaleForm* edited)
{
    const ScaleForm::Scale* scale = EditedScale(doc);
    if (edited && scale && !edited->FitsScale(*scale, doc.Program().prompt))
        return false;
    if (edited && scale)
        edited->ApplyTo(*scale);
    GradingOptions::GradingScaleEdited(
        doc, doc.m_pCurrentSubject, edited && edited->saveAsDefault, doc.Program().profile);
    return true;
}
