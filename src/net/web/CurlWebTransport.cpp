#include "net/web/CurlWebTransport.h"

#include "net/web/CurlLibrary.h"
#include "net/web/WebCodes.h"
#include "net/web/WebProtocol.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>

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

CurlWebTransport::~CurlWebTransport()
{
    if (m_handle)
        m_library->easyCleanup(m_handle);
}

bool CurlWebTransport::IsHttpsAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

bool CurlWebTransport::IsBearerToken(const QString& token)
{
    if (token.size() > kMaxTokenLength)
        return false;
    qsizetype end = token.size();
    while (end > 0 && token[end - 1] == QLatin1Char('='))
        --end;
    if (end == 0)
        return false;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = token[i].unicode();
        const bool letterOrDigit = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit && c != u'-' && c != u'.' && c != u'_' && c != u'~' && c != u'+' && c != u'/')
            return false;
    }
    return true;
}

bool CurlWebTransport::SameService(const Settings& settings) const
{
    return settings.address == m_settings.address && settings.caFile == m_settings.caFile
        && settings.connectTimeoutMs == m_settings.connectTimeoutMs && settings.timeoutMs == m_settings.timeoutMs;
}

QJsonObject CurlWebTransport::Post(const QString& op, const QJsonObject& record)
{
    using WebProtocol::ClientReply;
    const std::lock_guard<std::mutex> busy(m_busy);
    if (!IsHttpsAddress(m_settings.address)) {
        return ClientReply(WebCodes::kNotHttps,
            QStringLiteral("The data web address \"%1\" is not an https:// address; the web service is reached "
                           "over HTTPS only, so nothing was sent. Choose an https:// address with Change Data Web "
                           "Address.")
                .arg(m_settings.address));
    }
    if (!m_handle) {
        QString loadError;
        m_library = CurlLibrary::Shared(&loadError);
        if (!m_library) {
            return ClientReply(WebCodes::kNoConnection,
                QStringLiteral("The web client could not start: its library could not be loaded (%1).").arg(loadError));
        }
        m_handle = m_library->easyInit();
        if (!m_handle)
            return ClientReply(WebCodes::kNoConnection, QStringLiteral("The web client could not start."));
    }
    const QString host = QUrl(m_settings.address.trimmed()).host();
    const QByteArray url = m_settings.address.trimmed().toUtf8();
    // libcurl sends a request again by itself when a kept connection ends before any answer,
    // though the service may have acted on it: the key has the service answer the second
    // one with its first answer instead of acting twice.
    const QByteArray body = WebProtocol::Request(op, record, WebProtocol::NewRequestKey());
    const QByteArray caFile = m_settings.caFile.toLocal8Bit();
    const QString token = m_settings.token ? m_settings.token() : QString();
    const QByteArray bearer = "Authorization: Bearer " + token.toUtf8();
    char error[CURL_ERROR_SIZE] = {};
    Reply reply;

    const CurlLibrary* const library = m_library;
    curl_slist* headers = library->slistAppend(nullptr, "Content-Type: application/json");
    headers = library->slistAppend(headers, "Accept: application/json");
    // The body goes out with the headers, without waiting a round trip for "100 Continue".
    headers = library->slistAppend(headers, "Expect:");
    if (!token.isEmpty())
        headers = library->slistAppend(headers, bearer.constData());
    const std::unique_ptr<curl_slist, decltype(library->slistFreeAll)> headerList(headers, library->slistFreeAll);

    // Every option afresh for each request (the handle is new, or was reset after its last
    // request); the connection and the TLS session stay.
    CURL* handle = m_handle;
    library->easySetopt(handle, CURLOPT_URL, url.constData());
    library->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    library->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    library->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    library->easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    library->easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        library->easySetopt(handle, CURLOPT_CAINFO, caFile.constData());
    library->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    library->easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_settings.connectTimeoutMs));
    library->easySetopt(handle, CURLOPT_TIMEOUT_MS, long(m_settings.timeoutMs));
    library->easySetopt(handle, CURLOPT_HTTPHEADER, headers);
    library->easySetopt(handle, CURLOPT_POSTFIELDS, body.constData());
    library->easySetopt(handle, CURLOPT_POSTFIELDSIZE, long(body.size()));
    library->easySetopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    library->easySetopt(handle, CURLOPT_WRITEDATA, &reply);
    library->easySetopt(handle, CURLOPT_ERRORBUFFER, error);
    library->easySetopt(handle, CURLOPT_USERAGENT, "Marklow web client");
    // The body is handed over whole above; curl still takes an upload buffer for every
    // request and frees it when the handle is reset. Its 64 KB default, taken and freed a few
    // thousand times in one upload, makes the C library grow and shrink the heap each time
    // (a page table flush across the program's threads); its smallest size does not.
    library->easySetopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, 16384L);

    const CURLcode result = library->easyPerform(handle);
    long status = 0;
    library->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Nothing of this request may outlive it in the kept handle.
    library->easyReset(handle);
    if (result != CURLE_OK) {
        const QString detail = reply.tooLong ? QStringLiteral("the answer is too long")
            : error[0] ? QString::fromUtf8(error) : QString::fromUtf8(library->easyStrerror(result));
        const std::int32_t code = reply.tooLong ? WebCodes::kNotTheService : CodeOf(result);
        return ClientReply(code, MessageOf(code, host, detail));
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    if (status != 200 || !WebProtocol::IsReply(answer)) {
        return ClientReply(WebCodes::kNotTheService,
            MessageOf(WebCodes::kNotTheService, host, QStringLiteral("HTTP status %1").arg(status)));
    }
    const QString given = answer.value(QStringLiteral("token")).toString();
    if (given.isEmpty())
        return answer;
    // A token goes into a header line of every later request: one with anything beyond the
    // token grammar (a line break above all) would add lines of the sender's choosing, and
    // one without bound would make every request as long.
    if (!IsBearerToken(given)) {
        return ClientReply(WebCodes::kNotTheService,
            MessageOf(WebCodes::kNotTheService, host, QStringLiteral("it sent a bad session token")));
    }
    if (m_settings.keepToken)
        m_settings.keepToken(given);
    return answer;
}
