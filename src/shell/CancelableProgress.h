#pragma once

#include "platform/JobProgress.h"

#include <QString>

#include <memory>

class CGBDialogProgressBar;

// The progress of a job the teacher may stop, shown in the program's progress window with
// a Cancel button: the window comes up when the job begins its steps, its bar runs from 0
// to the number of steps, and it goes when this object does, or as soon as another dialog
// or message comes up (the run's results, a question after it). Each step lets the window
// hear the Cancel button and brings it back when a dialog in the middle of the job took it
// away.
class CancelableProgress : public JobProgress
{
public:
    explicit CancelableProgress(const QString& text);
    ~CancelableProgress() override;
    CancelableProgress(const CancelableProgress&) = delete;
    CancelableProgress& operator=(const CancelableProgress&) = delete;

    // Shows the window (again) with its bar at 0.
    void Begin(int steps) override;
    // Takes the window off the screen between two parts of the job, while a dialog comes
    // between them.
    void Hide();
    bool Step() override;
    bool Stopped() const override;

private:
    QString m_text;
    std::unique_ptr<CGBDialogProgressBar> m_window;
};
