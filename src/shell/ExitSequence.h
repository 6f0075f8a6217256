#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ClassWindow;
class QMdiArea;
class ProgramServices;

// The end of the program, as one sequence run from the main event loop, never from inside
// another loop (a pop-up menu, a dialog, a message box, a progress window, a wait): a close
// asked for meanwhile, by the window system or by File > Exit, ends the pop-up menus open
// and waits for the other loops and the command under way to end. Then every class is asked
// about, while every window is whole: a Cancel at any of them ends the sequence with every
// class open as it was (what a Yes saved stays saved). Then the class windows go, each by a
// deferred delete that writes its backup copy; then the settings not yet written are asked
// about; then the main window closes and the program ends.
class ExitSequence : public QObject
{
public:
    ExitSequence(QWidget& mainWindow, QMdiArea& classWindows);

    // The program whose settings are asked about last; none for a window without one.
    void UseProgram(ProgramServices* program) { m_program = program; }
    // While the program starts (its splash, its first-start wizard) the sequence waits: the
    // start goes on to its end, which finds the exit asked for.
    void SetStarting(bool starting) { m_starting = starting; }

    // Starts the sequence unless it runs already; the close that asked for it is ignored.
    void Request();
    // Whether an exit was asked for and has not been cancelled.
    bool Requested() const { return m_stage != Stage::None; }
    // The sequence has run to its end: the main window's close is now its own.
    bool Ended() const { return m_stage == Stage::Ended; }

private:
    enum class Stage { None, Classes, WindowsGoing, Settings, Ended };

    // Runs the next stage from the main event loop, or comes back once the program is there.
    void Next();
    // True when no other loop runs, no command runs and the start is over. A pop-up menu open
    // is told to close.
    bool InMainLoop();
    // Asks every class window's questions; false once one was cancelled.
    bool AskEveryClass();
    // Closes each class window, its questions answered; each goes at the loop's next turn.
    void CloseClassWindows();
    void Post(int delayMs);

    QWidget& m_mainWindow;
    QMdiArea& m_classWindows;
    ProgramServices* m_program = nullptr;
    Stage m_stage = Stage::None;
    bool m_starting = false;
    QList<QPointer<QObject>> m_going; // the class windows closed, until they are gone
};
