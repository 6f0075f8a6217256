#pragma once

#include "net/secrets/SecretBackend.h"

#include <QString>

#include <memory>
#include <optional>

class Profile;
class Prompt;

// Where the program remembers passwords (the teacher's web password, the mail server's):
// the desktop keyring first; when there is none or it does not answer, an owner-only file
// beside the profile. A password is never written into the profile itself. Once the
// keyring holds a password, the file's copy of it is removed, so a copy in the file is the
// latest and is read first: a keyring that answers late (its late writes and removals are
// still made) never brings an older password back. A password forgotten while the keyring
// does not answer stays in the file as an empty one. The prompt, when there is one, tells
// the teacher where a password went the first time one goes to the file.
class PasswordStore
{
public:
    // `keyring`: the program's (see KeyringSecrets), which outlives the store; null: none.
    PasswordStore(SecretBackend* keyring, std::unique_ptr<SecretBackend> fallback, Prompt* prompt = nullptr);

    // The program's store: its keyring and the file "<profile file>.secrets".
    static std::unique_ptr<PasswordStore> ForProfile(const Profile& profile, SecretBackend* keyring, Prompt* prompt = nullptr);

    std::optional<QString> Read(const QString& name);
    // False when neither place could keep it.
    bool Write(const QString& name, const QString& password);
    void Forget(const QString& name);

private:
    SecretBackend* m_keyring;
    std::unique_ptr<SecretBackend> m_fallback;
    Prompt* m_prompt;
};
