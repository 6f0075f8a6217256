#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The Graphs menu's commands and Grading > Curve Assignment of a class window: each
// checks that the grid has chosen what the view needs, then shows the view; the curve
// bar's Done brings back the view shown before the tool.
class GraphCommands : public CommandSet
{
public:
    explicit GraphCommands(ClassWindow& frame);

private:
    int DisplayMode() const;
    // An assignment column is chosen in a category's grid (the Summary too when allowed).
    bool AssignmentChosen(bool summaryAllowed) const;
    bool StudentChosen() const;
    void Show(int command);
    void ShowCurve();
    void CloseCurve();

    ClassWindow& m_frame;
    int m_savedView = 1;
};
