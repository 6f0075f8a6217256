#include "model/RecordPool.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <mutex>
#include <new>
#include <system_error>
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

// Blocks given and touched ahead (RecordPool::MakeReady) that no pool has taken yet; any
// pool takes them, whatever its slot size. Kept for the program's life, as blocks are.
struct ReadyBlocks {
    std::mutex lock;
    std::vector<void*> blocks;
    std::size_t coming = 0; // being made
    // The threads that make them. Never waited for: a thread still making blocks as the
    // program ends touches nothing that ends before it.
    std::vector<std::future<void>> makers;
};

ReadyBlocks& Ready()
{
    static auto* ready = new ReadyBlocks;
    return *ready;
}

void* TakeReadyBlock()
{
    ReadyBlocks& ready = Ready();
    const std::lock_guard<std::mutex> guard(ready.lock);
    if (ready.blocks.empty())
        return nullptr;
    void* block = ready.blocks.back();
    ready.blocks.pop_back();
    return block;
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

void* RecordPool::MakeBlock()
{
    // Blocks aligned to their size can be backed by huge pages: a class of half a million
    // cells then takes a few dozen page faults instead of tens of thousands. The block is
    // kept for the program's life by the pool that takes it.
    void* block = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
    HugePages::Advise(block, kBlockBytes);
    return block;
}

void RecordPool::MakeReady(std::size_t bytes)
{
    if constexpr (kRecordPoolUsesHeap)
        return;
    ReadyBlocks& ready = Ready();
    const std::lock_guard<std::mutex> guard(ready.lock);
    const std::size_t free = m_blockBytes - std::min(m_blockBytes, UsedBytes());
    const std::size_t held = free + (ready.blocks.size() + ready.coming) * kBlockBytes;
    if (bytes <= held)
        return;
    const std::size_t blocks = (bytes - held + kBlockBytes - 1) / kBlockBytes;
    try {
        ready.makers.push_back(std::async(std::launch::async, [&ready, blocks] {
            for (std::size_t made = 0; made < blocks; ++made) {
                void* block = MakeBlock();
                HugePages::Touch(block, kBlockBytes);
                const std::lock_guard<std::mutex> guard(ready.lock);
                ready.blocks.push_back(block);
                --ready.coming;
            }
        }));
    } catch (const std::system_error&) {
        // No thread to be had (the system's limits): the pools make their blocks as they
        // need them.
        return;
    }
    ready.coming += blocks;
}

void RecordPool::NewBlock()
{
    // The head of the block names the pool, so that a slot finds its way back from any
    // thread.
    void* block = TakeReadyBlock();
    if (!block)
        block = MakeBlock();
    KeepForTheProgramsLife(block);
    m_blockBytes += kBlockBytes;
    *static_cast<Owner**>(block) = &OwnOwner();
    m_next = static_cast<char*>(block) + kHeadBytes;
    m_end = static_cast<char*>(block) + kBlockBytes;
}
