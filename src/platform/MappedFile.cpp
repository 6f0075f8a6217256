#include "platform/MappedFile.h"

#include <QFile>

#if defined(__linux__)
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define MARKLOW_MAPS_FILES 1
#endif

#include <atomic>
#include <cstdint>
#include <mutex>

namespace {

#ifdef MARKLOW_MAPS_FILES

// The mappings being read, found by the bus-error handler without a lock: a slot is
// claimed by setting its end, then filled; it is given up by clearing its start first.
struct MappedFileGuard {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> cut{false};
};
constexpr int kMappedFileGuards = 16;
MappedFileGuard g_mappedFileGuards[kMappedFileGuards];
struct sigaction g_busHandlerBeforeMappedFiles = {};
std::uintptr_t g_mappedFilePageBytes = 4096;

// A bus error on a page of a guarded mapping: the file was cut under it. The page is
// replaced by one of zeros, so that the read goes on, and the mapping marked as cut.
void OnMappedFileBusError(int signal, siginfo_t* info, void* context)
{
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (MappedFileGuard& guard : g_mappedFileGuards) {
        const std::uintptr_t begin = guard.begin.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= guard.end.load(std::memory_order_acquire))
            continue;
        void* page = reinterpret_cast<void*>(at & ~(g_mappedFilePageBytes - 1));
        if (mmap(page, g_mappedFilePageBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        guard.cut.store(true, std::memory_order_release);
        return;
    }
    // Any other bus error goes where it went before the guard was set.
    const struct sigaction& before = g_busHandlerBeforeMappedFiles;
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(signal, info, context);
        return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
        return;
    }
    // The default action: a fault happens again on return, a sent signal is sent again.
    sigaction(SIGBUS, &before, nullptr);
    if (info->si_code <= 0)
        raise(signal);
}

void SetMappedFileBusHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_mappedFilePageBytes = std::uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction handler = {};
        handler.sa_sigaction = &OnMappedFileBusError;
        handler.sa_flags = SA_SIGINFO;
        sigemptyset(&handler.sa_mask);
        sigaction(SIGBUS, &handler, &g_busHandlerBeforeMappedFiles);
    });
}

int GuardMappedFile(void* mapping, std::size_t bytes)
{
    SetMappedFileBusHandler();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapping);
    for (int i = 0; i < kMappedFileGuards; ++i) {
        MappedFileGuard& guard = g_mappedFileGuards[i];
        std::uintptr_t free = 0;
        if (!guard.end.compare_exchange_strong(free, begin + bytes, std::memory_order_acq_rel))
            continue;
        guard.cut.store(false, std::memory_order_relaxed);
        guard.begin.store(begin, std::memory_order_release);
        return i;
    }
    return -1;
}

void ReleaseMappedFileGuard(int slot)
{
    MappedFileGuard& guard = g_mappedFileGuards[slot];
    guard.begin.store(0, std::memory_order_release);
    guard.end.store(0, std::memory_order_release);
}

#endif

} // namespace

MappedFile::~MappedFile()
{
    Unmap();
}

bool MappedFile::Open(const QString& path, QString* error)
{
    return Load(path, error, true);
}

bool MappedFile::ReadCopy(const QString& path, QString* error)
{
    return Load(path, error, false);
}

bool MappedFile::Load(const QString& path, QString* error, bool mapIt)
{
    Unmap();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (mapIt && Map(file.handle()))
        return true;
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool MappedFile::Cut() const
{
#ifdef MARKLOW_MAPS_FILES
    return m_guard >= 0 && g_mappedFileGuards[m_guard].cut.load(std::memory_order_acquire);
#else
    return false;
#endif
}

bool MappedFile::Map(int descriptor)
{
#ifdef MARKLOW_MAPS_FILES
    struct stat status = {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return false;
    const auto bytes = std::size_t(status.st_size);
    // Read-only and private; every page filled now from the system's cache, at the cost of
    // one call instead of a fault per page as the reading reaches it.
    void* mapping = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (mapping == MAP_FAILED)
        return false;
    const int guard = GuardMappedFile(mapping, bytes);
    if (guard < 0) {
        munmap(mapping, bytes);
        return false;
    }
    m_mapping = mapping;
    m_mappedBytes = bytes;
    m_guard = guard;
    m_bytes = QByteArray::fromRawData(static_cast<const char*>(mapping), qsizetype(bytes));
    return true;
#else
    (void)descriptor;
    return false;
#endif
}

void MappedFile::Unmap()
{
    m_bytes = QByteArray();
#ifdef MARKLOW_MAPS_FILES
    if (!m_mapping)
        return;
    ReleaseMappedFileGuard(m_guard);
    munmap(m_mapping, m_mappedBytes);
    m_mapping = nullptr;
    m_mappedBytes = 0;
    m_guard = -1;
#endif
}
