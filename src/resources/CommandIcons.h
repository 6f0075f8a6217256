#pragma once

#include <QIcon>
#include <QString>

// Icons of the commands: the freedesktop theme's icon of the name when the theme has one,
// else a small icon drawn by this program. Names beginning with "marklow-" exist only here.
class CommandIcons
{
public:
    // Looks for themes in the shared data folders too, and in the "Adwaita" theme when
    // the platform names no theme of its own.
    static void UseDesktopTheme();
    // Empty when neither the theme nor the program has the icon.
    static QIcon Icon(const QString& name);
    // The program's own drawing, at 16, 24, 32 and 48 pixels; empty for a name it does not draw.
    static QIcon Drawn(const QString& name);
    // The program's icon, for windows and the About box.
    static QIcon ApplicationIcon();
};
