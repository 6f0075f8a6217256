#include "shell/StartupPassword.h"

#include "platform/AnsiCodec.h"
#include "platform/Profile.h"
#include "shell/ProfileScramble.h"

namespace {

const QString kSection = QStringLiteral("scty");
const QString kModeKey = QStringLiteral("file");
const QString kPasswordKey = QStringLiteral("file2");

} // namespace

void StartupPassword::Load(const Profile& profile)
{
    m_mode = PasswordMode(std::int16_t(profile.GetInt(kSection, kModeKey, PASSWORD_NONE)));
    m_password = UnscrambleText(profile.GetString(kSection, kPasswordKey));
}

void StartupPassword::Store(Profile& profile) const
{
    profile.WriteInt(kSection, kModeKey, m_mode);
    profile.WriteString(kSection, kPasswordKey, ScrambleText(m_password));
}

bool StartupPassword::CanStore(const QString& typed)
{
    return AnsiCodec::CanEncode(typed) && !typed.contains(QChar(2));
}

bool StartupPassword::Apply(const QString& typed, Choice choice)
{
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
