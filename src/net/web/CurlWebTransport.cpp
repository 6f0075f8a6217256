#include "net/web/CurlWebTransport.h"

#include "net/web/WebCodes.h"
#include "net/web/WebProtocol.h"

#include <QJsonDocument>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

constexpr qsizetype kMaxReply = 4 * 1024 * 1024;

struct Reply {
    QByteArray body;
    bool tooLong = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto* reply = static_cast<Reply*>(user);
    const size_t bytes = size * count;
    if (reply->body.size() + qsizetype(bytes) > kMaxReply) {
        reply->tooLong = true;
        return 0;
    }
    reply->body.append(data, qsizetype(bytes));
    return bytes;
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The client's code for a transfer that failed.
std::int32_t CodeOf(CURLcode result)
{
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return WebCodes::kNotHttps;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return WebCodes::kCertificateRefused;
    case CURLE_OPERATION_TIMEDOUT:
        return WebCodes::kTimedOut;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return WebCodes::kConnectionDropped;
    case CURLE_WRITE_ERROR:
        return WebCodes::kNotTheService;
    default:
        return WebCodes::kNoConnection;
    }
}

QString MessageOf(std::int32_t code, const QString& host, const QString& detail)
{
    switch (code) {
    case WebCodes::kCertificateRefused:
        return QStringLiteral("The web service at %1 could not prove that it is the service: its certificate "
                              "was not trusted (%2). Nothing was sent.").arg(host, detail);
    case WebCodes::kTimedOut:
        return QStringLiteral("The web service at %1 did not answer in time.").arg(host);
    case WebCodes::kConnectionDropped:
        return QStringLiteral("The connection to the web service at %1 ended before it answered (%2).")
            .arg(host, detail);
    case WebCodes::kNotTheService:
        return QStringLiteral("The answer from %1 is not one of the web service (%2). Check the data web address.")
            .arg(host, detail);
    default:
        return QStringLiteral("Unable to connect to the web service at %1 (%2).").arg(host, detail);
    }
}

} // namespace

CurlWebTransport::CurlWebTransport(Settings settings)
    : m_settings(std::move(settings))
{
}

bool CurlWebTransport::IsHttpsAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

QJsonObject CurlWebTransport::Post(const QString& op, const QJsonObject& record)
{
    using WebProtocol::ClientReply;
    if (!IsHttpsAddress(m_settings.address)) {
        return ClientReply(WebCodes::kNotHttps,
            QStringLiteral("The data web address \"%1\" is not an https:// address; nothing was sent.")
                .arg(m_settings.address));
    }
    GlobalInit();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return ClientReply(WebCodes::kNoConnection, QStringLiteral("The web client could not start."));
    const QString host = QUrl(m_settings.address.trimmed()).host();
    const QByteArray url = m_settings.address.trimmed().toUtf8();
    const QByteArray body = WebProtocol::Request(op, record);
    const QByteArray caFile = m_settings.caFile.toLocal8Bit();
    const QByteArray bearer = "Authorization: Bearer " + m_settings.token.toUtf8();
    char error[CURL_ERROR_SIZE] = {};
    Reply reply;

    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: application/json");
    if (!m_settings.token.isEmpty())
        headers = curl_slist_append(headers, bearer.constData());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_settings.connectTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(m_settings.timeoutMs));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Marklow web client");

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        const QString detail = reply.tooLong ? QStringLiteral("the answer is too long")
            : error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(result));
        const std::int32_t code = reply.tooLong ? WebCodes::kNotTheService : CodeOf(result);
        return ClientReply(code, MessageOf(code, host, detail));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    if (status != 200 || !WebProtocol::IsReply(answer)) {
        return ClientReply(WebCodes::kNotTheService,
            MessageOf(WebCodes::kNotTheService, host, QStringLiteral("HTTP status %1").arg(status)));
    }
    const QString token = answer.value(QStringLiteral("token")).toString();
    if (!token.isEmpty() && m_settings.keepToken)
        m_settings.keepToken(token);
    return answer;
}
