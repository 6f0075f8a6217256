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

    // For a short-lived program that builds a large class once and then ends (the developer
    // tools): the heap is grown ahead at once (by address space for twice the biggest class
    // a teacher keeps, whose records take about 100 MB) and marked for huge pages, blocks up to
    // 32 MB are taken from it rather than mapped apart, and freed memory stays in the process
    // for reuse instead of going back to the system. Filling the heap then costs a fault per
    // 2 MB rather than per 4 KB. Memory once used stays resident until the process ends, so
    // the program, which outlives the classes it closes, does not call this. Call it first
    // thing in main. It needs the GNU C library's allocator; elsewhere, and under a sanitizer
    // that brings its own allocator, it does nothing.
    static void KeepHeapOnHugePages();
};
