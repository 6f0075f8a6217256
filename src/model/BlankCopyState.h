#pragma once

#include <cstdint>

// The switches of a blank copy (new grading period, clone), set only while one is written:
// the records then store what the copy carries over and empty the rest.
struct BlankCopyState {
    std::uint8_t blankCopy = 0;
    std::uint8_t carryNames = 0;
    std::uint8_t carryTotals = 0;
    std::uint8_t carryAssignments = 0;
    std::uint8_t carryAverages = 0;
    // The carried totals count missing work as the program does (GradeOptions).
    bool excuseMissing = false;
};
