#pragma once

#include "document/ui/ClassEditGrid.h"
#include "shell/CommandSet.h"

#include <functional>

class ClassWindow;
class WebSession;
struct WebContext;

// The Web/EMail menu's upload commands, its account commands (Update Teacher Web
// Information, Request Student and Teacher Web Password, Open Web Login Page, Change Data
// Web Address, Log Off Web) and its Delete from Web commands for the class in front, with
// their dialogs. Each runs a core web operation (WebUploads, WebSignIn, WebAccount,
// WebDeletes) with the window's dialogs as its steps, through the program's web session
// it is handed; the requests themselves run off the window's thread (WindowWebTransport). The Upload
// toolbar button is owned here so that its drop-down opens.
class WebCommands : public CommandSet
{
public:
    WebCommands(ClassWindow& frame, WebSession& session);

private:
    // Runs a core web operation (WebUploads, WebDeletes..) on the class in front with the
    // window's dialogs.
    template <typename Operation>
    void Run(const std::function<void(Operation&)>& act);
    // The session with the program's state.
    WebContext Web() const;
    // The student row the student commands act on; -1 for none.
    int StudentRow(bool firstWithoutPane) const;
    // The row of Request Student Web Password; the pane in front lets go of its current
    // cell, so that the next request chooses its student again.
    int TakeStudentRow() const;

    ClassWindow& m_frame;
    WebSession& m_session;
    ClassEditGrid m_grid;
};
