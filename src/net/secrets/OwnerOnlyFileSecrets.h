#pragma once

#include "net/secrets/SecretBackend.h"

#include <QJsonObject>

#include <functional>

// Secrets in a JSON file that only its owner may read or write (mode 0600), for a desktop
// without a keyring. The file is written whole and atomically, never wider than 0600, by one
// program at a time (the lock file "<file>.saving" beside it, as the profile has).
class OwnerOnlyFileSecrets : public SecretBackend
{
public:
    explicit OwnerOnlyFileSecrets(QString path);

    std::optional<QString> Read(const QString& name, Result& result) override;
    Result Write(const QString& name, const QString& secret) override;
    Result Remove(const QString& name) override;
    // Removes the secret kept under the name only while it is `secret`: one another program
    // stored meanwhile stays.
    Result RemoveCopy(const QString& name, const QString& secret);
    QString FilePath() const override { return m_path; }

private:
    QJsonObject Load() const;
    Result Save(const QJsonObject& secrets) const;
    // Under the lock: reads the file, changes what was read (false: the name is not there)
    // and writes it back.
    Result Change(const std::function<bool(QJsonObject&)>& change) const;

    QString m_path;
};
