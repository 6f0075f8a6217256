#include "model/RecordPool.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <mutex>
#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecordPoolUsesHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecordPoolUsesHeap = true;
#else
constexpr bool kRecordPoolUsesHeap = false;
#endif
#else
constexpr bool kRecordPoolUsesHeap = false;
#endif

// Every block of every pool, kept reachable for the life of the program.
std::mutex& PoolBlocksLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<void*>& PoolBlocks()
{
    static auto* blocks = new std::vector<void*>;
    return *blocks;
}

} // namespace

void* RecordPool::Allocate()
{
    void* slot = Take();
    m_usedBytes += m_slotSize;
    return slot;
}

void* RecordPool::Take()
{
    if constexpr (kRecordPoolUsesHeap)
        return ::operator new(m_slotSize);
    if (FreeSlot* slot = m_free) {
        m_free = slot->next;
        return slot;
    }
    if (m_end - m_next < std::ptrdiff_t(m_slotSize))
        NewBlock();
    void* slot = m_next;
    m_next += m_slotSize;
    return slot;
}

void RecordPool::Release(void* slot) noexcept
{
    if (!slot)
        return;
    m_usedBytes -= m_slotSize;
    if constexpr (kRecordPoolUsesHeap) {
        ::operator delete(slot);
        return;
    }
    auto* free = static_cast<FreeSlot*>(slot);
    free->next = m_free;
    m_free = free;
}

void RecordPool::NewBlock()
{
    // Blocks aligned to their size can be backed by huge pages: a class of half a million
    // cells then takes a few dozen page faults instead of tens of thousands.
    void* block = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
#ifdef MADV_HUGEPAGE
    madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
    {
        const std::lock_guard<std::mutex> guard(PoolBlocksLock());
        PoolBlocks().push_back(block);
    }
    m_next = static_cast<char*>(block);
    m_end = m_next + kBlockBytes;
}
