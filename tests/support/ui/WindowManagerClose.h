#pragma once

class QWidget;

// Closes a window from outside the program, as the window manager does when the teacher
// clicks the title bar's close button or presses its close key: wmctrl asks the window
// manager (_NET_CLOSE_WINDOW), which sends the window the window system's close request
// (WM_DELETE_WINDOW). Qt counts that request as user input: loops that hold input back
// hold it back too. Needs a real X server with a window manager (a test registered to run
// under scripts/with-window-manager.sh) and a window the window manager has put on the
// screen (exposed); the request reaches the window some milliseconds after Send returns.
class WindowManagerClose
{
public:
    // Asks for the close of `widget`'s top-level window and returns at once: wmctrl runs in
    // a process of its own while the caller's event loop goes on. A request that cannot be
    // made (no wmctrl, no window manager) fails the running test.
    static void Send(QWidget& widget);
};
