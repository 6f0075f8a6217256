#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <memory>

struct ssl_st;
struct ssl_ctx_st;
class CWSocket;

// Owns an OpenSSL context; frees it on destruction.
struct SslContextFree {
    void operator()(ssl_ctx_st* context) const;
};
using CSSLContextHandle = std::unique_ptr<ssl_ctx_st, SslContextFree>;

// TLS over a connected CWSocket: the client handshake with the server's certificate
// verified against its name, then reads and writes through OpenSSL. Reads and writes
// wait for the socket as OpenSSL asks (it may need to read in order to write). The time
// given to a handshake, a read or a write is for the whole of it: a peer that sends a byte
// now and then, never a whole record, does not hold it past that time.
class CSSLSocket
{
public:
    CSSLSocket() = default;
    ~CSSLSocket();
    CSSLSocket(const CSSLSocket&) = delete;
    CSSLSocket& operator=(const CSSLSocket&) = delete;

    // A context for clients: TLS 1.2 or later, the peer verified against the system's
    // trust store or, when given, the certificates of `caFile`. Throws CQubSMTPException
    // (TlsSetup) when the CA file cannot be loaded.
    static CSSLContextHandle CreateContext(const QString& caFile);

    // Ties a new TLS object of `context` to the socket; throws TlsSetup on failure.
    void Create(ssl_ctx_st* context, CWSocket* socket);
    // Sends the server name (for a name, not an address), checks the certificate's name
    // against `host` and shakes hands. Throws TlsHandshake with the reason.
    void Handshake(const QString& host, int timeoutMs);
    // Throws TlsWrite, or CQubSMTPException for a time-out.
    void WriteAll(const char* data, qsizetype length, int timeoutMs);
    // The count read, 0 when the peer closed, -1 when the time-out passed. Throws TlsRead.
    qsizetype Read(char* buffer, qsizetype size, int timeoutMs);
    // Sends close-notify (best effort), frees the TLS object and closes the socket.
    void Close();
    bool IsOpen() const { return m_ssl != nullptr; }

    // Every error OpenSSL has queued, one per line.
    static QString GetTlsErrorText();

private:
    // Waits as OpenSSL's last result asks; false when the deadline passed.
    bool WaitFor(int result, const QDeadlineTimer& deadline) const;

    ssl_st* m_ssl = nullptr;
    CWSocket* m_socket = nullptr;
};
