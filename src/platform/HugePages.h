#pragma once

#include <cstddef>

// Large memory that a class fills at once (cell blocks, the tables of a file being read)
// is first touched a page at a time; on Linux each 4 KB page costs a fault, and a class of
// half a million cells takes tens of thousands of them. Memory marked here before its
// first touch is backed by 2 MB pages where the kernel allows it: one fault per 2 MB.
// A huge page is resident as a whole once touched, so only memory that will be filled is
// worth marking. Elsewhere than on Linux marking does nothing.
class HugePages
{
public:
    static constexpr std::size_t kPageBytes = std::size_t(2) << 20;

    // Marks the whole huge pages that lie inside [start, start + bytes): a range that does
    // not begin on a 2 MB boundary keeps its head (and any partial tail) in small pages.
    static void Advise(void* start, std::size_t bytes);
};
