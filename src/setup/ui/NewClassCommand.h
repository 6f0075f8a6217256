#pragma once

#include <QString>

#include <functional>

class CMainFrame;

// File > New in the main window: the new-class flow with the set-up pages as dialogs. A
// class created opens in a class window, whose Student Information command then runs when
// the teacher asked for it; a class file chosen on the welcome page is opened instead.
class NewClassCommand
{
public:
    // False when no class results.
    static bool Run(CMainFrame& mainFrame, const std::function<bool(const QString&)>& openFile);
};
