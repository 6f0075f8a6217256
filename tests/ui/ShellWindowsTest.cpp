/*
 * Drives the splash, the about box, hyperlinks and the progress windows with made-up keys, clicks
 * and events, then reads their state back. The splash and its enabled flag are shared by the whole
 * process, so the splash tests enable it before showing it and disable it when done. The link
 * tests put a recording opener into AppState before a link is followed. In the progress tests a
 * CancelableProgress shows its window from Begin on and takes it down when the job is destroyed,
 * which is why the jobs live in inner blocks.
 */
#include "ProgressWindows.h"
#include "platform/AppState.h"
#include "shell/CAboutDialog.h"
#include "shell/CGBDialogProgressBar.h"
#include "shell/CHyperLink.h"
#include "shell/CSplashWnd.h"
#include "shell/CancelableProgress.h"
#include "shell/DialogRunner.h"
#include "shell/ShellTexts.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the keys that reach it.
class KeyCounter : public QWidget
{
public:
    int keys = 0;

protected:
    // Counts presses alone, so a keyClick, a press and a release, adds 1.
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

} // namespace

TEST(Splash, ShowsOnlyWhenEnabledAndOnlyOnce)
{
    CSplashWnd::EnableSplash(false);
    CSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);

    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(nullptr);
    CSplashWnd* first = CSplashWnd::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // A second call while the splash is up keeps the same window, hence the comparison of
    // pointers.
    CSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWnd::Instance(), first);
    CSplashWnd::CloseSplash();
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    CSplashWnd::EnableSplash(false);
}

TEST(Splash, AKeyClosesTheSplashAndGoesNoFurther)
{
    KeyCounter window;
    window.show();
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(&window);
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    QTest::keyClick(&window, Qt::Key_A);
    // Runs the event loop briefly, so that a close left to a later event is done before the check.
    QTest::qWait(10);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(window.keys, 0);
    // The same key now arrives, which shows that the 0 above was the splash's doing and not a
    // window deaf to keys.
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(window.keys, 1);
    CSplashWnd::EnableSplash(false);
}

TEST(Splash, TheVersionLineIsCentredEvenWhenWiderThanThePicture)
{
    EXPECT_EQ(ShellTexts::VersionLine(), QStringLiteral("Version 12.4.0"));
    EXPECT_EQ(CSplashWnd::VersionLeft(420, 100), 160);
    // Half of 100 - 141 = -41 is -20, as integer division rounds toward zero. The negative start
    // lets the line stick out on both sides, 20 on the left and 21 on the right.
    EXPECT_EQ(CSplashWnd::VersionLeft(100, 141), -20);
}

TEST(AboutBox, ShowsTheVersionAndLinksToSupportAndTheWebSite)
{
    CAboutDialog about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Marklow Rudodiruv"));
    EXPECT_EQ(about.VersionLine(), QStringLiteral("Version 12.4.0"));
    EXPECT_EQ(about.MailLink()->GetTarget(), QStringLiteral("mailto:") + CAboutDialog::kSupportAddress);
    EXPECT_EQ(about.WebLink()->GetTarget(), CAboutDialog::kWebSite);
    EXPECT_TRUE(about.MailLink()->IsUnderlined());
    EXPECT_EQ(about.MailLink()->toolTip(), about.MailLink()->GetTarget());
}

TEST(HyperLink, AClickOpensTheTargetAndMarksTheLinkVisited)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    AppState::Global().urlOpener = &urls;
    // No target is set, so the link's text is also what a click opens.
    CHyperLink link(QStringLiteral("www.example.org"));
    link.show();
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 238));
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(urls.opened, QStringList{"www.example.org"});
    EXPECT_TRUE(link.GetVisited());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(85, 26, 139));
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST(HyperLink, ALinkThatCannotOpenStaysUnvisitedAndSaysWhy)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    // The opener still records the request but reports failure, so the test can check both the
    // target asked for and the message.
    urls.succeeds = false;
    AppState::Global().urlOpener = &urls;
    CHyperLink link(QStringLiteral("Support"));
    link.SetTarget(QStringLiteral("mailto:help@example.org"));
    EXPECT_FALSE(link.Follow());
    EXPECT_FALSE(link.GetVisited());
    EXPECT_EQ(urls.opened, QStringList{"mailto:help@example.org"});
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension."));
}

TEST(HyperLink, HoverModeUnderlinesOnlyWhileTheMouseIsOver)
{
    CHyperLink link(QStringLiteral("Site"));
    EXPECT_FALSE(link.IsUnderlined());
    // Sent straight to the link, so the result does not hang on where the real mouse pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.IsUnderlined());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsUnderlined());

    link.SetUnderlineMode(CHyperLink::HYPERLINK_UNDERLINE_ALWAYS);
    // The same event that took the underline away in hover mode must leave it alone in this one.
    QApplication::sendEvent(&link, &leave);
    EXPECT_TRUE(link.IsUnderlined());
}

