/*
 * Builds report items and moves or resizes them, keeping the current box and the placed box in
 * step where both must follow.
 */
#include "reports/CGBTextCell.h"

#include <algorithm>

CGBTextCell CGBTextCell::Set(const QString& text, int width, int height, int x, int y, std::uint32_t kind)
{
    CGBTextCell cell;
    cell.width = width;
    cell.height = height;
    cell.box = {x - 3, y, x + width + 2, y + height - 1};
    cell.drawBox = cell.box;
    cell.kind = kind;
    cell.text = text;
    return cell;
}

CGBTextCell CGBTextCell::PageBreak()
{
    CGBTextCell cell;
    cell.kind = CellKind::PageBreak;
    return cell;
}

void CGBTextCell::MoveTo(int x, int y)
{
    box = {x, y, x + width, y + height};
}

void CGBTextCell::Shift(int dy)
{
    box.top += dy;
    box.bottom += dy;
    drawBox.top += dy;
    drawBox.bottom += dy;
}

void CGBTextCell::SetLines(const QStringList& wrapped, int lineHeight)
{
    lines = wrapped;
    // An empty list still takes one line: at a line height of 15, three lines give 45 and none
    // gives 15.
    height = int(std::max<qsizetype>(1, wrapped.size())) * lineHeight;
    box.bottom = box.top + height;
    // Any box placed earlier is replaced, so a MoveTo before this call reaches drawBox too.
    drawBox = box;
}

QStringList CGBTextCell::DrawnLines() const
{
    return lines.isEmpty() ? QStringList{text} : lines;
}
