#include "grading/ui/ScoresReadAhead.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "shell/ClassWindow.h"

#include <QElapsedTimer>

ScoresReadAhead::ScoresReadAhead(ClassWindow& frame)
    : IdleWork(frame)
    , m_frame(frame)
{
}

void ScoresReadAhead::Start(ClassWindow& frame)
{
    new ScoresReadAhead(frame);
}

namespace {

// The cells of one slice: a few hundredths of a millisecond's work, or a few tenths where
// each page of the tables is fresh memory that the host first has to give.
constexpr int kCellsPerSlice = 2000;
// A step reads slices until it has taken this long, half a frame of a display at 60 Hz,
// so that a key pressed meanwhile is answered within a frame.
constexpr qint64 kStepNs = 4'000'000;

} // namespace

bool ScoresReadAhead::Step()
{
    if (!m_read) {
        m_read = !ReadNext();
        return true;
    }
    return CalculateNext();
}

bool ScoresReadAhead::ReadNext()
{
    QElapsedTimer step;
    step.start();
    CGDoc* doc = m_frame.Document();
    const bool excuseMissing = AppState::Global().excuseMissingAssignments;
    while (doc && m_subject < doc->m_subjects.size()) {
        CGBSubject* subject = doc->m_subjects[m_subject].get();
        if (!subject || m_category >= int(subject->m_categories.size())) {
            ++m_subject;
            m_category = 1;
            continue;
        }
        if (GradeCalculator::ReadScoresAhead(*subject, m_category, excuseMissing, kCellsPerSlice))
            ++m_category;
        if (step.nsecsElapsed() >= kStepNs)
            return true;
    }
    m_subject = 0;
    return false;
}

bool ScoresReadAhead::CalculateNext()
{
    CGDoc* doc = m_frame.Document();
    if (!doc || m_subject >= doc->m_subjects.size())
        return false;
    if (CGBSubject* subject = doc->m_subjects[m_subject++].get())
        GradeCalculator::CalculateAhead(*doc, *subject, AppState::Global().excuseMissingAssignments);
    return true;
}
