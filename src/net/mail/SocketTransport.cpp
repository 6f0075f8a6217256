/*
 * Carries the bytes of a mail conversation over a socket, plain at first or encrypted from the
 * start. Connect opens the socket and keeps the host name, which StartTls needs for its handshake,
 * so StartTls has to come after Connect. WriteAll and Read then choose their path by whether the
 * TLS layer is open.
 */
#include "net/mail/SocketTransport.h"

#include "net/mail/CQubSMTPException.h"
#include "net/mail/CWSocketException.h"

#include <cerrno>

namespace {

// Keeps the error number and text of a socket error while changing its type, so callers handle
// mail exceptions.
CQubSMTPException FromSocket(const CWSocketException& error)
{
    return CQubSMTPException::System(error.m_error, error.GetErrorMessage());
}

} // namespace

SocketTransport::SocketTransport(const QString& caFile, const QString& bindAddress)
    : m_caFile(caFile), m_bindAddress(bindAddress)
{
}

void SocketTransport::Connect(const QString& host, int port, bool implicitTls, int timeoutMs)
{
    Close();
    m_host = host;
    try {
        m_socket.Connect(host, port, timeoutMs, m_bindAddress);
    } catch (const CWSocketException& error) {
        throw FromSocket(error);
    }
    if (implicitTls)
        StartTls(timeoutMs);
}

void SocketTransport::StartTls(int timeoutMs)
{
    m_context = CSSLSocket::CreateContext(m_caFile);
    m_tls.Create(m_context.get(), &m_socket);
    try {
        m_tls.Handshake(m_host, timeoutMs);
    } catch (const CWSocketException& error) {
        throw FromSocket(error);
    }
}

void SocketTransport::WriteAll(const QByteArray& data, int timeoutMs)
{
    try {
        if (m_tls.IsOpen()) {
            m_tls.WriteAll(data.constData(), data.size(), timeoutMs);
            return;
        }
        // Send may take part of the data: if 600 of 1000 bytes go, the next call starts at byte
        // 600. The timeout limits each wait, not the whole write.
        qsizetype done = 0;
        while (done < data.size()) {
            const qsizetype sent = m_socket.Send(data.constData() + done, data.size() - done);
            done += sent;
            if (sent == 0 && !m_socket.WaitWritable(timeoutMs))
                throw CQubSMTPException::System(ETIMEDOUT, QStringLiteral("the server took nothing for %1 ms").arg(timeoutMs));
        }
    } catch (const CWSocketException& error) {
        throw FromSocket(error);
    }
}

qsizetype SocketTransport::Read(char* buffer, qsizetype size, int timeoutMs)
{
    try {
        if (m_tls.IsOpen())
            return m_tls.Read(buffer, size, timeoutMs);
        for (;;) {
            const qsizetype got = m_socket.Receive(buffer, size);
            // A negative count means nothing has arrived yet; zero is returned at once, and -1
            // reports a timeout.
            if (got >= 0)
                return got;
            if (!m_socket.WaitReadable(timeoutMs))
                return -1;
        }
    } catch (const CWSocketException& error) {
        throw FromSocket(error);
    }
}

void SocketTransport::Close()
{
    // TLS runs over the socket and uses the context, so it is closed before either goes.
    m_tls.Close();
    m_socket.Close();
    m_context.reset();
}
