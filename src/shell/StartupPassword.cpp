/*
 * Holds the start-up password in memory between the profile and the dialog. Load unscrambles it
 * and Store scrambles it again. Apply changes the members alone, so Store must follow for a change
 * to last.
 */
#include "shell/StartupPassword.h"

#include "platform/AnsiCodec.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"

void StartupPassword::Load(const Profile& profile)
{
    m_mode = PasswordMode(std::int16_t(profile.Int(ProfileKey::PasswordMode)));
    m_password = UnscrambleText(profile.Text(ProfileKey::Password));
}

void StartupPassword::Store(Profile& profile) const
{
    profile.Set(ProfileKey::PasswordMode, int(m_mode));
    profile.Set(ProfileKey::Password, ScrambleText(m_password));
}

bool StartupPassword::CanStore(const QString& typed)
{
    return AnsiCodec::CanEncode(typed) && !typed.contains(QChar(2));
}

bool StartupPassword::Apply(const QString& typed, Choice choice)
{
    // Typed text counts before the choice: without AddProtection it is still kept, with mode
    // PASSWORD_NONE.
    if (!typed.isEmpty()) {
        m_password = typed;
        m_mode = choice == AddProtection ? PASSWORD_ASK : PASSWORD_NONE;
        return true;
    }
    if (choice != RemoveProtection)
        return false;
    m_password.clear();
    m_mode = PASSWORD_NONE;
    return true;
}
