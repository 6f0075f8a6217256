/*
 * Checks that RecordPool gives out aligned slots that do not overlap, hands a released one out
 * again and counts the bytes in use per pool. The tests work on the raw pointers from Allocate and
 * build no record in them. Every allocation is matched by one release before its pool goes out of
 * scope.
 */
#include "model/RecordPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kRecordBytes = 144;

// Enough records to fill more than one block.
TEST(RecordPoolTest, SlotsAcrossBlocksAreAlignedAndDoNotOverlap)
{
    RecordPool pool(kRecordBytes - 4); // rounded up to the alignment
    std::vector<char*> slots;
    for (int i = 0; i < 20000; ++i) {
        auto* slot = static_cast<char*>(pool.Allocate());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot) % alignof(std::max_align_t), 0u);
        std::memset(slot, i & 0xFF, kRecordBytes - 4);
        slots.push_back(slot);
    }
    std::set<char*> sorted(slots.begin(), slots.end());
    ASSERT_EQ(sorted.size(), slots.size());
    // In address order only neighbours can overlap, so a gap of at least the 140 bytes asked for
    // between each pair is enough.
    for (auto it = sorted.begin(); std::next(it) != sorted.end(); ++it)
        EXPECT_GE(std::size_t(*std::next(it) - *it), kRecordBytes - 4);
    // The count uses the rounded slot size: 20000 slots of 144 bytes give 2880000, though only 140
    // were asked for each.
    EXPECT_EQ(pool.UsedBytes(), slots.size() * kRecordBytes);
    for (char* slot : slots)
        pool.Release(slot);
    EXPECT_EQ(pool.UsedBytes(), 0u);
}

TEST(RecordPoolTest, AReleasedSlotIsHandedOutAgain)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every slot is its own allocation under the address sanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "every slot is its own allocation under the address sanitizer";
#endif
#endif
    RecordPool pool(kRecordBytes);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    pool.Release(first);
    EXPECT_EQ(pool.Allocate(), first);
    pool.Release(second);
    pool.Release(first);
}

// A record made on one thread and deleted on another: its bytes leave the count of the pool
// that made it, the other pool's count stays right, and the slot goes back to its own pool.
TEST(RecordPoolTest, ASlotFreedOnAnotherThreadLeavesItsOwnPoolsCount)
{
    RecordPool maker(kRecordBytes);
    RecordPool other(kRecordBytes);
    void* kept = other.Allocate();
    std::vector<void*> slots;
    for (int i = 0; i < 1000; ++i)
        slots.push_back(maker.Allocate());
    ASSERT_EQ(maker.UsedBytes(), 1000 * kRecordBytes);
    std::thread freeing([&] {
        // The even places, 0 to 998, are 500 slots of maker given back through the other pool.
        for (std::size_t i = 0; i < slots.size(); i += 2)
            other.Release(slots[i]);
    });
    freeing.join();
    EXPECT_EQ(maker.UsedBytes(), 500 * kRecordBytes);
    EXPECT_EQ(other.UsedBytes(), kRecordBytes);
    // The freed places get new slots, so the list again holds 1000 live pointers and each can be
    // released once at the end.
    for (std::size_t i = 0; i < 500; ++i)
        slots[2 * i] = maker.Allocate();
    EXPECT_EQ(maker.UsedBytes(), 1000 * kRecordBytes);
    EXPECT_EQ(other.UsedBytes(), kRecordBytes);
    std::set<void*> distinct(slots.begin(), slots.end());
    EXPECT_EQ(distinct.size(), slots.size());
    EXPECT_EQ(distinct.count(kept), 0u);
    for (void* slot : slots)
        maker.Release(slot);
    other.Release(kept);
    EXPECT_EQ(maker.UsedBytes(), 0u);
    EXPECT_EQ(other.UsedBytes(), 0u);
}

} // namespace
