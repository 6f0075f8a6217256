#pragma once

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "support/BuiltProgram.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Runs the developer tool of this build with a home folder of its own, so that its
// profile is a fresh one.
class MarklowToolTest : public ::testing::Test
{
protected:
    using Run = ProgramRun;

    Run Tool(const QStringList& arguments)
    {
        return RunBuiltProgram(QStringLiteral("../src/tools/marklow-tool"), arguments, env.dir());
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }

    // Writes a file of the test's folder (an operations list) and returns its path.
    QString WriteTestFile(const QString& name, const QByteArray& text)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return Path(name);
    }

    QString SavedClass(const QString& name, bool posted = false)
    {
        auto doc = ClassGenerator::Generate({.students = 5, .categories = 2, .assignments = 3});
        doc->m_info.postedToPortal = posted ? 1 : 0;
        EXPECT_TRUE(doc->DoSave(Path(name)));
        return Path(name);
    }

    TestEnvironment env;
};

