#include "document/ClassFolder.h"

#include "platform/Profile.h"

#include <QDir>
#include <QStandardPaths>

QString ClassFolder::Path(const Profile& profile)
{
    const QString stored = profile.Text(ProfileKey::LastClassFolder);
    return stored.trimmed().isEmpty() ? DefaultPath() : QDir::fromNativeSeparators(stored);
}

QString ClassFolder::DefaultPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("Marklow Rudodiruv"));
}
