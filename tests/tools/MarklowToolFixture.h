#pragma once

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

// Runs the developer tool of this build with a home folder of its own, so that its
// profile is a fresh one.
class MarklowToolTest : public ::testing::Test
{
protected:
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    Run Tool(const QStringList& arguments)
    {
        const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString tool = QFileInfo(self).dir().filePath(QStringLiteral("../src/tools/marklow-tool"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), env.dir());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }

    QString SavedClass(const QString& name, bool posted = false)
    {
        auto doc = ClassGenerator::Generate({.students = 5, .categories = 2, .assignments = 3});
        doc->m_info.postedToPortal = posted ? 1 : 0;
        EXPECT_TRUE(doc->DoSave(Path(name)));
        return Path(name);
    }

    TestEnvironment env;
};

