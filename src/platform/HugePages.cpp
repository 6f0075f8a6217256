#include "platform/HugePages.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <limits>

void HugePages::Advise(void* start, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + kPageBytes - 1) & ~std::uintptr_t(kPageBytes - 1);
    const std::uintptr_t last = (begin + bytes) & ~std::uintptr_t(kPageBytes - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

void HugePages::KeepHeapOnHugePages()
{
#if defined(__GLIBC__) && defined(M_TOP_PAD) && defined(MADV_HUGEPAGE)
    constexpr int kLargestHeapBlock = 32 << 20; // the most the allocator accepts
    constexpr int kReserve = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_TOP_PAD, kReserve);
    // One block larger than the heap's free top makes the allocator grow the heap now, by the
    // block and the pad. The next blocks are carved from the start of that free top, which
    // lies below the old end of the heap, so the marking runs from there to the new end,
    // before anything touches the grown range. The pointer is volatile so that the compiler
    // cannot drop the allocation as unused.
    const std::size_t freeTop = mallinfo2().keepcost;
    char* const before = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(freeTop + kPageBytes);
    std::free(block);
    char* const after = static_cast<char*>(sbrk(0));
    if (after > before)
        Advise(before - freeTop, std::size_t(after - before) + freeTop);
#endif
}
