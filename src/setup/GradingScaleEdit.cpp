#include "setup/GradingScaleEdit.h"

#include "grading/GradingOptions.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "platform/AppState.h"

namespace {

const ScaleForm::Scale* EditedScale(const ClassRecords& doc)
{
    if (doc.m_standardsBased)
        return &doc.m_rubricScale;
    return doc.m_pCurrentSubject ? &doc.m_pCurrentSubject->m_gradeScale : nullptr;
}

} // namespace

ScaleForm GradingScaleEdit::Form(ClassRecords& doc)
{
    if (doc.m_standardsBased)
        GradingOptions::PadRubricScale(doc);
    const ScaleForm::Scale* scale = EditedScale(doc);
    const QString title = doc.m_pCurrentSubject ? doc.m_pCurrentSubject->m_name : QString();
    return scale ? ScaleForm::From(*scale, title) : ScaleForm{title, {}, false};
}

bool GradingScaleEdit::Apply(ClassRecords& doc, const ScaleForm* edited)
{
    const ScaleForm::Scale* scale = EditedScale(doc);
    if (edited && scale && !edited->FitsScale(*scale, doc.Program().prompt))
        return false;
    if (edited && scale)
        edited->ApplyTo(*scale);
    GradingOptions::GradingScaleEdited(doc, edited && edited->saveAsDefault);
    return true;
}
