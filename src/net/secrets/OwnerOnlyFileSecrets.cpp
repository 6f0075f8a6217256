#include "net/secrets/OwnerOnlyFileSecrets.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

OwnerOnlyFileSecrets::OwnerOnlyFileSecrets(QString path)
    : m_path(std::move(path))
{
}

QJsonObject OwnerOnlyFileSecrets::Load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

SecretBackend::Result OwnerOnlyFileSecrets::Save(const QJsonObject& secrets) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString error;
    return AtomicFile::Write(m_path, QJsonDocument(secrets).toJson(QJsonDocument::Indented), &error,
               AtomicFile::Access::OwnerOnly)
        ? Result::Done
        : Result::Unavailable;
}

std::optional<QString> OwnerOnlyFileSecrets::Read(const QString& name, Result& result)
{
    const QJsonValue value = Load().value(name);
    result = value.isString() ? Result::Done : Result::NotFound;
    if (result != Result::Done)
        return std::nullopt;
    return value.toString();
}

SecretBackend::Result OwnerOnlyFileSecrets::Write(const QString& name, const QString& secret)
{
    QJsonObject secrets = Load();
    secrets.insert(name, secret);
    return Save(secrets);
}

SecretBackend::Result OwnerOnlyFileSecrets::Remove(const QString& name)
{
    QJsonObject secrets = Load();
    if (!secrets.contains(name))
        return Result::NotFound;
    secrets.remove(name);
    return Save(secrets);
}
