#pragma once

#include "platform/ArchiveObject.h"
#include "records/CGBSeatPosition.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// What the classroom view tells an arrangement about one seat window: its numbers and its
// top-left corner in the view's client coordinates.
struct SeatPlacement {
    std::uint16_t seatIndex = 0;
    std::uint16_t studentNumber = 0;
    std::uint16_t seatNumber = 0;
    QPoint corner;
};

// One arrangement of the classroom: a position per seat, the rows and columns of seats, the
// grid switch and a name. The class keeps a current arrangement and a list of named ones.
class CGBSeatArrangement : public ArchiveObject
{
public:
    CGBSeatArrangement() = default;
    CGBSeatArrangement(std::uint16_t rows, std::uint16_t columns, std::uint8_t gridOn, std::uint8_t smallSeats);

    const char* ClassName() const override { return "CGBSeatArrangement"; }
    // The positions, the name, the rows, the columns and the grid switch. The small-seats
    // switch travels elsewhere in the class file.
    void Serialize(Archive& ar) override;

    // Appends a position taken from the seat, its corner as fractions of the room.
    void AddSeatPosition(const SeatPlacement& seat, const QRect& room);
    // Overwrites the position at index from the seat; an index past the last position
    // appends, a negative one does nothing.
    void UpdateSeatPosition(const SeatPlacement& seat, int index, const QRect& room);

    QString m_name;
    std::vector<std::unique_ptr<CGBSeatPosition>> m_positions; // seat-index order; may hold nulls read from a file
    std::uint16_t m_rows = 0;
    std::uint16_t m_columns = 0;
    std::uint8_t m_gridOn = 0;
    std::uint8_t m_smallSeats = 0; // the view's small-seats switch when the arrangement was made

private:
    static void Fill(CGBSeatPosition& position, const SeatPlacement& seat, const QRect& room);
};
