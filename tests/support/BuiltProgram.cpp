/*
 * Launches other programs of the same build as child processes whose home and configuration point
 * into a folder the caller gives. RunBuiltProgram starts its program through StartBuiltProgram,
 * waits and collects the result, while a direct caller of StartBuiltProgram owns the live process.
 */
#include "support/BuiltProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

std::unique_ptr<QProcess> StartBuiltProgram(const QString& relativePath, const QStringList& arguments,
    const QString& home, const std::function<void(QProcessEnvironment&)>& adjust, const QString& output)
{
    // The link leads to the running test binary, so relativePath is resolved from its folder,
    // whatever the working directory.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString program = QFileInfo(self).dir().filePath(relativePath);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    // Runs after the defaults are set, so it can override even HOME.
    if (adjust)
        adjust(environment);
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    if (!output.isEmpty())
        process->setStandardOutputFile(output);
    process->start(program, arguments);
    return process;
}

ProgramRun RunBuiltProgram(const QString& relativePath, const QStringList& arguments, const QString& home,
    const std::function<void(QProcessEnvironment&)>& adjust)
{
    const std::unique_ptr<QProcess> process = StartBuiltProgram(relativePath, arguments, home, adjust);
    // A failed start or a run over 60 seconds gives exit code -1 and empty output; destroying the
    // QProcess then kills what still runs.
    if (!process->waitForFinished(60000))
        return {};
    return {process->exitCode(), process->readAllStandardOutput(), process->readAllStandardError()};
}
