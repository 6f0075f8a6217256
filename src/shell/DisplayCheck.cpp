#include "shell/DisplayCheck.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler s_previous = nullptr;

[[noreturn]] void ExitWithoutDisplay()
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(DisplayCheck::kNoDisplay));
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt ends with a fatal message when no window-system plug-in could start ("Reinstalling the
// application may fix this problem") and an abort. The warnings before it, which say what
// failed, are passed on; the fatal one is replaced by the program's text and exit code.
void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        ExitWithoutDisplay();
    if (s_previous)
        s_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

QString Environment(const char* name)
{
    return qEnvironmentVariable(name);
}

} // namespace

const QString DisplayCheck::kNoDisplay = QStringLiteral(
    "Marklow needs a display to show its window, and none was found (DISPLAY and WAYLAND_DISPLAY are not set,\n"
    "or the display named cannot be reached). Run it on a desktop, or under a virtual X server:\n"
    "    xvfb-run marklow\n"
    "or, showing nothing (for scripts and tests), with Qt's offscreen platform:\n"
    "    QT_QPA_PLATFORM=offscreen marklow");

bool DisplayCheck::DisplayNamed(const QStringList& arguments, const std::function<QString(const char*)>& variable)
{
    if (arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform")))
        return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!variable(name).isEmpty())
            return true;
    }
    return false;
}

DisplayCheck::Guard::Guard(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!DisplayNamed(arguments, &Environment))
        ExitWithoutDisplay();
    s_previous = qInstallMessageHandler(&WatchPlatformStart);
}

DisplayCheck::Guard::~Guard()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
}
