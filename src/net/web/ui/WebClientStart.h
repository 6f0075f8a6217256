#pragma once

#include <memory>

class PasswordStore;
class Profile;
class Prompt;
class SecretBackend;
class WebSession;

// Sets the program's web session up for the run and takes it down at the end: the data
// web address and CA file from the profile, the password store (the program's keyring, else
// an owner-only file beside the profile), the requests of commands run off the window's thread, and the
// background web delete of Delete Selected Student. The session must outlive this.
class WebClientStart
{
public:
    WebClientStart(WebSession& session, const Profile& profile, SecretBackend* keyring, Prompt* prompt);
    ~WebClientStart();
    WebClientStart(const WebClientStart&) = delete;
    WebClientStart& operator=(const WebClientStart&) = delete;

private:
    WebSession& m_session;
    std::unique_ptr<PasswordStore> m_passwords;
};
