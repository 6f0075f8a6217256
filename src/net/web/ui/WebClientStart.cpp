/*
 * Wires the web session up in the constructor and undoes it in the destructor, in an order that
 * lets background posts finish first.
 */
#include "net/web/ui/WebClientStart.h"

#include "net/secrets/PasswordStore.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/WebSession.h"
#include "net/web/ui/WindowWebTransport.h"

WebClientStart::WebClientStart(WebSession& session, const Profile& profile, SecretBackend* keyring, Prompt* prompt)
    : m_session(session)
    , m_passwords(PasswordStore::ForProfile(profile, keyring, prompt))
{
    session.ReadProfile(profile);
    // The session gets a plain pointer; m_passwords keeps ownership and outlives the destructor's
    // body.
    session.passwords = m_passwords.get();
    WindowWebTransport::Install(session);
    session.backgroundPosts = [&session] { return session.MakeBackgroundPost(); };
}

WebClientStart::~WebClientStart()
{
    // No new post can be made through the session once this is cleared, so the wait below covers
    // those already started.
    m_session.backgroundPosts = nullptr;
    BackgroundWebPost::WaitForDone();
    m_session.Reset();
}
