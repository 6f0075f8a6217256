/*
 * Runs a TLS client session over a CWSocket whose descriptor does not block. CreateContext() sets
 * the rules, Create() ties a TLS object to the connected socket, and Handshake() must succeed
 * before WriteAll() and Read() carry mail. These three share one pattern: call OpenSSL, and when
 * it wants the socket readable or writable, let WaitFor() wait for that within one deadline and
 * call again. Failures leave as exceptions whose text is drained from OpenSSL's error queue, which
 * belongs to the thread and not to the object.
 */
#include "net/mail/CSSLSocket.h"

#include "net/mail/CQubSMTPException.h"
#include "net/mail/CWSocket.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <limits>
#include <pthread.h>

namespace {

bool IsAddress(const QByteArray& host)
{
    // Sized for IPv6's 16 bytes, which also holds the 4 of an IPv4 address; only the return value
    // matters.
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.constData(), buffer) == 1 || inet_pton(AF_INET6, host.constData(), buffer) == 1;
}

// Blocks SIGPIPE on this thread while OpenSSL writes to a socket the server may have
// closed, and swallows the signal such a write raised.
class SigPipeGuard
{
public:
    SigPipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already waiting belongs to someone else, so it is noted here and the
        // destructor leaves it alone.
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    // The signal has to be taken while it is still blocked. If the old mask came back first, a
    // pending SIGPIPE would be delivered at once, and its default action ends the process.
    ~SigPipeGuard()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            // A zero time-out only polls, so this cannot hang if the signal has gone meanwhile.
            const timespec zero {0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &zero) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigPipeGuard(const SigPipeGuard&) = delete;
    SigPipeGuard& operator=(const SigPipeGuard&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_wasPending = false;
};

} // namespace

// Drops one reference. SSL_new() takes its own, so a context may be released while a TLS object
// made from it is still in use.
void SslContextFree::operator()(ssl_ctx_st* context) const
{
    SSL_CTX_free(context);
}

// Close() still uses the CWSocket, so that object must outlive this one unless Close() was called
// earlier.
CSSLSocket::~CSSLSocket()
{
    Close();
}

CSSLContextHandle CSSLSocket::CreateContext(const QString& caFile)
{
    CSSLContextHandle context(SSL_CTX_new(TLS_client_method()));
    if (!context)
        throw CQubSMTPException::Protocol(CQubSMTPException::TlsSetup, GetTlsErrorText());
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // With no callback, OpenSSL's own verdict stands: a certificate chain that fails verification
    // ends the handshake.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    // Partial writes let SSL_write() return after a record instead of after the whole chunk; the
    // second mode allows a repeated write to come from another buffer address.
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A given CA file takes the place of the system's store and is not added to it.
    const int loaded = caFile.isEmpty()
                           ? SSL_CTX_set_default_verify_paths(context.get())
                           : SSL_CTX_load_verify_locations(context.get(), caFile.toLocal8Bit().constData(), nullptr);
    if (loaded != 1)
        throw CQubSMTPException::Protocol(CQubSMTPException::TlsSetup, GetTlsErrorText(),
                                          QStringLiteral("the certificates of \"%1\" could not be loaded").arg(caFile));
    return context;
}

void CSSLSocket::Create(ssl_ctx_st* context, CWSocket* socket)
{
    Close();
    m_ssl = SSL_new(context);
    if (!m_ssl || SSL_set_fd(m_ssl, socket->GetHandle()) != 1) {
        // The text must be read before Close(), which clears the error queue.
        const QString text = GetTlsErrorText();
        Close();
        throw CQubSMTPException::Protocol(CQubSMTPException::TlsSetup, text);
    }
    // Set only on success. After a failure above, m_socket is still null, so Close() frees the TLS
    // object but leaves the caller's socket open.
    m_socket = socket;
}

