#include "ScriptedDialogs.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "shell/HelpWindow.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

QString PageName(const HelpWindow& window)
{
    return window.Browser()->source().fileName();
}

void Click(HelpWindow& window, const char* button)
{
    QPushButton* pushed = window.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(pushed, nullptr) << button;
    ASSERT_TRUE(pushed->isEnabled()) << button;
    pushed->click();
}

} // namespace

// F1 shows the guide in the program's own window, with no web browser needed: its pages are
// listed and followed, Back and Forward retrace them, a word is found in the page shown, and
// the page goes to the browser on request.
TEST(HelpWindow, HelpTopicsShowsTheGuideInsideTheProgram)
{
    TestEnvironment env;
    RecordingUrlOpener browser;
    browser.succeeds = false; // a machine without a web browser
    ScriptedDialogs dialogs;
    CGApp app{CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &browser}};
    app.SetSplashEnabled(false);
    env.profile().Set(ProfileKey::DontShowWelcome, 1);
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_FALSE(CGApp::HelpFile().isEmpty());

    ASSERT_TRUE(app.MainFrame()->Router().Run(ID_HELP_TOPICS));
    auto* window = app.MainFrame()->findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_EQ(PageName(*window), QStringLiteral("index.html"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Keys used everywhere")));

    auto* contents = window->findChild<QListWidget*>(QStringLiteral("Contents"));
    ASSERT_NE(contents, nullptr);
    ASSERT_GE(contents->count(), 9);
    EXPECT_EQ(contents->item(0)->text(), QStringLiteral("Contents"));
    QListWidgetItem* grading = contents->findItems(QStringLiteral("Grading"), Qt::MatchExactly).value(0);
    ASSERT_NE(grading, nullptr);
    Q_EMIT contents->itemClicked(grading);
    EXPECT_EQ(PageName(*window), QStringLiteral("grading.html"));
    EXPECT_EQ(contents->currentItem(), grading);

    // A link of the page leads on; Back and Forward retrace the pages.
    window->Browser()->setSource(window->Browser()->source().resolved(QUrl(QStringLiteral("reports.html"))));
    EXPECT_EQ(PageName(*window), QStringLiteral("reports.html"));
    Click(*window, "Back");
    EXPECT_EQ(PageName(*window), QStringLiteral("grading.html"));
    Click(*window, "Back");
    EXPECT_EQ(PageName(*window), QStringLiteral("index.html"));
    Click(*window, "Forward");
    EXPECT_EQ(PageName(*window), QStringLiteral("grading.html"));

    // Find goes from one place of the word to the next, round to the first again.
    EXPECT_TRUE(window->FindInPage(QStringLiteral("factor")));
    const int first = window->Browser()->textCursor().selectionStart();
    EXPECT_EQ(window->Browser()->textCursor().selectedText().toLower(), QStringLiteral("factor"));
    EXPECT_TRUE(window->FindInPage(QStringLiteral("factor")));
    EXPECT_GT(window->Browser()->textCursor().selectionStart(), first);
    int wraps = 0;
    for (int i = 0; i < 50 && window->Browser()->textCursor().selectionStart() != first; ++i, ++wraps)
        window->FindInPage(QStringLiteral("factor"));
    EXPECT_EQ(window->Browser()->textCursor().selectionStart(), first);
    EXPECT_LT(wraps, 50);
    EXPECT_FALSE(window->FindInPage(QStringLiteral("no such words here")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Found"))->text(), QStringLiteral("Not found"));

    // Without a browser the teacher is told where the page is.
    Click(*window, "OpenInBrowser");
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].endsWith(QStringLiteral("/grading.html")));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains(browser.opened[0]));

    // F1 again brings the same window forward.
    ASSERT_TRUE(app.MainFrame()->Router().Run(ID_HELP_TOPICS));
    EXPECT_EQ(app.MainFrame()->findChildren<HelpWindow*>().size(), 1);
}

// The viewer draws no spacing from the style sheet: each page's navigation bar shows its
// links apart from one another, not run together.
TEST(HelpWindow, TheNavigationBarShowsItsLinksApart)
{
    const QDir guide(QStringLiteral(MARKLOW_GUIDE_DIR));
    const QStringList pages = guide.entryList({QStringLiteral("*.html")});
    ASSERT_FALSE(pages.isEmpty());
    HelpWindow window(guide.filePath(QStringLiteral("index.html")));
    auto* contents = window.findChild<QListWidget*>(QStringLiteral("Contents"));
    ASSERT_NE(contents, nullptr);
    ASSERT_GE(contents->count(), 2);
    for (const QString& page : pages) {
        window.Browser()->setSource(QUrl::fromLocalFile(guide.filePath(page)));
        const QString bar = window.Browser()->toPlainText().section(QLatin1Char('\n'), 0, 0);
        for (int row = 1; row < contents->count(); ++row) {
            const QString before = contents->item(row - 1)->text();
            const QString after = contents->item(row)->text();
            const qsizetype end = bar.indexOf(before) + before.size();
            const qsizetype next = bar.indexOf(after, end);
            ASSERT_GE(next, end) << page.toStdString() << ": " << after.toStdString();
            EXPECT_TRUE(bar.mid(end, next - end).contains(QLatin1Char(' ')))
                << page.toStdString() << ": " << bar.toStdString();
        }
    }
}
