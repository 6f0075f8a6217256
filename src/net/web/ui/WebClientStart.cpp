#include "net/web/ui/WebClientStart.h"

#include "net/secrets/PasswordStore.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/WebSession.h"
#include "net/web/ui/WindowWebTransport.h"

WebClientStart::WebClientStart(const Profile& profile)
    : m_passwords(PasswordStore::ForProfile(profile))
{
    WebSession& session = WebSession::Global();
    session.ReadProfile(profile);
    session.passwords = m_passwords.get();
    WindowWebTransport::Install();
    BackgroundWebPost::Install([] { return WebSession::Global().MakeBackgroundPost(); });
}

WebClientStart::~WebClientStart()
{
    BackgroundWebPost::Install(nullptr);
    BackgroundWebPost::WaitForDone();
    WebSession::Global().Reset();
}
