#pragma once

#include "net/secrets/SecretBackend.h"

#include <QString>

#include <functional>

// What the desktop keyring is asked, on the thread KeyringSecrets keeps for it: reading,
// writing or removing the secret of one name. QtKeychainJobs asks the keyring of the
// desktop; a test asks one of its own that answers when it chooses.
class KeyringJobs
{
public:
    enum class Ask { Read, Write, Remove };
    struct Request {
        Ask ask = Ask::Read;
        QString name;
        QString secret; // what a write keeps
    };
    struct Answer {
        SecretBackend::Result result = SecretBackend::Result::Unavailable;
        QString secret; // what a read found
    };
    using Answered = std::function<void(const Answer&)>;

    virtual ~KeyringJobs() = default;

    // False when no keyring can answer here; asked on the caller's thread.
    virtual bool Reachable() const = 0;
    // Starts the request on the keyring's thread; `answered` is called once, on that thread,
    // when the keyring answers.
    virtual void Start(const Request& request, const Answered& answered) = 0;
};
