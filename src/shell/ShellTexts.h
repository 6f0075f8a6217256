#pragma once

#include "platform/ProgramName.h"
#include <QString>

// Titles and texts of the program that several windows share.
namespace ShellTexts {
// The title of messages raised for the application as a whole.
inline const QString kApplicationTitle = QStringLiteral("G");
// The title of most of the program's own messages.
inline const QString& kProgramTitle = ProgramName::kTitle;
// The main window's caption before the name of the class in front.
inline const QString kFrameTitle = QStringLiteral("Marklow");
// The program's version.
inline const QString kVersionText = QStringLiteral("12.4.0");
// "Version " and the program's version, as the splash window and the About box show it.
inline QString VersionLine()
{
    return QStringLiteral("Version ") + kVersionText;
}
} // namespace ShellTexts
