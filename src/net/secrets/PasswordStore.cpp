#include "net/secrets/PasswordStore.h"

#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>

using Result = SecretBackend::Result;

PasswordStore::PasswordStore(SecretBackend* keyring, std::unique_ptr<SecretBackend> fallback, Prompt* prompt)
    : m_keyring(keyring)
    , m_fallback(std::move(fallback))
    , m_prompt(prompt)
{
}

std::unique_ptr<PasswordStore> PasswordStore::ForProfile(const Profile& profile, SecretBackend* keyring, Prompt* prompt)
{
    return std::make_unique<PasswordStore>(keyring,
        std::make_unique<OwnerOnlyFileSecrets>(profile.FileName() + QStringLiteral(".secrets")), prompt);
}

std::optional<QString> PasswordStore::Read(const QString& name)
{
    Result result = Result::Unavailable;
    // The file keeps a password only while the keyring may hold an older one, or none.
    if (std::optional<QString> kept = m_fallback->Read(name, result))
        return kept->isEmpty() ? std::nullopt : kept;
    return m_keyring ? m_keyring->Read(name, result) : std::nullopt;
}

bool PasswordStore::Write(const QString& name, const QString& password)
{
    if (m_keyring && m_keyring->Write(name, password) == Result::Done) {
        m_fallback->Remove(name);
        return true;
    }
    // The file is made by the first password it keeps: that is when the teacher is told.
    const QString file = m_fallback->FilePath();
    const bool first = !file.isEmpty() && !QFileInfo::exists(file);
    if (m_fallback->Write(name, password) != Result::Done)
        return false;
    if (first && m_prompt)
        m_prompt->Inform(ProgramName::kTitle,
            QStringLiteral("No desktop keyring is available, so the password is kept in this file, which only you can read:\n\n%1")
                .arg(QDir::toNativeSeparators(file)));
    return true;
}

void PasswordStore::Forget(const QString& name)
{
    // A keyring that did not answer in time may still hold the password: an empty one in the
    // file stands for it forgotten until a password is stored again.
    if (m_keyring && m_keyring->Remove(name) == Result::Late)
        m_fallback->Write(name, QString());
    else
        m_fallback->Remove(name);
}
