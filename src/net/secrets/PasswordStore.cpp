#include "net/secrets/PasswordStore.h"

#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileInfo>

using Result = SecretBackend::Result;

PasswordStore::PasswordStore(SecretBackend* keyring, std::unique_ptr<OwnerOnlyFileSecrets> fallback, Prompt* prompt)
    : m_keyring(keyring)
    , m_fallback(std::move(fallback))
    , m_prompt(prompt)
{
}

PasswordStore::~PasswordStore() = default;

std::unique_ptr<PasswordStore> PasswordStore::ForProfile(const Profile& profile, SecretBackend* keyring, Prompt* prompt)
{
    return std::make_unique<PasswordStore>(keyring,
        std::make_unique<OwnerOnlyFileSecrets>(profile.FileName() + QStringLiteral(".secrets")), prompt);
}

std::optional<QString> PasswordStore::Read(const QString& name, bool* unanswered)
{
    if (unanswered)
        *unanswered = false;
    Result result = Result::Unavailable;
    // The file keeps a password only while the keyring may hold an older one, or none.
    if (std::optional<QString> kept = m_fallback->Read(name, result)) {
        DropCopyHeld(name, *kept);
        return kept->isEmpty() ? std::nullopt : kept;
    }
    if (!m_keyring)
        return std::nullopt;
    std::optional<QString> read = m_keyring->Read(name, result);
    if (unanswered)
        *unanswered = result == Result::Late;
    return read;
}

void PasswordStore::DropCopyHeld(const QString& name, const QString& copy)
{
    if (!m_keyring)
        return;
    // A keyring that answers has made every change this program asked of it before.
    Result result = Result::Unavailable;
    const std::optional<QString> held = m_keyring->Read(name, result);
    const bool same = copy.isEmpty() ? result == Result::NotFound : result == Result::Done && held == copy;
    if (same)
        m_fallback->RemoveCopy(name, copy);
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
