#include "model/RecordPool.h"

#include "platform/HugePages.h"

#include <cstdint>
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

// Every block and owner of every pool, kept reachable for the life of the program.
std::mutex& PoolMemoryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<void*>& PoolMemory()
{
    static auto* blocks = new std::vector<void*>;
    return *blocks;
}

void KeepForTheProgramsLife(void* memory)
{
    const std::lock_guard<std::mutex> guard(PoolMemoryLock());
    PoolMemory().push_back(memory);
}

} // namespace

void* RecordPool::Allocate()
{
    void* slot = Take();
    m_usedBytes += m_slotSize;
    return slot;
}

std::size_t RecordPool::UsedBytes() const
{
    return m_usedBytes - (m_owner ? m_owner->releasedElsewhere.load(std::memory_order_relaxed) : 0);
}

RecordPool::Owner& RecordPool::OwnOwner()
{
    // Never deleted: slots of this pool may be freed after it ends.
    if (!m_owner) {
        m_owner = new Owner;
        KeepForTheProgramsLife(m_owner);
    }
    return *m_owner;
}

RecordPool::Owner* RecordPool::OwnerOf(void* slot)
{
    if constexpr (kRecordPoolUsesHeap)
        return *reinterpret_cast<Owner**>(static_cast<char*>(slot) - kHeadBytes);
    const auto block = reinterpret_cast<std::uintptr_t>(slot) & ~std::uintptr_t(kBlockBytes - 1);
    return *reinterpret_cast<Owner**>(block);
}

void* RecordPool::Take()
{
    if constexpr (kRecordPoolUsesHeap) {
        auto* head = static_cast<char*>(::operator new(kHeadBytes + m_slotSize));
        *reinterpret_cast<Owner**>(head) = &OwnOwner();
        return head + kHeadBytes;
    }
    // A plain load first: a class being read carves half a million cells with an empty free
    // list, and an exchange for each would cost a locked instruction per cell.
    if (!m_free && m_owner && m_owner->returned.load(std::memory_order_relaxed))
        m_free = m_owner->returned.exchange(nullptr, std::memory_order_acquire);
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
    Owner* owner = OwnerOf(slot);
    if (owner == m_owner)
        m_usedBytes -= m_slotSize;
    else
        owner->releasedElsewhere.fetch_add(m_slotSize, std::memory_order_relaxed);
    if constexpr (kRecordPoolUsesHeap) {
        ::operator delete(static_cast<char*>(slot) - kHeadBytes);
        return;
    }
    auto* free = static_cast<FreeSlot*>(slot);
    if (owner == m_owner) {
        free->next = m_free;
        m_free = free;
        return;
    }
    free->next = owner->returned.load(std::memory_order_relaxed);
    while (!owner->returned.compare_exchange_weak(free->next, free, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

void RecordPool::NewBlock()
{
    // Blocks aligned to their size can be backed by huge pages: a class of half a million
    // cells then takes a few dozen page faults instead of tens of thousands. The head of
    // the block names the pool, so that a slot finds its way back from any thread.
    void* block = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
    HugePages::Advise(block, kBlockBytes);
    KeepForTheProgramsLife(block);
    *static_cast<Owner**>(block) = &OwnOwner();
    m_next = static_cast<char*>(block) + kHeadBytes;
    m_end = static_cast<char*>(block) + kBlockBytes;
}
