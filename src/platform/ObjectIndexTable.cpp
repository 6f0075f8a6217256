#include "platform/ObjectIndexTable.h"

#include <cstdint>

namespace {

constexpr std::size_t kFirstSize = 1024; // a power of two, as every later size
constexpr int kPageBits = 12;
constexpr int kSpanBits = 5; // one slot for every 32 bytes of a page

} // namespace

std::size_t ObjectIndexTable::SlotOf(const void* object) const
{
    // The page of the address picks a run of slots by Fibonacci hashing and the place in
    // the page a slot of that run, so that records written one after the other (cells that
    // lie side by side in memory) land side by side in the table; the probe walks on from
    // there.
    const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(object));
    const std::uint64_t page = ((address >> kPageBits) * 0x9E3779B97F4A7C15ull) >> 32;
    const std::uint64_t inPage = (address >> kSpanBits) & ((1u << (kPageBits - kSpanBits)) - 1);
    std::size_t slot = std::size_t(page << (kPageBits - kSpanBits) | inPage) & (m_slots.size() - 1);
    while (m_slots[slot].object && m_slots[slot].object != object)
        slot = (slot + 1) & (m_slots.size() - 1);
    return slot;
}

std::uint32_t ObjectIndexTable::Find(const void* object) const
{
    if (m_slots.empty())
        return 0;
    return m_slots[SlotOf(object)].index;
}

void ObjectIndexTable::Add(const void* object, std::uint32_t index)
{
    if (2 * (m_count + 1) > m_slots.size())
        Resize(m_slots.empty() ? kFirstSize : 2 * m_slots.size());
    m_slots[SlotOf(object)] = {object, index};
    ++m_count;
}

void ObjectIndexTable::Reserve(std::size_t objects)
{
    std::size_t slots = m_slots.empty() ? kFirstSize : m_slots.size();
    while (slots < 2 * objects)
        slots *= 2;
    if (slots > m_slots.size())
        Resize(slots);
}

void ObjectIndexTable::Resize(std::size_t slots)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(slots, Slot{});
    for (const Slot& slot : old) {
        if (slot.object)
            m_slots[SlotOf(slot.object)] = slot;
    }
}
