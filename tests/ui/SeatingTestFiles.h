#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// Where the seating tests leave their pictures and prints, and the text of a printed PDF.
namespace SeatingTestFiles {

// MARKLOW_SCREENSHOT_DIR, or a folder in the temporary directory.
inline QString ShotPath(const QString& name)
{
    QString dir = qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("marklow-seating-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

inline QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace SeatingTestFiles
