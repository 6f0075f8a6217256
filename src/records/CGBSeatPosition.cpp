/*
 * Converts seat corners to fractions of a room and back. In a room that starts at 10 and is 800
 * wide, a corner at 210 becomes 0.25; in one 400 wide from the same start it returns at 110.
 * Setting a corner replaces a fraction that is not finite with 0, while loading one fails.
 */
#include "records/CGBSeatPosition.h"

#include "platform/Archive.h"

#include <cmath>
#include <limits>

namespace {

void IoFraction(Archive& ar, float& fraction)
{
    ar.Io(fraction);
    if (ar.IsLoading() && !std::isfinite(fraction))
        Archive::Fail("seat position fraction is not a finite number");
}

float Fraction(float pixels, int roomStart, int roomLength)
{
    if (roomLength <= 0)
        return 0.0f;
    const auto fraction = float((double(pixels) - roomStart) / roomLength);
    // A stored fraction must read back: never keep one that is not finite.
    return std::isfinite(fraction) ? fraction : 0.0f;
}

std::int16_t Pixel(float fraction, int roomStart, int roomLength)
{
    const double value = std::trunc(double(roomLength) * fraction + roomStart);
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // The test is negated so that NaN, which fails every ordered comparison, also ends here
    // instead of reaching the integer cast, whose result would be undefined.
    if (!(value >= lowest))
        return std::numeric_limits<std::int16_t>::min();
    if (value > highest)
        return std::numeric_limits<std::int16_t>::max();
    return std::int16_t(value);
}

} // namespace

void CGBSeatPosition::Serialize(Archive& ar)
{
    ar.Io(m_seatIndex);
    ar.Io(m_studentNumber);
    ar.Io(m_seatNumber);
    IoFraction(ar, m_yFraction);
    IoFraction(ar, m_xFraction);
}

void CGBSeatPosition::SetFromPixels(float left, float top, const QRect& room)
{
    m_xFraction = Fraction(left, room.left(), room.width());
    m_yFraction = Fraction(top, room.top(), room.height());
}

SeatPixels CGBSeatPosition::ToPixels(const QRect& room) const
{
    return {Pixel(m_xFraction, room.left(), room.width()), Pixel(m_yFraction, room.top(), room.height())};
}
