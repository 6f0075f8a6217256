#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program shows windows and needs a display. Without one Qt ends the process with an
// abort and a hint to reinstall; the program says instead what is missing and how to run
// it, and exits with 1.
class DisplayCheck
{
public:
    // The text printed when no display can be had.
    static const QString kNoDisplay;

    // Whether the window system can be tried at all: a platform was chosen (QT_QPA_PLATFORM
    // or "-platform" among the arguments), or an X or Wayland display is named.
    static bool DisplayNamed(const QStringList& arguments, const std::function<QString(const char*)>& variable);

    // Before the application object is made: exits with 1 and the text when no display is
    // named, and watches its making, so that a display that cannot be reached ends the same
    // way rather than with an abort. Until the returned guard goes.
    class Guard
    {
    public:
        Guard(int argc, char* argv[]);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    };
};
