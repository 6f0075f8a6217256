#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The Grading menu's commands of the class in front that need no dialog: Calculate
// Grades and the switches of what counts, each followed by the new grades on screen; and
// the averages item that only a standards-based class shows.
class GradingCommands : public CommandSet
{
public:
    explicit GradingCommands(CChildFrame& frame);

private:
    void OnCalculateGrades();
    // Rebuilds the summary's panes when they are shown, and repaints the window.
    void ShowNewGrades();

    CChildFrame& m_frame;
};
