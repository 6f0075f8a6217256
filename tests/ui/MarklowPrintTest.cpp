#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "support/BuiltProgram.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Runs marklow-print of this build with a home folder of its own.
class MarklowPrintTest : public ::testing::Test
{
protected:
    using Run = ProgramRun;

    Run Print(const QStringList& arguments)
    {
        return RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"), arguments, env.dir());
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }

    QString SavedClass(int students)
    {
        auto doc = ClassGenerator::Generate({.students = students, .categories = 2, .assignments = 3});
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("class.mkb"))));
        return Path(QStringLiteral("class.mkb"));
    }

    TestEnvironment env;
};

} // namespace

TEST_F(MarklowPrintTest, PrintsTheAssignmentReportAndAPageOfIt)
{
    const QString in = SavedClass(200);
    const QString whole = Path(QStringLiteral("whole.pdf"));
    const QStringList common = {QStringLiteral("--paper"), QStringLiteral("letter"), QStringLiteral("--today"),
        QStringLiteral("2024-03-05"), QStringLiteral("--rank")};
    const Run run = Print(QStringList{QStringLiteral("assignment"), in, whole} + common);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const int pages = PdfPageCount(whole);
    ASSERT_GT(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(PdfPageText(whole, page).contains(QStringLiteral("March 05, 2024"))) << page;

    const QString second = Path(QStringLiteral("second.pdf"));
    ASSERT_EQ(Print(QStringList{QStringLiteral("assignment"), in, second, QStringLiteral("--pages"), QStringLiteral("2-2")} + common).exitCode, 0);
    EXPECT_EQ(PdfPageCount(second), 1);
    EXPECT_EQ(PdfPageText(second, 1), PdfPageText(whole, 2));
}

TEST_F(MarklowPrintTest, PrintsTheStudentSheetTheStatisticsAndTheGrids)
{
    const QString in = SavedClass(12);
    for (const char* kind : {"student-info", "statistics", "grade-summary", "category"}) {
        const QString out = Path(QString::fromLatin1(kind) + QStringLiteral(".pdf"));
        const Run run = Print({QString::fromLatin1(kind), in, out});
        ASSERT_EQ(run.exitCode, 0) << kind << run.err.constData();
        EXPECT_GE(PdfPageCount(out), 1) << kind;
    }
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("statistics.pdf")), 1).contains(QStringLiteral("Std Deviation:")));
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("student-info.pdf")), 1).contains(QStringLiteral("Telephone Number:")));
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("category.pdf")), 1).contains(QStringLiteral("Maximum Score:")));
    EXPECT_EQ(Print({QStringLiteral("category"), in, Path(QStringLiteral("none.pdf")), QStringLiteral("--category"), QStringLiteral("7")}).exitCode, 2);
}

TEST_F(MarklowPrintTest, StopsAtTheTeachersMessageAndRefusesBadOptions)
{
    const QString in = SavedClass(5);
    const QString out = Path(QStringLiteral("none.pdf"));
    const Run stopped = Print({QStringLiteral("assignment"), in, out, QStringLiteral("--column"), QStringLiteral("9")});
    EXPECT_EQ(stopped.exitCode, 3);
    EXPECT_TRUE(stopped.err.contains("Please select an assignment")) << stopped.err.constData();
    EXPECT_FALSE(QFile::exists(out));
    for (const QStringList& bad : {QStringList{QStringLiteral("nosuchreport"), in, out},
             QStringList{QStringLiteral("assignment"), in, out, QStringLiteral("--pages"), QStringLiteral("3-1")},
             QStringList{QStringLiteral("assignment"), in, out, QStringLiteral("--paper"), QStringLiteral("legal")}}) {
        const Run run = Print(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith("marklow-print: usage: marklow-print KIND")) << run.err.constData();
    }
}
