#pragma once

#include "shell/CommandTarget.h"

class CChildFrame;
class CGDoc;

// The class document's place in the command route, for the class window in front: File
// Save and Save As, Auto Backup and Shortcut Icon, Calculate Grades, the Grading menu's switches that need no dialog, and
// the grid bar's display buttons. Each command changes the class through its core
// operation and then brings the window up to date.
class ClassDocumentCommands : public CommandTarget
{
public:
    explicit ClassDocumentCommands(CChildFrame& frame);

    bool Handles(int id) const override;
    void Run(int id) override;
    CommandState State(int id) const override;

private:
    CGDoc& Doc() const;
    void OnCalculateGrades();
    void OnExcuseEmptyCategories();
    void OnDontExcuseMissing();
    // The score grid's category shows its cells as `mode` (DISPLAY_POINTS ..).
    void OnDisplayMode(int mode);
    // Rebuilds the summary's panes when they are shown, and repaints the window.
    void ShowNewGrades();

    CChildFrame& m_frame;
};
