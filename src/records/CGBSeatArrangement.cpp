/*
 * Keeps the seat positions of one arrangement. Adding and updating both go through Fill, which
 * copies the seat's numbers and turns its corner into fractions of the room, so the room passed
 * must be the one the corner was measured in.
 */
#include "records/CGBSeatArrangement.h"

#include "platform/Archive.h"

CGBSeatArrangement::CGBSeatArrangement(std::uint16_t rows, std::uint16_t columns, std::uint8_t gridOn,
    std::uint8_t smallSeats)
    : m_rows(rows)
    , m_columns(columns)
    , m_gridOn(gridOn)
    , m_smallSeats(smallSeats)
{
}

void CGBSeatArrangement::Serialize(Archive& ar)
{
    ar.IoOwnedList(m_positions);
    ar.Io(m_name);
    ar.Io(m_rows);
    ar.Io(m_columns);
    ar.Io(m_gridOn);
}

void CGBSeatArrangement::Fill(CGBSeatPosition& position, const SeatPlacement& seat, const QRect& room)
{
    position.m_seatIndex = seat.seatIndex;
    position.m_studentNumber = seat.studentNumber;
    position.m_seatNumber = seat.seatNumber;
    position.SetFromPixels(float(seat.corner.x()), float(seat.corner.y()), room);
}

void CGBSeatArrangement::AddSeatPosition(const SeatPlacement& seat, const QRect& room)
{
    auto position = std::make_unique<CGBSeatPosition>();
    Fill(*position, seat, room);
    m_positions.push_back(std::move(position));
}

void CGBSeatArrangement::UpdateSeatPosition(const SeatPlacement& seat, int index, const QRect& room)
{
    if (index < 0)
        return;
    // An index beyond the end leaves no gap: with 3 positions, index 7 appends one at index 3.
    if (std::size_t(index) >= m_positions.size()) {
        AddSeatPosition(seat, room);
        return;
    }
    auto& position = m_positions[std::size_t(index)];
    // A slot read from a file may be null and needs an object before Fill writes to it.
    if (!position)
        position = std::make_unique<CGBSeatPosition>();
    Fill(*position, seat, room);
}
