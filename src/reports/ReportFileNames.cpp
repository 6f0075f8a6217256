/*
 * Cleans names for use in files and keeps the save folder in the profile, where RememberSaveFolder
 * writes the key that SaveFolder reads.
 */
#include "reports/ReportFileNames.h"

#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "platform/ProgramName.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {


} // namespace

QString ReportFileNames::WithoutReservedCharacters(const QString& name)
{
    static const QString reserved = QStringLiteral("*/?<>\\:|\"^");
    QString out;
    for (const QChar c : name) {
        // Characters are dropped, not replaced: "A/B" becomes "AB", and a name made up of reserved
        // ones comes back empty.
        if (!reserved.contains(c))
            out += c;
    }
    return out;
}

QString ReportFileNames::DefaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(ProgramName::kTitle);
}

QString ReportFileNames::SaveFolder(const Profile& profile)
{
    const QString stored = profile.Text(ProfileKey::ReportSaveFolder);
    // A stored text of blanks counts as unset; any other is returned untrimmed.
    return stored.trimmed().isEmpty() ? DefaultFolder() : stored;
}

void ReportFileNames::RememberSaveFolder(Profile& profile, const QString& chosenPath)
{
    profile.Set(ProfileKey::ReportSaveFolder, QFileInfo(chosenPath).absolutePath());
}
