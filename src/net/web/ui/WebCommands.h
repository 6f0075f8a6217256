#pragma once

#include "document/ui/ClassEditGrid.h"
#include "shell/CommandSet.h"

#include <functional>

class ClassWindow;
class CGDoc;
class WebSteps;

// The Web/EMail menu's upload commands, its account commands (Update Teacher Web
// Information, Request Student and Teacher Web Password, Open Web Login Page, Change Data
// Web Address, Log Off Web) and its Delete from Web commands for the class in front, with
// their dialogs. Each runs a core web operation (WebUploads, WebSignIn, WebAccount,
// WebDeletes) with the window's dialogs as its steps;
// the requests themselves run off the window's thread (WindowWebTransport). The Upload
// toolbar button is owned here so that its drop-down opens.
class WebCommands : public CommandSet
{
public:
    explicit WebCommands(ClassWindow& frame);

private:
    // Runs an operation of the class in front with the window's dialogs.
    void RunOperation(const std::function<void(CGDoc&, WebSteps&)>& operation);
    // The student row the student commands act on; -1 for none.
    int StudentRow(bool firstWithoutPane) const;
    // The row of Request Student Web Password; the pane in front lets go of its current
    // cell, so that the next request chooses its student again.
    int TakeStudentRow() const;

    ClassWindow& m_frame;
    ClassEditGrid m_grid;
};
