#include "platform/SignalCleanup.h"

#include <QFile>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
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

extern "C" void RemoveAndEnd(int signal)
{
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) == Ready)
            ::unlink(slot.path);
    }
    // The action went back to the default as the handler was entered: once the handler
    // returns, the signal raised again ends the program with its usual status.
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
        removal.sa_flags = SA_RESETHAND;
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
