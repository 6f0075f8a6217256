#include "platform/SignalCleanup.h"

#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The signals that end a program by default and that a teacher or the system sends to
// stop it.
constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

enum SlotState : int { Free, Filling, Ready };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX] = {};
};

// A few jobs at once at most: each print job has one document in progress.
std::array<Slot, 16> g_slots;
static_assert(std::atomic<int>::is_always_lock_free);

// Set by the first handler to run: the one that removes the files and ends the program.
std::atomic<bool> g_ending{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Removes the files of a folder, then the folder, by system calls alone. The folder is
// read again after each pass, as removing entries while reading may pass some over.
void RemoveFolder(const char* path)
{
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(dirent64) char entries[8192];
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(folder, 0, SEEK_SET);
        long size = 0;
        while ((size = ::syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
            for (long at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removed = ::unlinkat(folder, entry->d_name, 0) == 0 || removed;
            }
        }
    }
    ::close(folder);
    ::rmdir(path);
}

extern "C" void RemoveAndEnd(int signal)
{
    // A second signal while the first one's handler runs comes to another thread (this one
    // holds them back): that one leaves the removal to the first and lets it end the program.
    if (g_ending.exchange(true))
        return;
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) != Ready)
            continue;
        if (::unlink(slot.path) != 0 && errno == EISDIR)
            RemoveFolder(slot.path);
    }
    // With the default action back, the signal raised again ends the program with its usual
    // status once the handler returns.
    struct sigaction end {};
    end.sa_handler = SIG_DFL;
    sigemptyset(&end.sa_mask);
    ::sigaction(signal, &end, nullptr);
    ::raise(signal);
}

void InstallHandlers()
{
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL
            || (current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction removal {};
        removal.sa_handler = RemoveAndEnd;
        sigemptyset(&removal.sa_mask);
        for (const int other : kSignals)
            sigaddset(&removal.sa_mask, other);
        ::sigaction(signal, &removal, nullptr);
    }
}

} // namespace

SignalCleanup::SignalCleanup(const QString& path)
{
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.size() >= PATH_MAX)
        return;
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        Slot& slot = g_slots[i];
        int expected = Free;
        if (!slot.state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(slot.path, encoded.constData(), std::size_t(encoded.size()) + 1);
        slot.state.store(Ready, std::memory_order_release);
        m_slot = int(i);
        return;
    }
}

SignalCleanup::~SignalCleanup()
{
    if (m_slot >= 0)
        g_slots[std::size_t(m_slot)].state.store(Free, std::memory_order_release);
}
