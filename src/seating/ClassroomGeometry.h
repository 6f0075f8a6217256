#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The screen the classroom is laid out for: its width, its height less the 130 pixels of
// the program's window chrome, the base font's height in device units (negative, as the
// font is made) and the height of the text "W" in that font.
struct ClassroomScreen {
    int width = 1024;
    int height = 768 - 130;
    int fontHeight = -16;
    int textHeight = 16;
};

// The geometry of the classroom view: the room centred in a screen-sized area, the seat
// size that follows from the font, and the grid of seat cells in the room. Grid-position
// numbers run left to right from the bottom row: number 1 is the bottom-left cell.
class ClassroomGeometry
{
public:
    ClassroomGeometry() = default;
    ClassroomGeometry(const ClassroomScreen& screen, bool smallSeats, int rows, int columns);

    // Recomputes the gaps and the grid origin for another number of rows and columns.
    void SetRowsAndColumns(int rows, int columns);

    QRect RoomRect() const;
    QSize SeatSize() const { return {m_seatWidth, m_seatHeight}; }
    int SeatWidth() const { return m_seatWidth; }
    int SeatHeight() const { return m_seatHeight; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    QPoint GridOrigin() const { return {m_gridLeft, m_gridTop}; }
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    const ClassroomScreen& Screen() const { return m_screen; }

    // Cells that fit in the room across (C) and from front to back (R), and C x R.
    int GridColumns() const;
    int GridRows() const;
    int Positions() const { return GridColumns() * GridRows(); }
    // The grid-position number of a seat whose top-left corner is at the point.
    int SeatNumberAt(QPoint corner) const;
    // Whether a seat with its corner at the point lies wholly inside the room (the room's
    // right and bottom edges excluded).
    bool SeatFitsAt(QPoint corner) const;

private:
    ClassroomScreen m_screen;
    int m_rows = 0;
    int m_columns = 0;
    int m_seatWidth = 0;
    int m_seatHeight = 0;
    int m_roomWidth = 0;
    int m_roomHeight = 0;
    int m_gapX = 10;
    int m_gapY = 8;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_gridLeft = 0;
    int m_gridTop = 0;
};
