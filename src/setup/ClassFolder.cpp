/*
 * Finds the class folder from the profile's stored text, or falls back to the default one when
 * there is no profile or nothing is stored.
 */
#include "setup/ClassFolder.h"

#include "platform/AppState.h"
#include "platform/Profile.h"

#include <QDir>
#include <QStandardPaths>

QString ClassFolder::DefaultPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("Marklow Rudodiruv"));
}

QString ClassFolder::Path()
{
    const Profile* profile = AppState::Global().profile;
    const QString stored = profile ? profile->Text(ProfileKey::LastClassFolder) : QString();
    // On Windows a stored C:\Classes becomes C:/Classes.
    return stored.isEmpty() ? DefaultPath() : QDir::fromNativeSeparators(stored);
}

QString ClassFolder::Made()
{
    const QString path = Path();
    QDir().mkdir(path);
    return path;
}
