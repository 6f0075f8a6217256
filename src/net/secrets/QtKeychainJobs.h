#pragma once

#include "net/secrets/KeyringJobs.h"

// The desktop keyring through QtKeychain (the Secret Service over D-Bus), under one service
// name. Without a session bus or an application object no keyring is reachable. QtKeychain
// runs its jobs one after the other from the thread of the first one, so a program asks
// through one KeyringSecrets, whose thread that is.
class QtKeychainJobs : public KeyringJobs
{
public:
    explicit QtKeychainJobs(QString service);

    bool Reachable() const override;
    void Start(const Request& request, const Answered& answered) override;

private:
    QString m_service;
};