TEST(ProgressDialog, StepsThroughTheStudentsOfAClass)
{
    EXPECT_EQ(CGBDialogProgressBar::StepFor(3), 33);
    EXPECT_EQ(CGBDialogProgressBar::StepFor(101), 0);
    // A class without students gives a step of 0 instead of a division by zero.
    EXPECT_EQ(CGBDialogProgressBar::StepFor(0), 0);

    CGBDialogProgressBar progress(QStringLiteral("Uploading Report Cards"));
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.Text(), QStringLiteral("Uploading Report Cards"));
    EXPECT_EQ(progress.Progress()->maximum(), 100);
    progress.SetStep(CGBDialogProgressBar::StepFor(3));
    for (int student = 0; student < 3; ++student)
        progress.StepIt();
    // Three steps of 33 make 99: the share lost in rounding down is not made up at the end.
    EXPECT_EQ(progress.Progress()->value(), 99);
    progress.OnCancel();
    EXPECT_FALSE(progress.isVisible());
}

TEST(ProgressDialog, AJobTheTeacherMayStopRunsTheBarOverItsStepsUntilCancel)
{
    const auto shown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<CGBDialogProgressBar*>(widget); window && window->isVisible())
                return window;
        }
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<CGBDialogProgressBar*>(nullptr);
    };
    {
        CancelableProgress job(QStringLiteral("Printing Student Information"));
        EXPECT_EQ(shown(), nullptr); // up only once the job begins
        job.Begin(1000);
        CGBDialogProgressBar* window = shown();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        // The bar counts the job's own steps here. In whole percents, as StepFor works them out,
        // 1000 steps would be 0 each and the bar would stand still.
        for (int step = 0; step < 1000; ++step)
            ASSERT_TRUE(job.Step());
        EXPECT_EQ(window->Progress()->value(), 1000); // a large class still moves the bar
        QTest::keyClick(window, Qt::Key_Escape);
        // Escape does not interrupt the job; the job learns of it from the false that its next
        // Step returns, and has to stop by itself.
        EXPECT_FALSE(job.Step());
        EXPECT_TRUE(job.Stopped());
        EXPECT_TRUE(window->isVisible()); // until the job ends
    }
    EXPECT_EQ(shown(), nullptr);
}

// When a run's steps are done and its results or a question after it come up, its progress
// window is off the screen; a dialog in the middle of a job takes it away until the next step,
// which keeps the program's other windows from input again before it lets the window work.
TEST(ProgressDialog, AJobsWindowStepsAsideForTheDialogsAndMessagesThatComeUp)
{
    KeyCounter main;
    main.show();
    const struct {
        const char* what;
        std::function<void()> show; // shows a modal window and waits for it to close
    } modals[] = {
        {"results dialog", [] {
             QDialog results;
             results.setWindowTitle(QStringLiteral("Results"));
             DialogRunner::Exec(results);
         }},
        {"question", [] {
             QMessageBox::question(nullptr, QStringLiteral("Marklow"), QStringLiteral("Would you like to receive a copy?"));
         }},
    };
    for (const auto& modal : modals) {
        CancelableProgress job(QStringLiteral("Emailing Reports"));
        job.Begin(3);
        for (int step = 0; step < 3; ++step)
            ASSERT_TRUE(job.Step());
        // Starts as true, so the check below also fails if the timer's function never runs.
        bool progressShown = true;
        // Queued beforehand because modal.show() blocks. It runs inside the modal window's own
        // event loop, looks for the progress window, then closes the modal one so that show() can
        // return. The job is still alive at that point, so its end cannot be what hid the window.
        QTimer::singleShot(0, [&progressShown] {
            progressShown = ProgressWindowShown() != nullptr;
            QApplication::activeModalWidget()->close();
        });
        modal.show();
        EXPECT_FALSE(progressShown) << modal.what;
        // A job that goes on after the dialog shows its window again; a key pressed as it
        // goes on reaches no other window.
        QTimer::singleShot(0, &main, [&main] { QTest::keyClick(main.windowHandle(), Qt::Key_A); });
        // A fourth step on a job begun with 3 is still accepted, and it brings the window back.
        ASSERT_TRUE(job.Step());
        EXPECT_NE(ProgressWindowShown(), nullptr) << modal.what;
        EXPECT_EQ(main.keys, 0) << modal.what;
    }
    // Both jobs have been destroyed by now, and their windows must have gone with them.
    EXPECT_EQ(ProgressWindowShown(), nullptr);
}
