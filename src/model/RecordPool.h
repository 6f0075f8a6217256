#pragma once

#include <cstddef>

// Memory for many records of one size, carved from large blocks: a class of half a million
// cells takes a few hundred blocks instead of an allocation per cell, and a cell costs its
// own size and no allocator header. A freed slot goes to the free list of the thread that
// frees it and is the next one that thread hands out, so addresses stay where they are
// until a record is deleted. Blocks are never given back: a class opened after one was
// closed reuses them.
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
    void Release(void* slot) noexcept;
    // The bytes of the slots that records of this thread hold: memory that the heap's own
    // count does not show.
    std::size_t UsedBytes() const { return m_usedBytes; }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kBlockBytes = std::size_t(2) << 20; // a huge page

    void* Take();
    void NewBlock();

    std::size_t m_slotSize;
    FreeSlot* m_free = nullptr;
    char* m_next = nullptr; // the untouched rest of the newest block
    char* m_end = nullptr;
    std::size_t m_usedBytes = 0;
};
