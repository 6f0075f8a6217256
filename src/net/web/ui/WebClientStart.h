#pragma once

#include <memory>

class PasswordStore;
class Profile;

// Sets the web client up for the running program and takes it down at the end: the data
// web address and CA file from the profile, the password store (keyring, else an owner-only
// file beside the profile), the requests of commands run off the window's thread, and the
// background web delete of Delete Selected Student.
class WebClientStart
{
public:
    explicit WebClientStart(const Profile& profile);
    ~WebClientStart();
    WebClientStart(const WebClientStart&) = delete;
    WebClientStart& operator=(const WebClientStart&) = delete;

private:
    std::unique_ptr<PasswordStore> m_passwords;
};
