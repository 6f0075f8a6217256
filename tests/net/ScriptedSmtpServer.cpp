/*
 * Callers queue steps and then call Start, whose thread accepts one client, plays the steps in
 * order and records further lines until QUIT. The socket listens from the constructor on, so a
 * client may connect before Start. The steps have no lock, so the script must be complete by then;
 * Received joins the thread before it copies the recorded entries.
 */
#include "ScriptedSmtpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 5000;

bool WaitReadable(int fd, int milliseconds)
{
    // A peer that hung up counts as readable too; the recv that follows then returns 0 and ends
    // the read.
    pollfd entry {fd, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

} // namespace

ScriptedSmtpServer::ScriptedSmtpServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listener, 1) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        ADD_FAILURE() << "the scripted server could not listen";
    m_port = ntohs(address.sin_port);
}

ScriptedSmtpServer::~ScriptedSmtpServer()
{
    // The thread uses both sockets, so it must end before they are closed; destroying a joinable
    // std::thread would also terminate the program.
    if (m_thread.joinable())
        m_thread.join();
    if (m_client >= 0)
        ::close(m_client);
    ::close(m_listener);
}

ScriptedSmtpServer& ScriptedSmtpServer::Send(const QByteArray& bytes)
{
    m_steps.push_back({Step::SendBytes, bytes});
    return *this;
}

ScriptedSmtpServer& ScriptedSmtpServer::ReadLine()
{
    m_steps.push_back({Step::ReadLine, {}});
    return *this;
}

ScriptedSmtpServer& ScriptedSmtpServer::ReadData()
{
    m_steps.push_back({Step::ReadData, {}});
    return *this;
}

ScriptedSmtpServer& ScriptedSmtpServer::Pause(int milliseconds)
{
    m_steps.push_back({Step::Pause, {}, milliseconds});
    return *this;
}

ScriptedSmtpServer& ScriptedSmtpServer::Close()
{
    m_steps.push_back({Step::Close, {}});
    return *this;
}

void ScriptedSmtpServer::Start()
{
    m_thread = std::thread([this] { Run(); });
}

QByteArrayList ScriptedSmtpServer::Received()
{
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    return m_received;
}

void ScriptedSmtpServer::Record(QByteArray entry)
{
    std::lock_guard lock(m_mutex);
    m_received << entry;
}

bool ScriptedSmtpServer::ReadUntil(const QByteArray& end, QByteArray& out)
{
    char block[65536];
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = m_buffer.indexOf(end, from);
        if (at >= 0) {
            out = m_buffer.left(at);
            // Bytes past the terminator stay for the next read, as when a client sends several
            // commands at once.
            m_buffer.remove(0, at + end.size());
            return true;
        }
        if (!WaitReadable(m_client, kWaitMs))
            return false;
        // The terminator may be split between two blocks, so the next search steps back by its
        // length: with "HELO x" and a CR buffered (7 bytes), it resumes at 5 and finds CR LF at 6
        // once the LF arrives.
        from = std::max<qsizetype>(0, m_buffer.size() - end.size());
        const ssize_t got = ::recv(m_client, block, sizeof(block), 0);
        if (got <= 0)
            return false;
        m_buffer.append(block, got);
    }
}

void ScriptedSmtpServer::Run()
{
    if (!WaitReadable(m_listener, kWaitMs))
        return;
    m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    QByteArray entry;
    for (const Step& step : m_steps) {
        switch (step.kind) {
        // MSG_NOSIGNAL makes sending to a client that has left fail with an error, where a SIGPIPE
        // would end the test program.
        case Step::SendBytes:
            ::send(m_client, step.bytes.constData(), std::size_t(step.bytes.size()), MSG_NOSIGNAL);
            break;
        case Step::ReadLine:
        case Step::ReadData:
            if (!ReadUntil(step.kind == Step::ReadLine ? QByteArray("\r\n") : QByteArray("\r\n.\r\n"), entry))
                return;
            Record(entry);
            break;
        case Step::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.milliseconds));
            break;
        case Step::Close:
            ::close(m_client);
            // Keeps the destructor from closing the same descriptor again.
            m_client = -1;
            return;
        }
    }
    while (ReadUntil("\r\n", entry)) {
        Record(entry);
        if (entry == "QUIT") {
            ::send(m_client, "221 bye\r\n", 9, MSG_NOSIGNAL);
            return;
        }
    }
}
