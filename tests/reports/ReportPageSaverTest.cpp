/*
 * Saves a small finished page through a scripted file prompt and checks the returned name, the
 * disk and the remembered folder. Each answer must be queued before the Save call that consumes
 * it, and the prompt records requests and messages for the assertions afterwards. An empty result
 * stands both for a prompt without a choice and for a failed write; only the failed write is
 * checked for a message.
 */
#include "reports/CGBHTMLFile.h"
#include "reports/ReportFileNames.h"
#include "platform/AppState.h"
#include "reports/ReportPageSaver.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

CGBHTMLFile Page()
{
    CGBHTMLFile page;
    page.BeginPage();
    page.WriteLines(QStringLiteral("Report"));
    page.EndPage();
    return page;
}

} // namespace

TEST(ReportPageSaver, RemembersTheFolderOfTheChosenFile)
{
    TestEnvironment env;
    const QString chosen = QDir(env.dir()).filePath(QStringLiteral("pages/My Quiz.html"));
    // The folder has to exist before Save runs; the failure test below leaves its folder out to
    // make the write fail.
    QDir().mkpath(QDir(env.dir()).filePath(QStringLiteral("pages")));
    env.prompt().QueueFileName(chosen);
    EXPECT_EQ(ReportPageSaver::Save(Page(), QStringLiteral("QuizReport.html"), false, AppState::Global()), QStringLiteral("My Quiz.html"));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(ReportFileNames::SaveFolder(env.profile()), QDir(env.dir()).filePath(QStringLiteral("pages")));
    ASSERT_EQ(env.prompt().FileRequests().size(), 1u);
    EXPECT_TRUE(env.prompt().FileRequests()[0].defaultName.endsWith(QStringLiteral("/QuizReport.html")));

    // The next save starts there.
    env.prompt().QueueFileName(std::nullopt);
    // The folder kept by the first save outlives this unanswered prompt's empty result: the second
    // request proposes pages/Other.html.
    EXPECT_TRUE(ReportPageSaver::Save(Page(), QStringLiteral("Other.html"), false, AppState::Global()).isEmpty());
    EXPECT_EQ(env.prompt().FileRequests()[1].defaultName, QDir(env.dir()).filePath(QStringLiteral("pages/Other.html")));
}

TEST(ReportPageSaver, AFailedWriteIsReportedAndNamesNoFile)
{
    TestEnvironment env;
    // Nothing creates the "missing" folder, so the chosen path cannot be opened for writing.
    const QString chosen = QDir(env.dir()).filePath(QStringLiteral("missing/page.html"));
    env.prompt().QueueFileName(chosen);
    EXPECT_TRUE(ReportPageSaver::Save(Page(), QStringLiteral("page.html"), false, AppState::Global()).isEmpty());
    EXPECT_FALSE(QFile::exists(chosen));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Marklow Rudodiruv"));
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains(QStringLiteral("page.html")));
}
