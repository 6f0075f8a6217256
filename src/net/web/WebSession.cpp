#include "net/web/WebSession.h"

#include "net/web/CWebPost.h"
#include "net/web/CurlWebTransport.h"
#include "platform/Profile.h"

#include <QUrl>

QString WebSession::DefaultAddress()
{
    return QStringLiteral("https://web.rudodiruv.example/members/processor.ashx");
}

QString WebSession::LoginPageAddress(const QString& dataAddress)
{
    return QUrl(dataAddress).resolved(QUrl(QStringLiteral("login.aspx"))).toString();
}

QString WebSession::SiteAddress(const QString& dataAddress)
{
    return QUrl(dataAddress).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

void WebSession::ReadProfile(const Profile& profile)
{
    // An address that is not https:// stays as chosen, so that the first request refuses it
    // and says why, rather than going to a host the teacher never chose.
    const QString chosen = profile.Text(ProfileKey::DataWebAddress).trimmed();
    address = chosen.isEmpty() ? DefaultAddress() : chosen;
    caFile = profile.Text(ProfileKey::WebCaFile);
}

std::unique_ptr<CWebPost> WebSession::MakePost()
{
    return MakeTransportPost(true);
}

std::unique_ptr<CWebPost> WebSession::MakeBackgroundPost()
{
    return MakeTransportPost(false);
}

std::unique_ptr<CWebPost> WebSession::MakeTransportPost(bool wrapped)
{
    CurlWebTransport::Settings settings;
    settings.address = address;
    settings.caFile = caFile;
    settings.connectTimeoutMs = connectTimeoutMs;
    settings.timeoutMs = timeoutMs;
    settings.token = Token();
    settings.keepToken = [this](const QString& token) { SetToken(token); };
    std::shared_ptr<WebTransport> transport = std::make_shared<CurlWebTransport>(settings);
    if (wrapped && wrapTransport)
        transport = wrapTransport(std::move(transport));
    return std::make_unique<CWebPost>(std::move(transport));
}

QString WebSession::Token() const
{
    const QMutexLocker lock(&m_tokenMutex);
    return m_token;
}

void WebSession::SetToken(const QString& token)
{
    const QMutexLocker lock(&m_tokenMutex);
    m_token = token;
}

void WebSession::SignIn(std::int64_t now)
{
    signedIn = true;
    lastUsed = now;
}

void WebSession::SignOut()
{
    signedIn = false;
    SetToken({});
}

bool WebSession::SignedInAt(std::int64_t now)
{
    if (!signedIn)
        return false;
    if (now - lastUsed >= kSignInIdleSeconds) {
        SignOut();
        return false;
    }
    lastUsed = now;
    return true;
}

void WebSession::Reset()
{
    SignOut();
    address = DefaultAddress();
    caFile.clear();
    connectTimeoutMs = 15000;
    timeoutMs = 60000;
    lastSignIn = 0;
    lastUsed = 0;
    passwords = nullptr;
    wrapTransport = nullptr;
}

QString WebSession::PasswordName(const QString& webId)
{
    return QStringLiteral("web:") + webId.trimmed().toLower();
}
