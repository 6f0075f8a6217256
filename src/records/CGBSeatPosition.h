#pragma once

#include "platform/ArchiveObject.h"

#include <QRect>

#include <cstdint>

// A seat corner in the classroom, in pixels of the classroom view.
struct SeatPixels {
    std::int16_t left = 0;
    std::int16_t top = 0;
};

// The place of one seat in a seating arrangement. The corner is kept as fractions of the
// classroom rectangle so that a chart keeps its shape on screens of other sizes.
class CGBSeatPosition : public ArchiveObject
{
public:
    const char* ClassName() const override { return "CGBSeatPosition"; }
    // Fourteen bytes: the three numbers, then the top and left fractions. A fraction that
    // is not a finite number fails the load.
    void Serialize(Archive& ar) override;

    // Stores the corner (left, top) as fractions of the room; an empty room, or a corner
    // whose fraction is not finite, gives 0.
    void SetFromPixels(float left, float top, const QRect& room);
    // The corner in pixels of the room, each truncated toward zero to 16 bits.
    SeatPixels ToPixels(const QRect& room) const;

    std::uint16_t m_seatIndex = 0;     // seat window in creation order, 0-based
    std::uint16_t m_studentNumber = 0; // 1-based place of the seated student in the class list
    std::uint16_t m_seatNumber = 0;    // grid position, 1 = bottom left
    float m_yFraction = 0.0f;          // (seat top - room top) / room height
    float m_xFraction = 0.0f;          // (seat left - room left) / room width
};
