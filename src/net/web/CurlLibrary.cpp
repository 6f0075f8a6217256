#include "net/web/CurlLibrary.h"

#include <QLibrary>

#include <type_traits>
#include <utility>

namespace {

struct CurlLibraryName {
    const char* name;
    int majorVersion; // negative: the name carries none
};

// The names libcurl goes by: libcurl.so.4 on Linux, libcurl.dll where it is built apart.
constexpr CurlLibraryName kCurlLibraryNames[] = {{"curl", 4}, {"libcurl", -1}};

} // namespace

CurlLibrary::CurlLibrary(std::unique_ptr<QLibrary> library)
    : m_library(std::move(library))
{
}

CurlLibrary::~CurlLibrary() = default;

QString CurlLibrary::Resolve()
{
    QString missing;
    const auto resolve = [&](const char* name, auto& function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(m_library->resolve(name));
        if (!function && missing.isEmpty())
            missing = QString::fromLatin1(name);
    };
    resolve("curl_global_init", globalInit);
    resolve("curl_easy_init", easyInit);
    resolve("curl_easy_cleanup", easyCleanup);
    resolve("curl_easy_reset", easyReset);
    resolve("curl_easy_setopt", easySetopt);
    resolve("curl_easy_perform", easyPerform);
    resolve("curl_easy_getinfo", easyGetinfo);
    resolve("curl_easy_strerror", easyStrerror);
    resolve("curl_slist_append", slistAppend);
    resolve("curl_slist_free_all", slistFreeAll);
    return missing;
}

std::unique_ptr<CurlLibrary> CurlLibrary::Load(const QString& name, int majorVersion, QString* error)
{
    auto library = std::make_unique<QLibrary>(name, majorVersion);
    if (!library->load()) {
        *error = library->errorString();
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary(std::move(library)));
    const QString missing = curl->Resolve();
    if (missing.isEmpty())
        return curl;
    *error = QStringLiteral("%1 has no %2").arg(name, missing);
    return nullptr;
}

const CurlLibrary* CurlLibrary::Shared(QString* error)
{
    struct Loaded {
        std::unique_ptr<CurlLibrary> library;
        QStringList reasons;
    };
    static const Loaded loaded = [] {
        Loaded result;
        for (const CurlLibraryName& name : kCurlLibraryNames) {
            QString reason;
            result.library = Load(QString::fromLatin1(name.name), name.majorVersion, &reason);
            if (result.library) {
                result.library->globalInit(CURL_GLOBAL_DEFAULT);
                break;
            }
            result.reasons << reason;
        }
        return result;
    }();
    if (!loaded.library)
        *error = loaded.reasons.join(QStringLiteral("; "));
    return loaded.library.get();
}
