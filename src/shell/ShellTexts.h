#pragma once

#include "platform/ProgramName.h"
#include <QString>

// Titles and texts of the program that several windows share.
namespace ShellTexts {
// The title of messages raised for the application as a whole.
inline const QString kApplicationTitle = QStringLiteral("G");
// The title of most of the program's own messages.
inline const QString& kProgramTitle = ProgramName::kTitle;
// The title of a window that names the program: `what`, a dash and the program's name, or
// none. The platform appends the program's name to a title that does not end with it, and
// shows it alone for a window without a title; these titles end with it, so that it stands
// once. The main window has no title of its own: a class window maximized in it gives it
// the class's name (QMdiArea does so for a window without a title), which the platform
// then follows with the program's.
inline QString WindowTitle(const QString& what)
{
    return what.isEmpty() ? QString() : what + QStringLiteral(" \u2014 ") + kProgramTitle;
}
// The program's version.
inline const QString kVersionText = QStringLiteral("12.4.0");
// "Version " and the program's version, as the splash window and the About box show it.
inline QString VersionLine()
{
    return QStringLiteral("Version ") + kVersionText;
}
} // namespace ShellTexts
