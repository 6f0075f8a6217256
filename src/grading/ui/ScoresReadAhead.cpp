#include "grading/ui/ScoresReadAhead.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "shell/AfterFirstPaint.h"
#include "shell/ClassWindow.h"

#include <QTimer>

ScoresReadAhead::ScoresReadAhead(ClassWindow& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    AfterFirstPaint::Run(frame, *this, [this] { ReadNext(); });
}

void ScoresReadAhead::Start(ClassWindow& frame)
{
    new ScoresReadAhead(frame);
}

namespace {

// The cells read in one idle step: well under a millisecond's work on a desktop, and no
// more than a few on a slow machine whose fresh memory is zeroed by the host, so that a
// key pressed meanwhile is answered within a frame.
constexpr int kCellsPerStep = 20000;

} // namespace

void ScoresReadAhead::ReadNext()
{
    CGDoc* doc = m_frame.Document();
    const bool excuseMissing = AppState::Global().excuseMissingAssignments;
    while (doc && m_subject < doc->m_subjects.size()) {
        CGBSubject* subject = doc->m_subjects[m_subject].get();
        if (!subject || m_category >= int(subject->m_categories.size())) {
            ++m_subject;
            m_category = 1;
            continue;
        }
        if (GradeCalculator::ReadScoresAhead(*subject, m_category, excuseMissing, kCellsPerStep))
            ++m_category;
        QTimer::singleShot(0, this, &ScoresReadAhead::ReadNext);
        return;
    }
    m_subject = 0;
    CalculateNext();
}

void ScoresReadAhead::CalculateNext()
{
    CGDoc* doc = m_frame.Document();
    if (!doc || m_subject >= doc->m_subjects.size()) {
        deleteLater();
        return;
    }
    if (CGBSubject* subject = doc->m_subjects[m_subject++].get())
        GradeCalculator::CalculateAhead(*doc, *subject, AppState::Global().excuseMissingAssignments);
    QTimer::singleShot(0, this, &ScoresReadAhead::CalculateNext);
}
