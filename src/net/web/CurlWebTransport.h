#pragma once

#include "net/web/WebTransport.h"

#include <QString>

#include <curl/curl.h>

#include <functional>
#include <mutex>

class CurlLibrary;

// The transport of the program: one HTTPS POST per request with libcurl. Only https://
// addresses are taken (an http:// or other address fails before anything is sent), the
// service's certificate and host name are verified against the system's store or the
// given CA file, and connecting and the whole exchange have time limits. Each failure is
// one of the client's codes with a message the teacher can act on; nothing is thrown.
// The requests of one transport share one connection while the service keeps it open,
// so that a command makes one TLS handshake rather than one per request. One request at
// a time: a request from another thread waits for the one in progress.
class CurlWebTransport : public WebTransport
{
public:
    struct Settings {
        QString address;        // the data web address
        QString caFile;         // a CA file to trust in place of the system's store
        int connectTimeoutMs = 15000;
        int timeoutMs = 60000;  // the whole exchange
        // The session of the signed-in teacher, sent as a bearer token, read afresh for each
        // request (a sign-in during a command changes it); none: no session.
        std::function<QString()> token;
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
    // The longest session token taken: a token goes into the header of every request.
    static constexpr qsizetype kMaxTokenLength = 4096;
    // True for a session token that may stand in an Authorization header as it is: the
    // bearer token grammar (letters, digits, - . _ ~ + /, then any "="), at most
    // kMaxTokenLength characters.
    static bool IsBearerToken(const QString& token);
    // The same address, CA file and time limits: requests of either may share a connection.
    bool SameService(const Settings& settings) const;

private:
    Settings m_settings;
    std::mutex m_busy;
    const CurlLibrary* m_library = nullptr;
    CURL* m_handle = nullptr; // kept between requests: it keeps the connection
};