void CSSLSocket::Handshake(const QString& host, int timeoutMs)
{
    const QByteArray name = host.toUtf8();
    // The server name extension carries host names only, so an address is not sent; it is compared
    // with the IP addresses in the certificate instead. Both checks must be set before
    // SSL_connect(), which applies them.
    if (!IsAddress(name)) {
        SSL_set_tlsext_host_name(m_ssl, name.constData());
        SSL_set1_host(m_ssl, name.constData());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), name.constData());
    }
    const SigPipeGuard guard;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int result = SSL_connect(m_ssl);
        if (result == 1)
            return;
        const int error = SSL_get_error(m_ssl, result);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            if (WaitFor(result, deadline))
                continue;
            throw CQubSMTPException::Protocol(CQubSMTPException::TlsHandshake, QString(),
                                              QStringLiteral("no answer within %1 ms").arg(timeoutMs));
        }
        // A refused certificate is told apart from other handshake failures here, since OpenSSL
        // reports both as the same kind of error. The flag passed on says whether the name or
        // address was what did not match.
        const long verify = SSL_get_verify_result(m_ssl);
        const QString text = GetTlsErrorText();
        if (verify != X509_V_OK)
            throw CQubSMTPException::CertificateRefused(QString::fromLatin1(X509_verify_cert_error_string(verify)),
                verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH, text);
        throw CQubSMTPException::Protocol(CQubSMTPException::TlsHandshake, text);
    }
}

void CSSLSocket::WriteAll(const char* data, qsizetype length, int timeoutMs)
{
    const SigPipeGuard guard;
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype done = 0;
    while (done < length) {
        // SSL_write() takes an int, so at most 1 MiB is offered at a time. After a wait `done` has
        // not moved, so the retry offers the same bytes and length, as OpenSSL requires.
        const int chunk = int(std::min<qsizetype>(length - done, 1 << 20));
        const int result = SSL_write(m_ssl, data + done, chunk);
        if (result > 0) {
            done += result;
            continue;
        }
        const int error = SSL_get_error(m_ssl, result);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            throw CQubSMTPException::Protocol(CQubSMTPException::TlsWrite, GetTlsErrorText());
        if (!WaitFor(result, deadline))
            throw CQubSMTPException::Protocol(CQubSMTPException::TlsWrite, QString(),
                                              QStringLiteral("the server took nothing for %1 ms").arg(timeoutMs));
    }
}

qsizetype CSSLSocket::Read(char* buffer, qsizetype size, int timeoutMs)
{
    const SigPipeGuard guard; // reading may answer the server (a TLS 1.3 key update)
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Reads before waiting, because OpenSSL may already hold decrypted bytes that a poll of
        // the socket would not show.
        const int result = SSL_read(m_ssl, buffer, int(std::min<qsizetype>(size, 1 << 20)));
        if (result > 0)
            return result;
        const int error = SSL_get_error(m_ssl, result);
        if (error == SSL_ERROR_ZERO_RETURN)
            return 0;
        if (error == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)
            return 0; // the server closed the socket without close-notify
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            throw CQubSMTPException::Protocol(CQubSMTPException::TlsRead, GetTlsErrorText());
        if (!WaitFor(result, deadline))
            return -1;
    }
}

// Call it straight after the OpenSSL call that gave `result`: SSL_get_error() judges by the TLS
// object's present state. A time-out of 0 lets the caller's OpenSSL call run once without any
// wait.
bool CSSLSocket::WaitFor(int result, const QDeadlineTimer& deadline) const
{
    const qint64 left = deadline.remainingTime();
    if (left <= 0)
        return false;
    const int timeoutMs = int(std::min<qint64>(left, std::numeric_limits<int>::max()));
    return SSL_get_error(m_ssl, result) == SSL_ERROR_WANT_WRITE ? m_socket->WaitWritable(timeoutMs)
                                                                 : m_socket->WaitReadable(timeoutMs);
}

void CSSLSocket::Close()
{
    if (m_ssl) {
        const SigPipeGuard guard;
        // Close-notify may only be sent once the handshake is done; shutting down earlier is an
        // error in OpenSSL.
        if (SSL_is_init_finished(m_ssl))
            SSL_shutdown(m_ssl); // close-notify, best effort: the socket is closed right after
        SSL_free(m_ssl);
        m_ssl = nullptr;
        // Errors left in the thread's queue would make SSL_get_error() misjudge the next
        // connection's calls.
        ERR_clear_error();
    }
    if (m_socket) {
        m_socket->Close();
        m_socket = nullptr;
    }
}

// Reading empties the queue, so a second call in a row returns an empty text.
QString CSSLSocket::GetTlsErrorText()
{
    QString text;
    char buffer[1024];
    while (const unsigned long error = ERR_get_error()) {
        ERR_error_string_n(error, buffer, sizeof(buffer));
        text += QString::fromLatin1(buffer) + QStringLiteral("\r\n");
    }
    return text;
}
