/*
 * Opens a TCP connection and moves bytes over it without ever blocking in connect, send or
 * receive. Connect() resolves the host and hands each address to ConnectOne() until one answers;
 * Send() and Receive() make a single attempt and report "not now" by their return value. The
 * caller then waits through WaitReadable() or WaitWritable(), which share Wait() and its deadline.
 * The state is the one descriptor m_fd, -1 when closed.
 */
#include "net/mail/CWSocket.h"

#include "net/mail/CWSocketException.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Looks up `host` (or a numeric address with `numericOnly`) for a stream socket.
struct AddressList {
    // Stays null until a lookup succeeds, and ConnectOne() takes null to mean that no local
    // address was asked for.
    addrinfo* list = nullptr;
    ~AddressList()
    {
        if (list)
            freeaddrinfo(list);
    }
};

void Resolve(AddressList& out, const QString& host, int port, int family, bool numericOnly)
{
    addrinfo hints {};
    hints.ai_family = family;
    // Without a socket type, getaddrinfo would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = numericOnly ? AI_NUMERICHOST : 0;
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    const int result = getaddrinfo(name.constData(), service.constData(), &hints, &out.list);
    if (result != 0) {
        // Lookup codes are not errno values. Only EAI_SYSTEM leaves the cause in errno; the others
        // are reported as an unreachable host, with their own text in the message.
        const int error = result == EAI_SYSTEM ? errno : EHOSTUNREACH;
        throw CWSocketException(error, QStringLiteral("looking up \"%1\" failed (%2)")
                                           .arg(host, QString::fromLocal8Bit(gai_strerror(result))));
    }
}

} // namespace

CWSocket::~CWSocket()
{
    Close();
}

void CWSocket::Connect(const QString& host, int port, int timeoutMs, const QString& bindAddress)
{
    Close();
    AddressList addresses;
    Resolve(addresses, host, port, AF_UNSPEC, false);
    int lastError = EHOSTUNREACH;
    // The list's order decides, and only the last address's error is thrown. With three silent
    // addresses and 5000 ms, the call can take 15 seconds.
    for (const addrinfo* address = addresses.list; address; address = address->ai_next) {
        lastError = ConnectOne(*address, timeoutMs, bindAddress);
        if (lastError == 0)
            return;
    }
    throw CWSocketException(lastError, QStringLiteral("connecting to %1 port %2").arg(host).arg(port));
}

// Returns 0 or an errno value, so that Connect() can go on to the next address.
int CWSocket::ConnectOne(const addrinfo& address, int timeoutMs, const QString& bindAddress)
{
    // Resolved before the socket is opened, so a throw here leaves no descriptor behind.
    AddressList local;
    if (!bindAddress.isEmpty())
        Resolve(local, bindAddress, 0, address.ai_family, true);
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (fd < 0)
        return errno;
    // Stored before the connection stands, because Wait() and Close() work on m_fd.
    m_fd = fd;
    if (local.list) {
        if (::bind(fd, local.list->ai_addr, local.list->ai_addrlen) != 0) {
            // Saved first, since closing may change errno.
            const int error = errno;
            Close();
            throw CWSocketException(error, QStringLiteral("binding to %1").arg(bindAddress));
        }
    }
    int error = 0;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        error = errno;
        // The attempt goes on in the kernel in both cases, even after a signal. Becoming writable
        // only says that it has ended; SO_ERROR tells whether it succeeded.
        if (error == EINPROGRESS || error == EINTR) {
            socklen_t size = sizeof(error);
            error = Wait(POLLOUT, timeoutMs) ? 0 : ETIMEDOUT;
            if (error == 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
    }
    if (error != 0) {
        Close();
        return error;
    }
    // Sends short commands at once instead of holding them back until earlier data is
    // acknowledged.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return 0;
}

// The count may be less than `length`, so the caller must send the rest. MSG_NOSIGNAL turns a
// closed peer into an EPIPE error instead of a SIGPIPE.
qsizetype CWSocket::Send(const char* data, qsizetype length)
{
    const ssize_t sent = ::send(m_fd, data, std::size_t(length), MSG_NOSIGNAL);
    if (sent >= 0)
        return sent;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    throw CWSocketException(errno, QStringLiteral("sending"));
}

// `size` must be above 0: a receive of no bytes also returns 0, which reads as a closed peer.
qsizetype CWSocket::Receive(char* buffer, qsizetype size)
{
    const ssize_t got = ::recv(m_fd, buffer, std::size_t(size), 0);
    if (got >= 0)
        return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return -1;
    throw CWSocketException(errno, QStringLiteral("receiving"));
}

bool CWSocket::WaitReadable(int timeoutMs) const
{
    return Wait(POLLIN, timeoutMs);
}

bool CWSocket::WaitWritable(int timeoutMs) const
{
    return Wait(POLLOUT, timeoutMs);
}

bool CWSocket::Wait(short events, int timeoutMs) const
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Worked out again each round, so signals do not stretch the wait: interrupted after 1200
        // of 5000 ms, the next poll gets about 3800. The floor of 0 matters because poll waits
        // forever on a negative time.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry {m_fd, events, 0};
        const int result = ::poll(&entry, 1, int(std::max<long long>(left, 0)));
        if (result > 0)
            return true; // ready, or an error or hang-up that the next call reports
        if (result == 0)
            return false;
        if (errno != EINTR)
            throw CWSocketException(errno, QStringLiteral("waiting for the server"));
    }
}

void CWSocket::Close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    // Makes a second Close() do nothing; the system may have given the old number to another file
    // by then.
    m_fd = -1;
}
