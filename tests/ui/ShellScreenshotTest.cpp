/*
 * Draws the shell's windows, saves the pictures as PNG files and checks a few facts about them:
 * their size, that they are not null, or how much of them is black. Render paints one widget on
 * demand and serves the tests of the main window and the dialogs. The start-up test copies the
 * screen instead, since painting on demand would hide that a window had not drawn itself yet.
 */
#include "FakeDocuments.h"
#include "resources/CommandIcons.h"
#include "shell/CGApp.h"
#include "shell/CGBDialogBackupLocation.h"
#include "shell/CMainFrame.h"
#include "shell/CMainToolBar.h"
#include "shell/CSplashWnd.h"
#include "shell/CommandActions.h"
#include "shell/CCustomizeDialog.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Stands in for an open class in the picture: it answers every command.
class OpenClassStandIn : public CommandTarget
{
public:
    bool Handles(int) const override { return true; }
    void Run(int) override {}
};

// Renders a widget to a PNG under screenshots/ in the build folder of the tests.
QImage Render(QWidget& widget, const QString& name)
{
    // Lets the show, resize and layout events still in the queue be handled before the picture is
    // taken.
    QTest::qWait(20);
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots"));
    dir.mkpath(QStringLiteral("."));
    // grab() has the widget paint itself, so windows lying over it do not show. The image is in
    // device pixels and equals the widget's size only at a scale of 1.
    const QImage image = widget.grab().toImage();
    image.save(dir.filePath(name));
    return image;
}

// The share of an image's pixels that are black.
double BlackShare(const QImage& image)
{
    qsizetype black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            black += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    // A null image counts as all black, so a failed grab misses the tests' limit and nothing is
    // divided by zero. With 200 black pixels in 100 by 50 the share is 200 / 5000 = 0.04, just
    // under the 0.05 allowed.
    return image.isNull() ? 1.0 : double(black) / double(qsizetype(image.width()) * image.height());
}

// The title must match with its mnemonic, as in "&File"; null when no entry has it.
QMenu* TopLevelMenu(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

TEST(ShellScreenshot, MainWindowWithMenusToolbarsAndStatusBar)
{
    CommandIcons::UseDesktopTheme();
    TestEnvironment env;
    RecordingUrlOpener urls;
    FakeDocuments documents;
    CGApp app(CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &urls});
    app.SetSplashEnabled(false);
    app.SetDocumentManager(&documents);
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame& frame = *app.MainFrame();
    frame.showNormal();
    frame.resize(1280, 600);
    app.AddToRecentFileList(QStringLiteral("/home/teacher/Classes/Math 5B.mkb"));
    EXPECT_EQ(Render(frame, QStringLiteral("main-window.png")).size(), frame.size());

    OpenClassStandIn openClass;
    frame.Router().SetTarget(CommandRouter::Slot::Document, &openClass);
    frame.ShowClassMenu(true);
    frame.GradebookToolBar()->show();
    frame.Actions().RefreshAll();
    frame.SetIndicatorText(1, QStringLiteral(" Unweighted Points "));
    frame.SetIndicatorText(2, QStringLiteral("Drop Lowest Score"));
    frame.UpdateFrameTitle(QStringLiteral("Math 5B"));
    EXPECT_EQ(Render(frame, QStringLiteral("main-window-class.png")).size(), frame.size());

    QMenu* file = TopLevelMenu(frame.menuBar(), QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    file->popup(frame.mapToGlobal(QPoint(0, frame.menuBar()->height())));
    EXPECT_FALSE(Render(*file, QStringLiteral("file-menu.png")).isNull());
    file->close();
    // openClass is destroyed before app, so the router must let go of it here.
    frame.Router().SetTarget(CommandRouter::Slot::Document, nullptr);
}

TEST(ShellScreenshot, SplashAndMainWindowAreDrawnWhileTheProgramStarts)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    FakeDocuments documents;
    CGApp app(CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &urls});
    app.SetDocumentManager(&documents);
    // While the splash waits, the windows' events are handled: exposing and painting them
    // is what keeps them from showing black on a real display.
    bool started = false;
    bool handledWhileSplashWaits = false;
    QElapsedTimer splashUp;
    // The timer fires only while events are handled, so a tick during InitInstance shows that
    // start-up handles them.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (started || !CSplashWnd::Instance())
            return;
        // The first tick that finds the splash starts the clock; a later one must come more than
        // 200 ms after it. If start-up slept without handling events, a single late tick would
        // only start the clock.
        if (!splashUp.isValid())
            splashUp.start();
        else if (splashUp.elapsed() > 200)
            handledWhileSplashWaits = true;
    });
    poll.start();
    ASSERT_TRUE(app.InitInstance({}));
    started = true;
    EXPECT_TRUE(handledWhileSplashWaits);
    // The screen as it is when start-up hands over to the event loop: what the windows
    // have drawn so far, on a black desktop.
    const CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage desktop = screen->grabWindow(0).toImage();
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots"));
    dir.mkpath(QStringLiteral("."));
    desktop.save(dir.filePath(QStringLiteral("start-up.png")));
    // copy() fills what lies outside the desktop picture with zeros, which count as black, so the
    // window must lie on the primary screen.
    EXPECT_LT(BlackShare(desktop.copy(splash->geometry())), 0.05);
    EXPECT_LT(BlackShare(desktop.copy(app.MainFrame()->geometry())), 0.05);
    CSplashWnd::CloseSplash();
}

TEST(ShellScreenshot, CustomizeToolbarAndChangeBackupLocation)
{
    TestEnvironment env;
    CMainFrame frame;
    // The dialog is given the frame's own toolbar, so the frame is declared first and outlives it.
    CCustomizeDialog customize(*frame.MainToolBar());
    customize.show();
    EXPECT_FALSE(Render(customize, QStringLiteral("customize-toolbar.png")).isNull());
    CGBDialogBackupLocation backup(QStringLiteral("/home/teacher/Documents/Marklow Rudodiruv/Marklow Backup"));
    backup.show();
    EXPECT_FALSE(Render(backup, QStringLiteral("change-backup-location.png")).isNull());
}
