#include "seating/ClassroomGeometry.h"

#include <algorithm>

namespace {

// One axis of the grid inside the room: `count` cells of `cell` pixels holding seats of
// `seat` pixels, starting at `origin`, in a room from `start` that is `length` long. A seat
// fits while it starts inside the room and ends before its far edge. A grid that would
// cross an edge moves inside; one longer than the room also closes up its cells, so that
// every seat still has a place of its own.
void FitAxis(int start, int length, int count, int seat, int& cell, int& origin)
{
    const int last = start + length - 1 - seat; // the furthest corner a seat may have
    if (count <= 0 || last < start)
        return;
    if (count > 1 && origin + (count - 1) * cell > last && start + (count - 1) * cell > last)
        cell = std::max(1, (last - start) / (count - 1));
    origin = std::clamp(origin, start, std::max(start, last - (count - 1) * cell));
}

} // namespace

ClassroomGeometry::ClassroomGeometry(const ClassroomScreen& screen, bool smallSeats, int rows, int columns)
    : m_screen(screen)
{
    const int h = screen.textHeight;
    // Small seats are wide and low; large ones have room for a value line.
    m_seatHeight = smallSeats ? 3 * h : 4 * h;
    m_seatWidth = smallSeats ? int(3 * h * 1.6) : int(4 * h * 1.22);
    m_roomWidth = std::min(std::max(screen.width - 200, 580), screen.width - 20);
    m_roomHeight = std::min(std::max(screen.height - 80, 325), screen.height - 20);
    SetRowsAndColumns(rows, columns);
}

void ClassroomGeometry::SetRowsAndColumns(int rows, int columns)
{
    m_rows = rows;
    m_columns = columns;
    m_gapY = rows > 6 ? 5 : 8;
    m_cellHeight = m_seatHeight + m_gapY;
    m_gapX = 10;
    m_cellWidth = m_seatWidth + m_gapX;
    const QRect room = RoomRect();
    m_gridLeft = m_gapX / 2 + (m_roomWidth - m_cellWidth * columns) / 2 + room.left() + 10;
    m_gridTop = m_gapY / 2 + (m_roomHeight - m_cellHeight * rows) / 2 + room.top() + 10;
    FitAxis(room.left(), room.width(), columns, m_seatWidth, m_cellWidth, m_gridLeft);
    FitAxis(room.top(), room.height(), rows, m_seatHeight, m_cellHeight, m_gridTop);
}

QRect ClassroomGeometry::RoomRect() const
{
    const int left = std::max(0, (m_screen.width - m_roomWidth) / 2);
    const int top = std::max(0, (m_screen.height - m_roomHeight) / 2);
    return QRect(QPoint(left, top), QPoint(m_screen.width - left - 1, m_screen.height - top - 1));
}

int ClassroomGeometry::GridColumns() const
{
    return m_cellWidth > 0 ? m_roomWidth / m_cellWidth : 0;
}

int ClassroomGeometry::GridRows() const
{
    return m_cellHeight > 0 ? m_roomHeight / m_cellHeight : 0;
}

int ClassroomGeometry::SeatNumberAt(QPoint corner) const
{
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return 0;
    const int column = int(double(corner.x()) / m_cellWidth);
    const int row = int(double(corner.y()) / m_cellHeight);
    return (GridRows() - row - 1) * GridColumns() + column + 1;
}

bool ClassroomGeometry::SeatFitsAt(QPoint corner) const
{
    const QRect room = RoomRect();
    return room.contains(corner) && corner.x() + m_seatWidth < room.left() + room.width()
        && corner.y() + m_seatHeight < room.top() + room.height();
}
