#pragma once

#include "platform/HugePages.h"

#include <cstddef>
#include <new>

// An allocator of storage that is filled as soon as it is made (the bytes of a file being
// read, or a container sized at once): storage of a huge page or more begins on a 2 MB boundary and its
// whole huge pages are marked before first touch, so that filling it costs a fault per
// 2 MB rather than per 4 KB. Smaller storage comes from the heap as usual.
template <typename T>
class HugePageAllocator
{
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept // NOLINT(google-explicit-constructor)
    {
    }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (!Large(bytes))
            return static_cast<T*>(::operator new(bytes));
        void* storage = ::operator new(bytes, std::align_val_t(HugePages::kPageBytes));
        HugePages::Advise(storage, bytes);
        return static_cast<T*>(storage);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (Large(n * sizeof(T)))
            ::operator delete(p, std::align_val_t(HugePages::kPageBytes));
        else
            ::operator delete(p);
    }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static bool Large(std::size_t bytes) { return bytes >= HugePages::kPageBytes; }
};
