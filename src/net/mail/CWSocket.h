#pragma once

#include <QByteArray>
#include <QString>

// One TCP socket to a mail server. Names are looked up with getaddrinfo (IPv4 and IPv6);
// the socket is non-blocking once connected, and every wait has a time-out. Failures
// throw CWSocketException.
class CWSocket
{
public:
    CWSocket() = default;
    ~CWSocket();
    CWSocket(const CWSocket&) = delete;
    CWSocket& operator=(const CWSocket&) = delete;

    // Tries each address of `host` in turn; each attempt may take `timeoutMs`. With a
    // `bindAddress`, the socket is bound to it (port 0) first.
    void Connect(const QString& host, int port, int timeoutMs, const QString& bindAddress = QString());
    // One send; the count sent, 0 when the socket cannot take more now (EINTR counts as 0).
    qsizetype Send(const char* data, qsizetype length);
    // One receive; the count, 0 when the peer closed, -1 when nothing is waiting.
    qsizetype Receive(char* buffer, qsizetype size);
    // False when the time-out passed first.
    bool WaitReadable(int timeoutMs) const;
    bool WaitWritable(int timeoutMs) const;
    void Close();
    int GetHandle() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    bool Wait(short events, int timeoutMs) const;
    int ConnectOne(const struct addrinfo& address, int timeoutMs, const QString& bindAddress);

    int m_fd = -1;
};
