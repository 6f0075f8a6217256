/*
 * Loads, stores and judges the mail settings. Three tables tie profile keys to members, and Read
 * and Write loop over the same tables, so a setting added to one is both loaded and saved. The
 * password takes its own path through the password store, and one still found in the profile is
 * moved there on reading. Complete, Security and Check only look at the values in memory and can
 * be called on settings that were never saved.
 */
#include "net/mail/MailSettings.h"

#include "net/secrets/PasswordStore.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kPasswordName = QStringLiteral("mail");

// A key and a pointer to the member it fills, so that one loop serves every setting of the type.
struct TextKey {
    const char* key;
    QString MailSettings::*field;
};
struct IntKey {
    const char* key;
    int MailSettings::*field;
};
struct FlagKey {
    const char* key;
    bool MailSettings::*field;
};

// These names are what existing profiles contain: after renaming one, Read would no longer find
// the stored value and would use the default. The password has no row, which keeps it out of the
// profile.
constexpr TextKey kTexts[] = {
    {"Name", &MailSettings::name},
    {"Address", &MailSettings::address},
    {"Host", &MailSettings::host},
    {"Username", &MailSettings::username},
    {"BoundIP", &MailSettings::boundIp},
    {"MailCA", &MailSettings::caFile},
    {"EncodingFriendly", &MailSettings::encodingFriendly},
    {"EncodingCharset", &MailSettings::encodingCharset},
};
constexpr IntKey kInts[] = {
    {"Port", &MailSettings::port},
    {"Authenticate", &MailSettings::authMethod},
    {"Priority", &MailSettings::priority},
};
constexpr FlagKey kFlags[] = {
    {"SSL", &MailSettings::ssl},
    {"Mime", &MailSettings::mime},
    {"DSN", &MailSettings::dsn},
    {"DSNSuccess", &MailSettings::dsnSuccess},
    {"DSNFailure", &MailSettings::dsnFailure},
    {"DSNDelay", &MailSettings::dsnDelay},
    {"DSNHeaders", &MailSettings::dsnHeaders},
    {"MDN", &MailSettings::mdn},
    {"AutoDial", &MailSettings::autoDial},
};

const QString kLegacyPassword = QStringLiteral("Password");

void Tell(Prompt* prompt, const QString& message)
{
    if (prompt)
        prompt->Inform(ProgramName::kTitle, message, Prompt::Icon::Warning);
}

// Moves a password an earlier version left in the profile into the store. False when the
// store could not keep it: the profile keeps it then, and so does the file on disk.
bool MoveLegacyPassword(Profile& profile, PasswordStore& passwords, const QString& legacy, Prompt* prompt)
{
    // The store is written first and the key removed only after that worked, so a failed write
    // loses nothing. An empty old password skips the store, where it would replace a good one, but
    // its key is still removed.
    if (!legacy.isEmpty() && !passwords.Write(kPasswordName, legacy)) {
        Tell(prompt, QStringLiteral("The mail password could not be moved from the settings into the password store (the "
                            "disk may be full). It stays in the settings for now."));
        return false;
    }
    // Written with the other settings: by the program's writer, or at the end of the tool's verb.
    profile.Remove(kSection, kLegacyPassword);
    return true;
}

} // namespace

MailSettings MailSettings::Read(Profile& profile, PasswordStore& passwords, Prompt* prompt)
{
    MailSettings settings;
    // The member's own default is the fallback, so a profile without "Port" keeps 587.
    for (const TextKey& key : kTexts)
        settings.*key.field = profile.GetString(kSection, QLatin1String(key.key), settings.*key.field);
    for (const IntKey& key : kInts)
        settings.*key.field = profile.GetInt(kSection, QLatin1String(key.key), settings.*key.field);
    // The fallback here is 0, not the member's default: a flag whose default became true would
    // still read as false when its key is missing.
    for (const FlagKey& key : kFlags)
        settings.*key.field = profile.GetInt(kSection, QLatin1String(key.key), 0) != 0;
    if (profile.Contains(kSection, kLegacyPassword)) {
        const QString legacy = profile.GetString(kSection, kLegacyPassword);
        if (!MoveLegacyPassword(profile, passwords, legacy, prompt)) {
            // The old password serves for this session. Returning here skips the store, whose
            // answer would overwrite it.
            settings.password = legacy;
            return settings;
        }
    }
    // passwordUnread lets Write tell a password that is not stored from one that could not be
    // fetched; both look empty here.
    settings.password = passwords.Read(kPasswordName, &settings.passwordUnread).value_or(QString());
    return settings;
}

bool MailSettings::Write(Profile& profile, PasswordStore& passwords) const
{
    for (const TextKey& key : kTexts)
        profile.WriteString(kSection, QLatin1String(key.key), this->*key.field);
    for (const IntKey& key : kInts)
        profile.WriteInt(kSection, QLatin1String(key.key), this->*key.field);
    for (const FlagKey& key : kFlags)
        profile.WriteInt(kSection, QLatin1String(key.key), this->*key.field ? 1 : 0);
    // No member holds this key; it is set to 0 on every write.
    profile.WriteInt(kSection, QStringLiteral("HTML"), 0);
    profile.Remove(kSection, kLegacyPassword);
    if (password.isEmpty()) {
        // A password the keyring has not given back is no password removed.
        if (!passwordUnread)
            passwords.Forget(kPasswordName);
        return true;
    }
    // The result speaks for the password only: the profile values above are already set when this
    // gives false.
    return passwords.Write(kPasswordName, password);
}

// Looser than Check: a missing username or a port out of range does not make the settings
// incomplete.
bool MailSettings::Complete() const
{
    return !address.isEmpty() && !host.isEmpty() && !name.isEmpty();
}

// The port plays no part: port 465 with ssl off still means STARTTLS. With the defaults,
// AUTH_LOGIN without ssl, the result is StartTls; AUTH_NONE relaxes it to Opportunistic.
CQubSMTPConnection::Security MailSettings::Security() const
{
    if (ssl)
        return CQubSMTPConnection::Security::Implicit;
    return authMethod == CQubSMTPConnection::AUTH_NONE ? CQubSMTPConnection::Security::Opportunistic
                                                       : CQubSMTPConnection::Security::StartTls;
}

// Stops at the first refusal, so an empty name together with port 0 reports only "name".
std::optional<MailSettings::Refusal> MailSettings::Check() const
{
    if (name.isEmpty())
        return Refusal{QStringLiteral("name"), QStringLiteral("Please enter your name in the top box")};
    if (address.isEmpty())
        return Refusal{QStringLiteral("address"), QStringLiteral("Please enter a valid email address in the second box")};
    if (host.isEmpty())
        return Refusal{QStringLiteral("host"), QStringLiteral("Please specify a valid SMTP host")};
    // A username matters only when signing in; an empty password is not refused.
    if (authMethod != CQubSMTPConnection::AUTH_NONE && username.isEmpty())
        return Refusal{QStringLiteral("username"), QStringLiteral("Please specify a valid username")};
    if (port < 1 || port > 65535)
        return Refusal{QStringLiteral("port"), QStringLiteral("Please enter an integer between 1 and 65535.")};
    return std::nullopt;
}
