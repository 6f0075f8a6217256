#include "resources/CommandTable.h"
#include "shell/CGApp.h"
#include "shell/DisplayCheck.h"
#include "support/BuiltProgram.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

// Runs the program of this build with a home folder of its own and no window system.
ProgramRun StartWithout(const TestEnvironment& env, const QString& display)
{
    return RunBuiltProgram(QStringLiteral("../src/app/marklow"), {}, env.dir(),
        [&display](QProcessEnvironment& environment) {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
            if (!display.isEmpty())
                environment.insert(QStringLiteral("DISPLAY"), display);
        });
}

// An X display number that no server of this machine answers.
QString UnusedDisplay()
{
    for (int n = 97; n < 200; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QStringLiteral(":199");
}

} // namespace

TEST(ProgramStart, WithoutADisplaySaysHowToRunAndExitsWithOne)
{
    TestEnvironment env;
    for (const QString& display : {QString(), UnusedDisplay()}) {
        const ProgramRun run = StartWithout(env, display);
        EXPECT_EQ(run.exitCode, 1) << display.toStdString() << run.err.constData();
        EXPECT_TRUE(run.err.contains(DisplayCheck::kNoDisplay.toUtf8())) << run.err.constData();
        EXPECT_FALSE(run.err.contains("Reinstalling")) << run.err.constData();
    }
}

TEST(ProgramStart, ADisplayIsNamedByTheEnvironmentOrThePlatformArgument)
{
    const auto only = [](const char* set) {
        return [set](const char* name) { return QString::fromLatin1(qstrcmp(name, set) == 0 ? "x" : ""); };
    };
    EXPECT_FALSE(DisplayCheck::DisplayNamed({}, only("HOME")));
    EXPECT_TRUE(DisplayCheck::DisplayNamed({}, only("DISPLAY")));
    EXPECT_TRUE(DisplayCheck::DisplayNamed({}, only("WAYLAND_DISPLAY")));
    EXPECT_TRUE(DisplayCheck::DisplayNamed({}, only("QT_QPA_PLATFORM")));
    EXPECT_TRUE(DisplayCheck::DisplayNamed({QStringLiteral("-platform"), QStringLiteral("offscreen")}, only("HOME")));
}

TEST(ProgramStart, TheUsersGuideIsFoundNextToTheProgramAndItsLinksLeadToItsPages)
{
    // The build copies the guide next to the program; the installed program finds it in
    // its share folder the same way.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString program = QFileInfo(self).dir().filePath(QStringLiteral("../src/app"));
    const QString index = CGApp::HelpFileIn(CGApp::HelpFolders(program));
    ASSERT_FALSE(index.isEmpty());
    EXPECT_TRUE(CGApp::HelpFileIn({QStringLiteral("/nonexistent")}).isEmpty());

    const QDir guide = QFileInfo(index).dir();
    const QStringList pages = guide.entryList({QStringLiteral("*.html")});
    EXPECT_GE(pages.size(), 9);
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const QString& page : pages) {
        QFile file(guide.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>"))) << page.toStdString();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            EXPECT_TRUE(guide.exists(target)) << page.toStdString() << " links to " << target.toStdString();
        }
    }
}

namespace {

// A menu path as the guide writes it, "File > Export > Daily Attendance": the menu texts
// without their mnemonic, accelerator and trailing "...".
QString GuideText(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed();
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

// Every menu path of the menu bars and every path leading to an item.
QSet<QString> MenuPaths()
{
    QSet<QString> paths;
    for (const CommandRow& row : CommandTable::Rows()) {
        if (row.id == 0 || (row.menu != MENU_FRAME && row.menu != MENU_CLASS))
            continue;
        QStringList parts = QString::fromUtf8(row.path).split(QStringLiteral(" > "), Qt::SkipEmptyParts);
        parts << QString::fromUtf8(row.text);
        QStringList prefix;
        for (const QString& part : parts) {
            prefix << GuideText(part);
            paths.insert(prefix.join(QStringLiteral(" > ")));
        }
    }
    return paths;
}

} // namespace

// Each "Menu > Item" the guide names is a menu and item of the program, and no page says a
// feature is still being built.
TEST(ProgramStart, TheUsersGuideNamesTheProgramsMenus)
{
    const QDir guide(QStringLiteral(MARKLOW_GUIDE_DIR));
    const QSet<QString> paths = MenuPaths();
    const QRegularExpression menu(QStringLiteral("<span class=\"menu\">([^<]+)</span>"));
    int named = 0;
    for (const QString& page : guide.entryList({QStringLiteral("*.html")})) {
        QFile file(guide.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.contains(QStringLiteral("being completed"))) << page.toStdString();
        for (const QRegularExpressionMatch& match : menu.globalMatch(text)) {
            const QString path = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText();
            if (!path.contains(QStringLiteral(" > ")))
                continue;
            ++named;
            EXPECT_TRUE(paths.contains(path)) << page.toStdString() << " names " << path.toStdString();
        }
    }
    EXPECT_GT(named, 20);
}
