#pragma once

#include "net/secrets/SecretBackend.h"

// Secrets in the desktop keyring through QtKeychain (the Secret Service over D-Bus). Each
// call waits at most `timeoutMs` for the keyring; without a session bus or an application
// object it answers Unavailable at once, so that a machine without a keyring falls back
// without waiting.
class KeyringSecrets : public SecretBackend
{
public:
    explicit KeyringSecrets(QString service, int timeoutMs = 5000);

    std::optional<QString> Read(const QString& name, Result& result) override;
    Result Write(const QString& name, const QString& secret) override;
    Result Remove(const QString& name) override;

    // False when no keyring can answer here: no session bus, or no application object.
    static bool Reachable();

private:
    QString m_service;
    int m_timeoutMs;
};
