#pragma once

#include <QObject>

#include <functional>

// A command of the program at work, from its start to its end. A command may wait for the
// network or show its progress, and the program's event loop turns meanwhile; what the
// program does of its own when it is idle must not come between the command's steps, which
// may be writing the class: the idle auto-save and its checks, the menus' refresh, a class
// window's work ahead, and a close of the main window asked for by the window system. Each
// of those asks Hold first, and runs later when a command runs. Commands run on the
// program's thread only, one inside another at most (a command a dialog of a command runs).
class RunningCommand
{
public:
    RunningCommand();
    // The last command to end posts what was held while commands ran.
    ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

    // Whether a command runs now.
    static bool Any();
    // True while a command runs: `call` is then kept and called at the program's first idle
    // moment once no command runs (never once `context` is gone). False when none runs: the
    // caller goes on at once, and `call` is dropped.
    static bool Hold(QObject& context, std::function<void()> call);
};
