#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <vector>

class SeatRandom;

// The seating chart as a view of the class window: Class > Seating Chart shows the
// classroom with the seating bar. Every classroom of the views draws its random orders
// from the one generator the composition hands them.
class SeatingViews
{
public:
    // The classrooms draw from `random`, which must outlive the views.
    static std::vector<ClassView> Entries(SeatRandom& random);
    // The seating chart's bar.
    static std::vector<ContextBarDef> Bars();

    // A seed from the clock, different from one moment to the next.
    static unsigned ClockSeed();
};
