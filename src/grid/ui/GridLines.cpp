/*
 * Gathers lines set half a pixel in, so a flat-capped pen one unit wide covers whole pixels:
 * HLine(10, 5, 20) runs at y 5.5 from x 10 to 30, filling row 5. Draw keeps the lines, so drawing
 * again repeats them.
 */
#include "grid/ui/GridLines.h"

#include <QPainter>
#include <QPen>

void GridLines::HLine(int x, int y, int length)
{
    if (length > 0)
        m_lines.emplace_back(x, y + 0.5, x + length, y + 0.5);
}

void GridLines::VLine(int x, int y, int length)
{
    if (length > 0)
        m_lines.emplace_back(x + 0.5, y, x + 0.5, y + length);
}

void GridLines::Draw(QPainter& painter, const QColor& colour) const
{
    if (m_lines.empty())
        return;
    painter.save();
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(m_lines.data(), int(m_lines.size()));
    painter.restore();
}
