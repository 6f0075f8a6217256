#pragma once

#include <QString>

// The clipboard text that the grid's Edit commands exchange with other grids and other
// programs.
class GridClipboard
{
public:
    static void SetText(const QString& text);
    static QString Text();
};
