#pragma once

#include <QString>

#include <curl/curl.h>

#include <memory>

class QLibrary;

// libcurl, loaded when the first web request is made rather than when a program starts:
// the library and the two dozen it brings with it (TLS, name resolution, compression,
// directory and sign-in libraries) took about a third of the start of every program and
// tool, most of which never post to the web. The functions the transport calls are
// resolved once, with the same signatures as libcurl's own.
class CurlLibrary
{
public:
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // The library of the process, loaded and set up (curl_global_init) on the first call;
    // null, with the reason in `error`, when it cannot be loaded. Safe from any thread.
    static const CurlLibrary* Shared(QString* error);
    // Loads the library of this name (as QLibrary takes it; a negative major version when
    // the file name carries none) and resolves every function; null with the reason in
    // `error` when it cannot be loaded or lacks one.
    static std::unique_ptr<CurlLibrary> Load(const QString& name, int majorVersion, QString* error);

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

private:
    explicit CurlLibrary(std::unique_ptr<QLibrary> library);
    // Resolves every function; the name of the first missing one, or empty.
    QString Resolve();

    std::unique_ptr<QLibrary> m_library;
};
