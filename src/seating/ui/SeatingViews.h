#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <vector>

class SeatRandom;

// The seating chart as a view of the class window: Class > Seating Chart shows the
// classroom with the seating bar. Every classroom draws its random orders from one
// generator, seeded once when the program starts.
class SeatingViews
{
public:
    static std::vector<ClassView> Entries();
    // The seating chart's bar.
    static std::vector<ContextBarDef> Bars();

    // The generator of every classroom made from now on; null goes back to one of the
    // views' own, seeded from the clock the first time it is needed.
    static void UseRandom(SeatRandom* random);
    static SeatRandom& Random();
    // A seed from the clock, different from one moment to the next.
    static unsigned ClockSeed();
};
