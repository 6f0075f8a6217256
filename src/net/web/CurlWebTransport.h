#pragma once

#include "net/web/WebTransport.h"

#include <QString>

#include <curl/curl.h>

#include <functional>

class CurlLibrary;

// The transport of the program: one HTTPS POST per request with libcurl. Only https://
// addresses are taken (an http:// or other address fails before anything is sent), the
// service's certificate and host name are verified against the system's store or the
// given CA file, and connecting and the whole exchange have time limits. Each failure is
// one of the client's codes with a message the teacher can act on; nothing is thrown.
// The requests of one transport share one connection while the service keeps it open,
// so that a run over the class makes one TLS handshake rather than one per request. One
// request at a time.
class CurlWebTransport : public WebTransport
{
public:
    struct Settings {
        QString address;        // the data web address
        QString caFile;         // a CA file to trust in place of the system's store
        int connectTimeoutMs = 15000;
        int timeoutMs = 60000;  // the whole exchange
        QString token;          // the session of the signed-in teacher, sent as a bearer token
        // Hears the session token of a reply that carries one (sign-in, sign-up).
        std::function<void(const QString&)> keepToken;
    };

    explicit CurlWebTransport(Settings settings);
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    QJsonObject Post(const QString& op, const QJsonObject& record) override;

    // True for an https:// address with a host.
    static bool IsHttpsAddress(const QString& address);
    // True for a session token that may stand in an Authorization header as it is: the
    // bearer token grammar (letters, digits, - . _ ~ + /, then any "=").
    static bool IsBearerToken(const QString& token);

private:
    Settings m_settings;
    const CurlLibrary* m_library = nullptr;
    CURL* m_handle = nullptr; // kept between requests: it keeps the connection
};
