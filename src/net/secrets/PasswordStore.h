#pragma once

#include "net/secrets/SecretBackend.h"

#include <QString>

#include <memory>
#include <optional>

class OwnerOnlyFileSecrets;
class Profile;
class Prompt;

// Where the program remembers passwords (the teacher's web password, the mail server's):
// the desktop keyring first; when there is none or it does not answer, an owner-only file
// beside the profile. A password is never written into the profile itself. Once the
// keyring holds a password, the file's copy of it is removed, so a copy in the file is the
// latest and is read first: a keyring that answers late (its late writes and removals are
// still made) never brings an older password back. A password forgotten while the keyring
// does not answer stays in the file as an empty one. A read that finds the file's copy asks
// the keyring too, and once the keyring holds what the copy holds (or holds none where the
// copy is empty), the copy goes: no password stays in clear beside the profile longer than
// the keyring takes to answer. The prompt, when there is one, tells the teacher where a
// password went the first time one goes to the file.
class PasswordStore
{
public:
    // `keyring`: the program's (see KeyringSecrets), which outlives the store; null: none.
    PasswordStore(SecretBackend* keyring, std::unique_ptr<OwnerOnlyFileSecrets> fallback, Prompt* prompt = nullptr);
    ~PasswordStore();

    // The program's store: its keyring and the file "<profile file>.secrets".
    static std::unique_ptr<PasswordStore> ForProfile(const Profile& profile, SecretBackend* keyring, Prompt* prompt = nullptr);

    // The password stored last; none when none is stored, or when the keyring keeps it and
    // has not answered in time, which `unanswered`, when given, tells apart.
    std::optional<QString> Read(const QString& name, bool* unanswered = nullptr);
    // False when neither place could keep it.
    bool Write(const QString& name, const QString& password);
    void Forget(const QString& name);

private:
    // Takes the file's copy out once the keyring holds what it holds.
    void DropCopyHeld(const QString& name, const QString& copy);

    SecretBackend* m_keyring;
    std::unique_ptr<OwnerOnlyFileSecrets> m_fallback;
    Prompt* m_prompt;
};
