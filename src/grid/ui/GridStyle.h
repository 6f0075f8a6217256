#pragma once

#include "model/GridCharWidths.h"

#include <QColor>
#include <QFont>

#include <array>
#include <cstdint>
#include <optional>

class ProgramServices;
class QPainter;
class QPoint;
class QRect;

// The look shared by the grid panes: the grid font and its row metrics, the stripe
// colours, the five colours of a 3-D edge, and the beep that answers the edges.
class GridStyle
{
public:
    static QFont GridFont();
    // Text height of "Y" in the grid font + 3, and the width of "Y".
    static int RowHeight();
    static int CharWidth();
    // The widths of "Y" in the grid font and in the small bold font, and the measurers of
    // the grid font and the header font: what a class shown in a window counts and
    // measures its cell widths in.
    static GridCharWidths CharWidths();
    // The grid font installed by the main window; the default is Arial of 8 points.
    static void SetGridFont(const QFont& font);
    static QFont SmallBoldFont();
    // The grid font in demibold: the assignment IDs beside points and percents or letters.
    static QFont HeaderFont();

    // Stripe colours of rows: the shared colours of the program's services (null while
    // gradebook colours are off), or the built-in ones without them.
    static std::optional<QColor> DarkStripe(const ProgramServices* program);
    static std::optional<QColor> LightStripe(const ProgramServices* program);
    static std::optional<QColor> StripeForRow(int row, const ProgramServices* program);
    static QColor ButtonFace();
    // A colour stored as 0x00BBGGRR.
    static QColor FromColorRef(std::uint32_t colour);

    // A 3-D edge from the outside in: window frame, shadow, face, highlight, face, or
    // the reverse order as the panes list it.
    static std::array<QColor, 5> EdgeColours();
    static void FillIfSet(QPainter& painter, const QRect& rect, const std::optional<QColor>& colour);
    // One-pixel line in a colour from a point, horizontal or vertical, `length` pixels.
    static void HLine(QPainter& painter, int x, int y, int length, const QColor& colour);
    static void VLine(QPainter& painter, int x, int y, int length, const QColor& colour);

    // The mark of a current or highlighted cell: 2 pixels wide at the sides, 1 pixel at
    // the top and bottom.
    static void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour);

    // Beep(1, 1) of the grid; counted so that tests can hear it.
    static void Beep();
    static int BeepCount();
};
