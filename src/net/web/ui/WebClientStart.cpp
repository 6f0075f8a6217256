#include "net/web/ui/WebClientStart.h"

#include "net/secrets/PasswordStore.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/WebSession.h"
#include "net/web/ui/WindowWebTransport.h"

WebClientStart::WebClientStart(WebSession& session, const Profile& profile, Prompt* prompt)
    : m_session(session)
    , m_passwords(PasswordStore::ForProfile(profile, prompt))
{
    session.ReadProfile(profile);
    session.passwords = m_passwords.get();
    WindowWebTransport::Install(session);
    BackgroundWebPost::Install([&session] { return session.MakeBackgroundPost(); });
}

WebClientStart::~WebClientStart()
{
    BackgroundWebPost::Install(nullptr);
    BackgroundWebPost::WaitForDone();
    m_session.Reset();
}
