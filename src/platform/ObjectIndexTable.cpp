#include "platform/ObjectIndexTable.h"

#include <cstdint>

namespace {

constexpr std::size_t kFirstSize = 1024; // a power of two, as every later size

} // namespace

std::size_t ObjectIndexTable::SlotOf(const void* object) const
{
    // Fibonacci hashing of the address; the probe walks on from there.
    const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(object));
    std::size_t slot = std::size_t((address * 0x9E3779B97F4A7C15ull) >> 32) & (m_slots.size() - 1);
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
        Grow();
    m_slots[SlotOf(object)] = {object, index};
    ++m_count;
}

void ObjectIndexTable::Grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSize : 2 * old.size(), Slot{});
    for (const Slot& slot : old) {
        if (slot.object)
            m_slots[SlotOf(slot.object)] = slot;
    }
}
