#pragma once

#include "platform/HugePages.h"

#include <atomic>
#include <cstddef>

// Memory for many records of one size, carved from large blocks: a class of half a million
// cells takes a few dozen blocks instead of an allocation per cell, and a cell costs its
// own size and no allocator header. A freed slot goes back to the pool that carved it (the
// head of each block names it) and is the next one that pool hands out, so addresses stay
// where they are until a record is deleted. Blocks are never given back: a class opened
// after one was closed reuses them.
//
// A slot freed through another pool (a record made on one thread and deleted on another)
// is handed back through a list that its own pool takes over when its free list runs dry,
// and its bytes leave its own pool's count at once.
//
// A pool is meant as a thread_local object (constinit, so that it needs no guard), one per
// record class. In builds with the address sanitizer every slot is its own allocation, so
// that the sanitizer sees each record's lifetime.
class RecordPool
{
public:
    constexpr explicit RecordPool(std::size_t slotSize)
        : m_slotSize((slotSize + kAlignment - 1) / kAlignment * kAlignment)
    {
    }

    void* Allocate();
    // Takes back a slot of this pool or of any other pool of the same slot size.
    void Release(void* slot) noexcept;
    // The bytes of the slots of this pool that records hold, wherever they are freed:
    // memory that the heap's own count does not show.
    std::size_t UsedBytes() const;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    // What other pools reach of a pool: it outlives the pool, as its blocks do.
    struct Owner {
        std::atomic<std::size_t> releasedElsewhere{0};
        std::atomic<FreeSlot*> returned{nullptr};
    };
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kBlockBytes = HugePages::kPageBytes;
    // The head of a block (or, under the address sanitizer, of a slot) names its owner.
    static constexpr std::size_t kHeadBytes = kAlignment;

    void* Take();
    void NewBlock();
    Owner& OwnOwner();
    static Owner* OwnerOf(void* slot);

    std::size_t m_slotSize;
    Owner* m_owner = nullptr; // made with the first slot
    FreeSlot* m_free = nullptr;
    char* m_next = nullptr; // the untouched rest of the newest block
    char* m_end = nullptr;
    std::size_t m_usedBytes = 0; // allocated here, less released here
};
