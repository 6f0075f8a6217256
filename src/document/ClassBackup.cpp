/*
 * Builds the path of a class's backup copy from the folder in the profile, or the default one, and
 * the class file's name marked with a slot letter. Neither the folder nor the file is created
 * here.
 */
#include "document/ClassBackup.h"

#include "platform/Profile.h"
#include "platform/ProgramName.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ClassBackup::Suffix(int slot)
{
    static const char* const kSuffixes[] = {"_A", "_B", "_C", "_D"};
    if (slot < 0 || slot > 3)
        return {};
    return QString::fromLatin1(kSuffixes[slot]);
}

QString ClassBackup::FileName(const QString& classPath, int slot)
{
    // The last dot alone counts: "Math.v2.mkb" in slot 1 becomes "Math.v2_B.mkb".
    const QString name = QFileInfo(classPath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + Suffix(slot);
    return name.left(dot) + Suffix(slot) + name.mid(dot);
}

QString ClassBackup::DefaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(ProgramName::kTitle + QStringLiteral("/Marklow Backup"));
}

QString ClassBackup::Folder(Profile& profile)
{
    // An unset or emptied location means the default folder, which is then written down.
    const QString stored = profile.Text(ProfileKey::BackupFolder);
    // A location made of blanks counts as emptied too, hence the trim.
    if (stored != ProfileKeys::TextDefault(ProfileKey::BackupFolder) && !stored.trimmed().isEmpty())
        return stored;
    const QString folder = DefaultFolder();
    profile.Set(ProfileKey::BackupFolder, folder);
    return folder;
}

QString ClassBackup::Path(const QString& classPath, int slot, Profile& profile)
{
    return Folder(profile) + QLatin1Char('/') + FileName(classPath, slot);
}
