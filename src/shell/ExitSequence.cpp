#include "shell/ExitSequence.h"

#include "shell/ClassWindow.h"
#include "shell/ProgramServices.h"
#include "shell/RunningCommand.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// How long the sequence waits before it looks again whether the other loops have ended: a
// dialog or a message box stays until the teacher answers it.
constexpr int kLookAgainMs = 50;

// The loop of QApplication::exec; no loop at all while a test turns the events itself.
constexpr int kMainLoopLevel = 1;

ClassWindow* ClassWindowOf(QMdiSubWindow* window)
{
    return dynamic_cast<ClassWindow*>(window->widget());
}

} // namespace

ExitSequence::ExitSequence(QWidget& mainWindow, QMdiArea& classWindows)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_classWindows(classWindows)
{
}

void ExitSequence::Request()
{
    if (m_stage != Stage::None)
        return;
    m_stage = Stage::Classes;
    Post(0);
}

void ExitSequence::Post(int delayMs)
{
    QTimer::singleShot(delayMs, this, &ExitSequence::Next);
}

bool ExitSequence::InMainLoop()
{
    // A pop-up menu is ended at once: it belongs to no command, and its loop gives the
    // program back as soon as it closes.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return !m_starting && !QApplication::activePopupWidget() && !QApplication::activeModalWidget()
        && QThread::currentThread()->loopLevel() <= kMainLoopLevel && !RunningCommand::Any();
}

void ExitSequence::Next()
{
    if (!InMainLoop()) {
        if (!RunningCommand::Hold(*this, [this] { Next(); }))
            Post(kLookAgainMs);
        return;
    }
    switch (m_stage) {
    case Stage::Classes:
        if (!AskEveryClass()) {
            m_stage = Stage::None;
            return;
        }
        CloseClassWindows();
        m_stage = Stage::WindowsGoing;
        Post(0);
        return;
    case Stage::WindowsGoing:
        m_going.removeAll(nullptr);
        if (!m_going.isEmpty()) {
            Post(0);
            return;
        }
        m_stage = Stage::Settings;
        [[fallthrough]];
    case Stage::Settings:
        if (m_program)
            m_program->SaveSettingsAtExit();
        m_stage = Stage::Ended;
        m_mainWindow.close();
        return;
    case Stage::None:
    case Stage::Ended:
        return;
    }
}

bool ExitSequence::AskEveryClass()
{
    const QList<QMdiSubWindow*> windows = m_classWindows.subWindowList();
    return std::all_of(windows.begin(), windows.end(), [](QMdiSubWindow* window) {
        ClassWindow* classWindow = ClassWindowOf(window);
        return !classWindow || classWindow->AskBeforeClose();
    });
}

void ExitSequence::CloseClassWindows()
{
    for (QMdiSubWindow* window : m_classWindows.subWindowList()) {
        if (ClassWindow* classWindow = ClassWindowOf(window))
            classWindow->MarkAnswered();
        // Closed with the attribute each class window has, the window is deleted at the
        // loop's next turn; one without it goes the same way.
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (window->close())
            m_going.append(window);
    }
}
