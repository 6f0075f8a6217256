#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
class QProcessEnvironment;

// What a program of this build did: exit code, standard output and standard error.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program of this build, named by its path from the build's tests folder (such as
// "../src/tools/marklow-tool"), with `home` as its home and configuration folder, so that
// its profile is a fresh one, and no input. `adjust`, when given, changes the environment
// the program gets.
ProgramRun RunBuiltProgram(const QString& relativePath, const QStringList& arguments, const QString& home,
    const std::function<void(QProcessEnvironment&)>& adjust = {});

// Starts a program of this build as RunBuiltProgram runs it, for a test that acts while it
// runs; the process is started, or failed to start. `output`, when given, is the file its
// standard output goes to.
std::unique_ptr<QProcess> StartBuiltProgram(const QString& relativePath, const QStringList& arguments,
    const QString& home, const std::function<void(QProcessEnvironment&)>& adjust = {}, const QString& output = {});
