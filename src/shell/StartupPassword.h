#pragma once

#include <QString>

#include <cstdint>

class Profile;

// Start-up password modes as the profile stores them.
enum PasswordMode : std::int16_t {
    PASSWORD_ASK = 10,        // asked at start-up
    PASSWORD_RESTRICTED = 20, // not asked at start-up; File > Password asks; no summary
    PASSWORD_NONE = 30,
};

// The start-up password and its mode: "scty"/"file" holds the mode, "scty"/"file2" the
// scrambled password. Read once at start-up, written only by File > Password.
class StartupPassword
{
public:
    // Choices of the Password Protection dialog's radio buttons.
    enum Choice { NoChoice = -1, AddProtection = 0, RemoveProtection = 1 };

    void Load(const Profile& profile);
    void Store(Profile& profile) const;

    PasswordMode Mode() const { return m_mode; }
    const QString& Password() const { return m_password; }
    bool AskedAtStartup() const { return m_mode == PASSWORD_ASK; }
    // File > Password asks for the present password first.
    bool AskedBeforeChange() const { return m_mode == PASSWORD_ASK || m_mode == PASSWORD_RESTRICTED; }
    // Exact, case-sensitive comparison.
    bool Matches(const QString& typed) const { return typed == m_password; }

    // Whether the profile keeps the password as typed: it holds Windows-1252 text, and a
    // character of code 2 would end the scrambled text there.
    static bool CanStore(const QString& typed);

    // Takes the answer of the Password Protection dialog; false when it changes nothing.
    bool Apply(const QString& typed, Choice choice);

private:
    PasswordMode m_mode = PASSWORD_NONE;
    QString m_password;
};
