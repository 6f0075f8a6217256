/*
 * Holds the sign-in state and hands out posts to the service. MakePost reuses one connection while
 * its settings stay the same; MakeBackgroundPost builds a separate one around a copy of the token.
 * Only the token is guarded by the mutex, so the other members belong to the thread that owns the
 * session. Times come from the caller, in seconds.
 */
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
    webId = profile.Text(ProfileKey::WebId);
}

namespace {

// The client's settings for the session's address, CA file, limits and token.
CurlWebTransport::Settings TransportSettings(WebSession& session)
{
    CurlWebTransport::Settings settings;
    settings.address = session.address;
    settings.caFile = session.caFile;
    settings.connectTimeoutMs = session.connectTimeoutMs;
    settings.timeoutMs = session.timeoutMs;
    // Both callbacks refer to the session, which must outlive the transport. The token is read at
    // the call, so a kept connection picks up the one a later sign-in sets.
    settings.token = [&session] { return session.Token(); };
    settings.keepToken = [&session](const QString& token) { session.SetToken(token); };
    return settings;
}

} // namespace

std::unique_ptr<CWebPost> WebSession::MakePost()
{
    CurlWebTransport::Settings settings = TransportSettings(*this);
    // A post made earlier shares ownership of its transport, so replacing the connection does not
    // pull it away.
    if (!m_connection || !m_connection->SameService(settings))
        m_connection = std::make_shared<CurlWebTransport>(std::move(settings));
    std::shared_ptr<WebTransport> transport = m_connection;
    // The wrapper goes around this post's transport only; the kept connection stays unwrapped, so
    // SameService can still be asked of it.
    if (wrapTransport)
        transport = wrapTransport(std::move(transport));
    return std::make_unique<CWebPost>(std::move(transport));
}

std::unique_ptr<CWebPost> WebSession::MakeBackgroundPost()
{
    // The token as it is now: the worker's requests never wait on the session.
    CurlWebTransport::Settings settings = TransportSettings(*this);
    // Only the reading of the token is replaced. A token that comes back is still stored in the
    // session, from the worker thread, so the session must outlive the worker's requests.
    settings.token = [token = Token()] { return token; };
    return std::make_unique<CWebPost>(std::make_shared<CurlWebTransport>(std::move(settings)));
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
    // Sets no token; that arrives separately through SetToken.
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
    // With lastUsed at 1000, a call at 1599 holds and moves lastUsed to 1599, while a call at 1600
    // reaches the 600 seconds and signs out.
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
    webId.clear();
    // These two limits repeat the initial values in the class and must change together with them.
    connectTimeoutMs = 15000;
    timeoutMs = 60000;
    lastSignIn = 0;
    lastUsed = 0;
    passwords = nullptr;
    wrapTransport = nullptr;
    backgroundPosts = nullptr;
    m_connection.reset();
}

QString WebSession::PasswordName(const QString& webId)
{
    // Trimming and lower case let " TeacherA " and "teachera" find the same remembered password.
    return QStringLiteral("web:") + webId.trimmed().toLower();
}
