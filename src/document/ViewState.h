#pragma once

#include <cstdint>

// How the class's windows were laid out, kept in the class file: the grid's name column
// and the classroom's screen, font and seat size.
struct ViewState {
    std::int16_t nameColumnWidth = 125;
    int seatScreenWidth = 0;
    int seatScreenHeight = 0;
    int seatFontHeight = 0;
    std::uint8_t smallSeats = 0;
};
