#include "grading/ui/ScoresReadAhead.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "shell/ClassWindow.h"

#include <QEvent>
#include <QTimer>

ScoresReadAhead::ScoresReadAhead(ClassWindow& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    // A step posted now would run before the window's first paint, which is posted only
    // once the window is shown.
    frame.installEventFilter(this);
}

bool ScoresReadAhead::eventFilter(QObject* watched, QEvent* event)
{
    // The window's children are painted right after it, in the same pass; the first step
    // runs after that pass.
    if (watched == &m_frame && event->type() == QEvent::Paint) {
        m_frame.removeEventFilter(this);
        QTimer::singleShot(0, this, &ScoresReadAhead::ReadNext);
    }
    return false;
}

void ScoresReadAhead::Start(ClassWindow& frame)
{
    new ScoresReadAhead(frame);
}

void ScoresReadAhead::ReadNext()
{
    CGDoc* doc = m_frame.Document();
    while (doc && m_subject < doc->m_subjects.size()) {
        CGBSubject* subject = doc->m_subjects[m_subject].get();
        if (!subject || m_category >= int(subject->m_categories.size())) {
            ++m_subject;
            m_category = 1;
            continue;
        }
        GradeCalculator::ReadScoresAhead(*subject, m_category++, AppState::Global().excuseMissingAssignments);
        QTimer::singleShot(0, this, &ScoresReadAhead::ReadNext);
        return;
    }
    deleteLater();
}
