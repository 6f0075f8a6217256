/*
 * Keeps secrets as string members of one JSON object in a file. Reads load the file without the
 * lock, while the three changing methods hand Change a small function that edits the loaded object
 * and says whether to save it. Change holds the lock across load, edit and save, so a new way of
 * altering the file has to go through it too.
 */
#include "net/secrets/OwnerOnlyFileSecrets.h"

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// How long a write waits for another program's write of the file to end.
constexpr int kLockWaitMs = 10000;

} // namespace

OwnerOnlyFileSecrets::OwnerOnlyFileSecrets(QString path)
    : m_path(std::move(path))
{
}

QJsonObject OwnerOnlyFileSecrets::Load() const
{
    QFile file(m_path);
    // A file that is missing or cannot be opened reads as an empty object, so the first write
    // starts from nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

SecretBackend::Result OwnerOnlyFileSecrets::Save(const QJsonObject& secrets) const
{
    QString error;
    return AtomicFile::Write(m_path, QJsonDocument(secrets).toJson(QJsonDocument::Indented), &error,
               AtomicFile::Access::OwnerOnly)
        ? Result::Done
        : Result::Unavailable;
}

std::optional<QString> OwnerOnlyFileSecrets::Read(const QString& name, Result& result)
{
    const QJsonValue value = Load().value(name);
    // An empty string still counts as Done; PasswordStore uses such an entry to mark a forgotten
    // password.
    result = value.isString() ? Result::Done : Result::NotFound;
    if (result != Result::Done)
        return std::nullopt;
    return value.toString();
}

SecretBackend::Result OwnerOnlyFileSecrets::Write(const QString& name, const QString& secret)
{
    return Change([&](QJsonObject& secrets) {
        secrets.insert(name, secret);
        return true;
    });
}

SecretBackend::Result OwnerOnlyFileSecrets::Remove(const QString& name)
{
    return Change([&](QJsonObject& secrets) {
        if (!secrets.contains(name))
            return false;
        secrets.remove(name);
        return true;
    });
}

SecretBackend::Result OwnerOnlyFileSecrets::RemoveCopy(const QString& name, const QString& secret)
{
    return Change([&](QJsonObject& secrets) {
        // A missing name gives an undefined value, which equals no string, so it also ends as
        // NotFound.
        if (secrets.value(name) != QJsonValue(secret))
            return false;
        secrets.remove(name);
        return true;
    });
}

SecretBackend::Result OwnerOnlyFileSecrets::Change(const std::function<bool(QJsonObject&)>& change) const
{
    // One writer at a time, from the file's read to its replacement: a write of another
    // program in between would be lost.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The folder is made first because the lock file lies in it; the lock lasts until the method
    // returns, after Save.
    const FileLock lock(m_path + QStringLiteral(".saving"), kLockWaitMs);
    if (!lock.Held())
        return Result::Unavailable;
    QJsonObject secrets = Load();
    if (!change(secrets))
        return Result::NotFound;
    return Save(secrets);
}
