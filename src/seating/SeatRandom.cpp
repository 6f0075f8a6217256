#include "seating/SeatRandom.h"

std::uint32_t SeatRandom::Below(std::uint32_t bound)
{
    // Draws past the largest multiple of bound are thrown away so that no value is favoured
    // (and the result does not depend on a library's distribution classes).
    const std::uint32_t limit = std::uint32_t(0xFFFFFFFFu - (0xFFFFFFFFu % bound + 1) % bound);
    std::uint32_t draw = m_engine();
    while (draw > limit)
        draw = m_engine();
    return draw % bound;
}
