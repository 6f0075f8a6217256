#pragma once

#include <QString>

// How the program names itself: the title of its messages and windows, and its folder in
// the user's documents folder.
namespace ProgramName {
inline const QString kTitle = QStringLiteral("Marklow Rudodiruv");
} // namespace ProgramName
