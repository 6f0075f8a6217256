/*
 * Turns the stored profile setting into the class folder path; Path reads the setting at each call
 * and falls back to DefaultPath when it is empty.
 */
#include "document/ClassFolder.h"

#include "platform/Profile.h"
#include "platform/ProgramName.h"

#include <QDir>
#include <QStandardPaths>

QString ClassFolder::Path(const Profile& profile)
{
    const QString stored = profile.Text(ProfileKey::LastClassFolder);
    // A setting of nothing but spaces counts as unset too.
    return stored.trimmed().isEmpty() ? DefaultPath() : QDir::fromNativeSeparators(stored);
}

QString ClassFolder::DefaultPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(ProgramName::kTitle);
}

QString ClassFolder::Made(const Profile& profile)
{
    const QString path = Path(profile);
    QDir().mkdir(path);
    return path;
}
