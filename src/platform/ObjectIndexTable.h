#pragma once

#include <cstdint>
#include <vector>

// The archive index of each record written so far, by address: an open-addressing table
// in one array, so that writing a class file of half a million cells does not allocate
// a node per cell.
class ObjectIndexTable
{
public:
    // 0 when the object is not in the table (0 is never an object's index).
    std::uint32_t Find(const void* object) const;
    // Adds an object that is not in the table yet.
    void Add(const void* object, std::uint32_t index);
    // Room for this many objects in all, so that the table does not grow on the way.
    void Reserve(std::size_t objects);

private:
    struct Slot {
        const void* object = nullptr;
        std::uint32_t index = 0;
    };

    std::size_t SlotOf(const void* object) const;
    void Resize(std::size_t slots);

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};
