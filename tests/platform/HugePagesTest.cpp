#include "platform/HugePageAllocator.h"
#include "platform/HugePages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kHuge = HugePages::kPageBytes;

// The flags the kernel shows for the mapping that holds `address` ("hg": huge pages asked).
std::string MappingFlagsAt(const void* address)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = at >= begin && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return {};
}

bool HugePagesSupported()
{
    return QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
}

// A range that begins off a huge-page boundary: the whole huge pages inside it are marked,
// the small pages before them and after them are not.
TEST(HugePagesTest, OnlyTheWholeHugePagesInsideARangeAreMarked)
{
    if (!HugePagesSupported())
        GTEST_SKIP() << "no transparent huge pages on this system";
    const std::size_t reserved = 5 * kHuge;
    void* mapping = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    const auto base = (reinterpret_cast<std::uintptr_t>(mapping) + kHuge - 1) & ~std::uintptr_t(kHuge - 1);
    char* aligned = reinterpret_cast<char*>(base);
    char* start = aligned + 4096; // the range begins a small page into a huge page

    HugePages::Advise(start, 2 * kHuge + 8192); // covers one whole huge page, at aligned + kHuge

    EXPECT_EQ(MappingFlagsAt(start).find(" hg"), std::string::npos);
    EXPECT_NE(MappingFlagsAt(aligned + kHuge).find(" hg"), std::string::npos);
    EXPECT_NE(MappingFlagsAt(aligned + 2 * kHuge - 1).find(" hg"), std::string::npos);
    EXPECT_EQ(MappingFlagsAt(aligned + 2 * kHuge).find(" hg"), std::string::npos);
    munmap(mapping, reserved);
}

// Storage of a huge page or more begins on a huge-page boundary and is marked; storage of
// either size goes back through the matching release (the address sanitizer checks it).
TEST(HugePagesTest, TheAllocatorAlignsAndMarksLargeStorage)
{
    std::vector<int, HugePageAllocator<int>> small(100, 7);
    std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>> large;
    large.reserve(kHuge / sizeof(std::uint64_t) * 3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data()) % kHuge, 0u);
    large.assign(large.capacity(), 1);
    EXPECT_EQ(large.back() + std::uint64_t(small.back()), 8u);
    if (HugePagesSupported()) {
        EXPECT_NE(MappingFlagsAt(large.data()).find(" hg"), std::string::npos);
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUGE_PAGES_TEST_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HUGE_PAGES_TEST_OWN_ALLOCATOR 1
#endif

// The sanitizer's allocator is its own: the tool's heap set-up does nothing under it.
#if defined(__GLIBC__) && !defined(HUGE_PAGES_TEST_OWN_ALLOCATOR)
// What a tool's heap does after KeepHeapOnHugePages, checked in a child process because it
// changes the process's allocator for good. Each failed check is one exit code.
int CheckedToolHeap()
{
    HugePages::KeepHeapOnHugePages();
    char* const end = static_cast<char*>(sbrk(0));
    // A block of several huge pages comes from the heap grown ahead, not from a mapping apart
    // nor from growing the heap again, and lies in marked memory.
    auto* block = static_cast<char*>(std::malloc(3 * kHuge));
    if (block + 3 * kHuge > end || static_cast<char*>(sbrk(0)) != end)
        return 10;
    if (MappingFlagsAt(block + kHuge).find(" hg") == std::string::npos)
        return 11;
    // Freed memory stays in the process for the next block.
    std::free(block);
    if (static_cast<char*>(sbrk(0)) != end)
        return 12;
    return 0;
}

TEST(HugePagesTest, AToolsHeapIsGrownOnceMarkedAndKept)
{
    if (!HugePagesSupported())
        GTEST_SKIP() << "no transparent huge pages on this system";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(CheckedToolHeap());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: the block was not taken from the heap grown ahead, 11: not marked, 12: given back";
}
#endif

} // namespace
