#pragma once

#include <QLineF>

#include <vector>

class QColor;
class QPainter;

// The one-pixel lines of a grid in one colour, gathered while a page is drawn and drawn
// in one call as lines: a printed page then holds one stroke per line instead of a filled
// rectangle each. Each line covers the pixels GridStyle::HLine and VLine fill.
class GridLines
{
public:
    // A line from a point, `length` pixels to the right or down; nothing when not positive.
    void HLine(int x, int y, int length);
    void VLine(int x, int y, int length);
    void Draw(QPainter& painter, const QColor& colour) const;

private:
    std::vector<QLineF> m_lines;
};
