#include "reports/ReportFileNames.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Default File");

} // namespace

QString ReportFileNames::WithoutReservedCharacters(const QString& name)
{
    static const QString reserved = QStringLiteral("*/?<>\\:|\"^");
    QString out;
    for (const QChar c : name) {
        if (!reserved.contains(c))
            out += c;
    }
    return out;
}

QString ReportFileNames::DefaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("Marklow Rudodiruv"));
}

QString ReportFileNames::SaveFolder(const Profile& profile)
{
    const QString stored = profile.GetString(kSection, kKey);
    return stored.trimmed().isEmpty() ? DefaultFolder() : stored;
}

void ReportFileNames::RememberSaveFolder(Profile& profile, const QString& chosenPath)
{
    profile.WriteString(kSection, kKey, QFileInfo(chosenPath).absolutePath());
}
