#include "net/secrets/PasswordStore.h"

#include "net/secrets/KeyringSecrets.h"
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "platform/Profile.h"

using Result = SecretBackend::Result;

PasswordStore::PasswordStore(std::unique_ptr<SecretBackend> keyring, std::unique_ptr<SecretBackend> fallback)
    : m_keyring(std::move(keyring))
    , m_fallback(std::move(fallback))
{
}

std::unique_ptr<PasswordStore> PasswordStore::ForProfile(const Profile& profile)
{
    return std::make_unique<PasswordStore>(std::make_unique<KeyringSecrets>(QStringLiteral("Marklow")),
        std::make_unique<OwnerOnlyFileSecrets>(profile.FileName() + QStringLiteral(".secrets")));
}

std::optional<QString> PasswordStore::Read(const QString& name)
{
    Result result = Result::Unavailable;
    if (std::optional<QString> password = m_keyring->Read(name, result))
        return password;
    return m_fallback->Read(name, result);
}

bool PasswordStore::Write(const QString& name, const QString& password)
{
    if (m_keyring->Write(name, password) == Result::Done) {
        m_fallback->Remove(name);
        return true;
    }
    return m_fallback->Write(name, password) == Result::Done;
}

void PasswordStore::Forget(const QString& name)
{
    m_keyring->Remove(name);
    m_fallback->Remove(name);
}
