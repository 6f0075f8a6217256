/*
 * Checks the main window's fonts, toolbars, status bar, context bars, clipboard and titles on a
 * real CMainFrame, made afresh in each test that needs one. For the context bars a FakeClassWindow
 * in the MDI area plays the open class: SetDisplayMode on the frame picks one of its view slots,
 * ContextBarTable tells the bar that view carries, and the window records the bar it is told to
 * show. Tests that look at visibility call show() on the frame first, since Qt reports the
 * children of a hidden window as not visible. Tests that need saved settings or the messages
 * raised make a TestEnvironment before the frame.
 */
#include "grid/ui/GridPrintOptions.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/CMainFrame.h"
#include "shell/CMainToolBar.h"
#include "shell/CommandActions.h"
#include "shell/ContextBarTable.h"
#include "shell/HelpWindow.h"
#include "support/TestEnvironment.h"
#include "widgets/DialogTitleWidth.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

// Views as the class-view entries make them: each carries the bar of its entry, but for
// the unlisted view, which no entry made.
namespace views {
// A view that carries the bar an entry gave it.
template <int Bar>
class EntryView : public QWidget
{
public:
    // A class template cannot have Q_OBJECT, so to Qt's meta-object system each of these views is
    // a plain QWidget. The dynamic property is what tells them apart, and it must be set before a
    // view is handed to ContextBarTable.
    EntryView() { setProperty(ContextBarTable::kViewProperty, Bar); }
};
using CGBSplit = EntryView<CONTEXT_BAR_GRID>;
using CGBDeficiencyPane = EntryView<CONTEXT_BAR_CUTOFF_REPORT>;
using CGBClassroomPane = EntryView<CONTEXT_BAR_NONE>;
// Sets no bar property, so ForView answers nullopt for it. Its Q_OBJECT is why the .moc file is
// included at the end.
class UnlistedView : public QWidget
{
    Q_OBJECT
};
} // namespace views

namespace {

// A class window with three view slots that records which context bars it shows; the
// main window asks it for nothing else.
class FakeClassWindow : public ClassWindow
{
public:
    // A slot that was not filled answers null; at() alone would throw for it.
    QObject* View(int index) const override { return views.count(index) ? views.at(index) : nullptr; }
    // Clears the earlier flags first, so that at most one bar counts as shown. After
    // CONTEXT_BAR_GRID and then CONTEXT_BAR_CUTOFF_REPORT the map holds false for the first and
    // true for the second.
    void ShowContextBar(int bar) override
    {
        for (auto& [index, shown] : barsShown)
            shown = false;
        barsShown[bar] = true;
    }

    CGDoc* Document() const override { return nullptr; }
    ProgramServices* Program() const override { return nullptr; }
    int CurrentView() const override { return VIEW_GRID; }
    int DisplayMode() const override { return VIEW_GRID; }
    QWidget* DialogParent() override { return this; }
    void ShowView(int) override {}
    void ShowCategory(int) override {}
    void ShowClassView(const ClassView&) override {}
    void ShowGridView(const ClassView&) override {}
    const ClassView* GridView() const override { return nullptr; }
    QTabBar* CategoryTabs() const override { return nullptr; }
    void FillTabs() override {}
    void UpdateFrameTitle() override {}
    void UpdateStatus() override {}
    CGBSplit* Split() const override { return nullptr; }
    GridCursor Cursor() const override { return {}; }
    GridCursor CursorOf(GridCursor::Pane) const override { return {}; }
    int BodyColumns() const override { return 0; }
    CellBlock SelectedNames() const override { return {}; }
    void EndGridEdit() override {}
    bool EndNameEdit() override { return false; }
    void DropCurrentCell() override {}
    void RepaintGrid() override {}
    void RefreshGridGeometry() override {}
    void RebuildNames() override {}
    bool SelectStudentRow(int) override { return false; }
    void MarkStudentRow(int) override {}
    void PrintGrid() override {}
    bool ShowsClassView(int) const override { return false; }
    GridPrintOptions& PrintOptions() override { return print; }
    void RouteCommand(int) override {}
    bool CanRoute(int) const override { return false; }
    bool SaveAs() override { return false; }
    void CloseLeavingClassAsIs() override {}
    bool AskBeforeClose() override { return true; }
    void MarkAnswered() override {}
    QString PathName() const override { return {}; }
    bool IsModified() const override { return false; }
    void SetModified(bool, bool) override {}
    bool Save() override { return false; }

    // A member because PrintOptions() returns a reference, which must stay valid as long as the
    // window.
    GridPrintOptions print;

    // The slots by view index. The pointers are borrowed: the tests keep the views on their own
    // stack.
    std::map<int, QObject*> views;
    // Read with [] in the tests, which adds false for a bar that was never shown, so a missing
    // entry and a bar hidden again look the same.
    std::map<int, bool> barsShown;
};

// Copies the commands into a QList that can be compared, order included, with an expected one.
// Shown() is called twice, so both calls must refer to the same container and not return a fresh
// copy each time.
QList<int> ShownCommands(const CToolBarEx& bar)
{
    return QList<int>(bar.Shown().begin(), bar.Shown().end());
}

} // namespace

TEST(MainFrame, UsesThe8PointFontUpTo1000PixelsAndThe10PointFontAbove)
{
    EXPECT_EQ(CMainFrame::FontPointSizeForScreenWidth(1000), 8);
    EXPECT_EQ(CMainFrame::FontPointSizeForScreenWidth(1001), 10);
    CMainFrame frame;
    // Measured from the font in use, not written as numbers, so that the check holds whatever font
    // and resolution the machine gives.
    const QFontMetrics metrics(CMainFrame::BaseFont());
    EXPECT_EQ(frame.RowHeight(), metrics.height() + 3);
    EXPECT_EQ(frame.CharWidth(), metrics.horizontalAdvance('Y'));
    // family() gives the name that was asked for, not the font Qt found for it, so this holds on a
    // machine without Arial too.
    EXPECT_EQ(CMainFrame::BaseFont().family(), QStringLiteral("Arial"));
}

TEST(MainFrame, StatusBarHasTheMessagePaneAndTwoIndicators)
{
    CMainFrame frame;
    // The search goes through nested children as well: a further QLabel anywhere in the status bar
    // changes the count.
    EXPECT_EQ(frame.statusBar()->findChildren<QLabel*>().size(), 3);
    EXPECT_NE(frame.statusBar()->findChild<QLabel*>("62117"), nullptr);
    frame.SetIndicatorText(1, QStringLiteral("  Weighted Categories"));
    frame.SetIndicatorText(2, QStringLiteral("Drop Lowest Score"));
    EXPECT_EQ(frame.Indicator(1)->text(), QStringLiteral("  Weighted Categories"));
    EXPECT_EQ(frame.Indicator(2)->text(), QStringLiteral("Drop Lowest Score"));
    // Indicators are counted from 1, and a number past the last gives null.
    EXPECT_EQ(frame.Indicator(3), nullptr);
}

TEST(MainFrame, ToolbarsHoldTheirButtonsWithIcons)
{
    CMainFrame frame;
    frame.show();
    // The order counts. A 0 stands between groups of commands and has no button, which is why the
    // icon check below skips it.
    EXPECT_EQ(ShownCommands(*frame.MainToolBar()),
        (QList<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_NEW_GRADING_PERIOD, ID_FILE_SAVE, ID_FILE_PRINT, 0, ID_HELP_TOPICS,
            0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_FILL_SELECTION, 0, ID_CALCULATE_GRADES, ID_GRADING_SCALE,
            ID_WEB_UPLOAD, ID_DISPLAY_GRAPHS}));
    EXPECT_EQ(ShownCommands(*frame.GradebookToolBar()),
        (QList<int>{ID_SORT_GRADEBOOK, 0, ID_CLASS_ADD_STUDENTS, ID_CLASS_DELETE_STUDENT, 0, ID_CLASS_ADD_ASSIGNMENTS,
            ID_CLASS_DELETE_ASSIGNMENTS, 0, ID_GRADING_DROP_LOW_SCORE, ID_GRADING_CURVE_ASSIGNMENT,
            ID_GRADING_SHOW_DECIMAL_PLACES}));
    // The list needs one element type, hence the casts to the common base.
    for (CToolBarEx* bar : {static_cast<CToolBarEx*>(frame.MainToolBar()), static_cast<CToolBarEx*>(frame.GradebookToolBar())}) {
        for (int command : bar->Shown()) {
            if (command != 0) {
                EXPECT_FALSE(bar->ButtonIcon(command).isNull()) << command;
            }
        }
    }
    EXPECT_TRUE(frame.MainToolBar()->isVisible());
    // The gradebook toolbar waits for a grid to be in front. Without the show() above this check
    // would pass for any toolbar.
    EXPECT_FALSE(frame.GradebookToolBar()->isVisible());
}

TEST(MainFrame, DropDownButtonsOpenTheirMenusAndOnlySortStaysEnabledWithoutAClass)
{
    CMainFrame frame;
    QToolButton* open = frame.MainToolBar()->ButtonOf(ID_FILE_OPEN);
    ASSERT_NE(open->menu(), nullptr);
    // With MenuButtonPopup the arrow opens the menu and the button itself still acts; with
    // InstantPopup, used for printing below, a press anywhere on the button opens the menu.
    EXPECT_EQ(open->popupMode(), QToolButton::MenuButtonPopup);
    // Menu entries carry their command number as the action's data.
    EXPECT_EQ(open->menu()->actions().first()->data().toInt(), ID_FILE_MRU_FILE1);
    QToolButton* print = frame.MainToolBar()->ButtonOf(ID_FILE_PRINT);
    EXPECT_EQ(print->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(print->menu()->actions().size(), 13); // 11 prints and 2 separators

    EXPECT_TRUE(frame.GradebookToolBar()->ButtonOf(ID_SORT_GRADEBOOK)->isEnabled());
    // Graphs and uploading belong to the class window: disabled while no class is open.
    EXPECT_FALSE(frame.MainToolBar()->ButtonOf(ID_DISPLAY_GRAPHS)->isEnabled());
    EXPECT_FALSE(frame.MainToolBar()->ButtonOf(ID_WEB_UPLOAD)->isEnabled());
}

TEST(MainFrame, ButtonsThatDoNotFitAreReachedThroughTheToolbarsChevron)
{
    CMainFrame frame;
    frame.show();
    frame.resize(1400, 400);
    CMainToolBar& bar = *frame.MainToolBar();
    // The name Qt itself gives the extension button of a toolbar.
    auto* chevron = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(chevron, nullptr);
    // The layout follows a resize through events, so the checks wait up to two seconds for the
    // result instead of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.ButtonOf(ID_DISPLAY_GRAPHS)->isVisible(); }, 2000));
    EXPECT_FALSE(chevron->isVisible());

    // Too narrow for the row of buttons: the last one, for graphs, goes behind the chevron until
    // that is clicked.
    frame.resize(260, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chevron->isVisible(); }, 2000));
    EXPECT_FALSE(bar.ButtonOf(ID_DISPLAY_GRAPHS)->isVisible());
    chevron->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.ButtonOf(ID_DISPLAY_GRAPHS)->isVisible(); }, 2000));
}

TEST(MainFrame, TextOptionsDecideWhichButtonsShowLabelsAndWhichShowTips)
{
    CMainFrame frame;
    CMainToolBar& bar = *frame.MainToolBar();
    EXPECT_EQ(bar.GetTextOption(), CToolBarEx::SelectiveTextOnRight);
    EXPECT_EQ(bar.ButtonOf(ID_FILE_OPEN)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(bar.ButtonOf(ID_FILE_SAVE)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // A tip is wanted just where the button shows no text. Here Open has its label and no tip,
    // while Save has an icon and a tip; the two modes below turn this round for Save and then for
    // Open.
    EXPECT_FALSE(bar.WantsToolTip(ID_FILE_OPEN));
    EXPECT_TRUE(bar.WantsToolTip(ID_FILE_SAVE));
    EXPECT_EQ(bar.ButtonText(ID_FILE_NEW_GRADING_PERIOD), QStringLiteral("New Term"));

    bar.SetTextOption(CToolBarEx::TextUnderIcons);
    EXPECT_EQ(bar.ButtonOf(ID_FILE_SAVE)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(bar.WantsToolTip(ID_FILE_SAVE));

    bar.SetTextOption(CToolBarEx::NoText);
    EXPECT_EQ(bar.ButtonOf(ID_FILE_OPEN)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(bar.WantsToolTip(ID_FILE_OPEN));
}

TEST(MainFrame, LockingTheToolbarsKeepsThemInPlace)
{
    CMainFrame frame;
    frame.show();
    EXPECT_TRUE(frame.MainToolBar()->isMovable());
    ASSERT_TRUE(frame.Router().Run(ID_REBAR_LOCK));
    EXPECT_TRUE(frame.ToolBarsLocked());
    EXPECT_FALSE(frame.MainToolBar()->isMovable());
    EXPECT_FALSE(frame.GradebookToolBar()->isMovable());

    // The caller owns the menu that ToolBarMenu returns.
    const std::unique_ptr<QMenu> menu(frame.ToolBarMenu(frame.MainToolBar()));
    QStringList items;
    // Turns each entry into its text, with " [x]" behind it when checked. The gradebook toolbar
    // gets no mark as it is hidden, the lock gets one from the command run above.
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items.append(action->text() + (action->isChecked() ? " [x]" : ""));
    }
    EXPECT_EQ(items, (QStringList{"&Main Toolbar [x]", "&Rudodiruv Toolbar", "&Lock the Toolbars [x]", "&Customize..."}));
}

TEST(MainFrame, TheSavedToolbarLayoutOfVersion1GivesTheLockAndTheMainToolbarsVisibility)
{
    TestEnvironment env;
    Profile& profile = env.profile();
    // The menu bar's band (E81A) comes first; the main toolbar (E800) is saved hidden.
    const QString hidden = QStringLiteral("wID=E81A,cx=400,fStyle=00000004\nwID=E800,cx=812,fStyle=00000089");
    CMainFrame frame;
    frame.show();
    // The saved state asks for a lock and a hidden toolbar, so a version wrongly accepted would
    // show in both checks.
    for (const int version : {2, -1}) {
        profile.WriteInt("RebarState", "Version", version);
        profile.WriteInt("RebarState", "Locked", 1);
        profile.WriteString("RebarState", "BandStateInfo", hidden);
        frame.RestoreBandState(profile, "RebarState");
        EXPECT_FALSE(frame.ToolBarsLocked()) << version;
        EXPECT_TRUE(frame.MainToolBar()->isVisible()) << version;
    }

    // Only the version changes; the lock and the bands are still those the loop wrote, so the
    // different outcome comes from the version alone.
    profile.WriteInt("RebarState", "Version", 1);
    frame.RestoreBandState(profile, "RebarState");
    EXPECT_TRUE(frame.ToolBarsLocked());
    EXPECT_FALSE(frame.MainToolBar()->isMovable());
    EXPECT_FALSE(frame.MainToolBar()->isVisible());

    profile.WriteInt("RebarState", "Locked", 0);
    // The style differs from the one above in a single bit: 89 is 81 with 8 added, and hides the
    // toolbar. The menu bar's band is left out, which must not matter.
    profile.WriteString("RebarState", "BandStateInfo", QStringLiteral("wID=E800,cx=812,fStyle=00000081"));
    frame.RestoreBandState(profile, "RebarState");
    EXPECT_FALSE(frame.ToolBarsLocked());
    EXPECT_TRUE(frame.MainToolBar()->isVisible());
    EXPECT_FALSE(frame.GradebookToolBar()->isVisible());
}

TEST(MainFrame, ViewCommandsShowAndHideTheToolbarAndStatusBar)
{
    CMainFrame frame;
    frame.show();
    frame.Router().Run(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.statusBar()->isVisible());
    EXPECT_EQ(frame.Router().State(ID_VIEW_STATUS_BAR).checked, false);
    frame.Router().Run(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(frame.MainToolBar()->isVisible());
    frame.Router().Run(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame.MainToolBar()->isVisible());
}

TEST(ContextBars, AViewTakesTheBarOfItsEntry)
{
    const views::CGBDeficiencyPane deficiency;
    EXPECT_EQ(ContextBarTable::ForView(&deficiency), CONTEXT_BAR_CUTOFF_REPORT);
    const views::CGBClassroomPane classroom;
    // CONTEXT_BAR_NONE is an answer, "show no bar"; nullopt below means the view says nothing, and
    // the bar shown then stays.
    EXPECT_EQ(ContextBarTable::ForView(&classroom), CONTEXT_BAR_NONE);
    const views::UnlistedView unlisted;
    EXPECT_EQ(ContextBarTable::ForView(&unlisted), std::nullopt);
    EXPECT_EQ(ContextBarTable::ForView(nullptr), std::nullopt);
}

TEST(ContextBars, TheGridShowsTheGradebookToolbarAndStatusBarAndAReportHidesThem)
{
    CMainFrame frame;
    frame.show();
    // Made with new because the subwindow that addSubWindow wraps round it belongs to the MDI
    // area, which deletes it with the frame.
    auto* window = new FakeClassWindow;
    views::CGBSplit grid;
    views::CGBDeficiencyPane report;
    // The slots must be filled before SetDisplayMode, which looks up the view there.
    window->views = {{VIEW_GRID, &grid}, {VIEW_OTHER, &report}};
    frame.MdiArea()->addSubWindow(window)->show();
    frame.MdiArea()->setActiveSubWindow(frame.MdiArea()->subWindowList().first());

    frame.SetDisplayMode(VIEW_GRID);
    EXPECT_TRUE(frame.GradebookToolBar()->isVisible());
    EXPECT_TRUE(frame.statusBar()->isVisible());
    EXPECT_EQ(frame.ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_TRUE(window->barsShown[CONTEXT_BAR_GRID]);

    frame.SetDisplayMode(VIEW_OTHER);
    EXPECT_FALSE(frame.GradebookToolBar()->isVisible());
    EXPECT_FALSE(frame.statusBar()->isVisible());
    EXPECT_EQ(frame.DisplayMode(), VIEW_OTHER);
    EXPECT_EQ(frame.ContextBar(), CONTEXT_BAR_CUTOFF_REPORT);
    EXPECT_FALSE(window->barsShown[CONTEXT_BAR_GRID]);
    EXPECT_TRUE(window->barsShown[CONTEXT_BAR_CUTOFF_REPORT]);
}

TEST(ContextBars, AClassroomViewShowsNoBarAndAnUnlistedViewKeepsTheBarShown)
{
    CMainFrame frame;
    // The frame is never shown in this test, so it checks the recorded bars and not what is
    // visible.
    auto* window = new FakeClassWindow;
    views::CGBSplit grid;
    views::CGBClassroomPane classroom;
    views::UnlistedView unlisted;
    frame.MdiArea()->addSubWindow(window)->show();
    frame.MdiArea()->setActiveSubWindow(frame.MdiArea()->subWindowList().first());

    window->views = {{VIEW_GRID, &grid}, {VIEW_OTHER, &unlisted}};
    frame.SetDisplayMode(VIEW_GRID);
    frame.SetDisplayMode(VIEW_OTHER);
    EXPECT_EQ(frame.ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_TRUE(window->barsShown[CONTEXT_BAR_GRID]);

    // The same mode is set a second time with another view in its slot. The frame must look the
    // view up again: returning early on an unchanged mode would leave the grid's bar in place.
    window->views[VIEW_OTHER] = &classroom;
    frame.SetDisplayMode(VIEW_OTHER);
    EXPECT_EQ(frame.ContextBar(), CONTEXT_BAR_NONE);
    // The flag falls only through ShowContextBar, so the window has to be told even when there is
    // no bar to show.
    EXPECT_FALSE(window->barsShown[CONTEXT_BAR_GRID]);
}

TEST(ContextBars, WithoutAClassWindowTheDisplayModeStaysAsItWas)
{
    CMainFrame frame;
    frame.show();
    frame.SetDisplayMode(VIEW_OTHER);
    // Mode 0 and the grid's bar are what a new frame starts with.
    EXPECT_EQ(frame.DisplayMode(), 0);
    EXPECT_EQ(frame.ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_TRUE(frame.statusBar()->isVisible());
}

TEST(MainFrame, ClipboardTextPassesThroughWindows1252)
{
    TestEnvironment env;
    CMainFrame frame;
    // The euro sign exists in Windows-1252 and survives, as do the tab and the vertical tab
    // (\x0b); the Greek omega does not and comes back as "?".
    frame.CopyToClipboard(QStringLiteral("Ann\t\u20ac5\x0b\u03a9"));
    EXPECT_EQ(frame.GetClipboardText(), QStringLiteral("Ann\t\u20ac5\x0b?"));
    EXPECT_TRUE(env.prompt().Messages().empty());

    // An empty clipboard gives empty text and one message, where the successful read above gave
    // none.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(frame.GetClipboardText().isEmpty());
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text, QStringLiteral("Unable to open clipboard."));
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("G"));
}

// The title bars name the class in front and the program once, the platform's own
// addition of the program's name counted.
TEST(MainFrame, CaptionNamesTheClassInFrontAndTheProgramOnce)
{
    // The display name is shared by the whole process, so it is put back at the end. The checks
    // between are EXPECTs, which do not leave the test early and skip that.
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Marklow Rudodiruv"));
    CMainFrame frame;
    HelpWindow help(QStringLiteral(MARKLOW_GUIDE_DIR "/index.html"));
    EXPECT_EQ(DialogTitleWidth::ShownTitle(frame), QStringLiteral("Marklow Rudodiruv"));
    EXPECT_EQ(DialogTitleWidth::ShownTitle(help), QStringLiteral("Help \u2014 Marklow Rudodiruv"));
    frame.UpdateFrameTitle(QStringLiteral("Math 5B"), 2);
    EXPECT_EQ(DialogTitleWidth::ShownTitle(frame), QStringLiteral("Math 5B:2 \u2014 Marklow Rudodiruv"));
    // Without a window number the ":2" goes: each call builds the title anew and does not add to
    // the last one.
    frame.UpdateFrameTitle(QStringLiteral("Math 5B"));
    EXPECT_EQ(DialogTitleWidth::ShownTitle(frame), QStringLiteral("Math 5B \u2014 Marklow Rudodiruv"));
    QGuiApplication::setApplicationDisplayName(before);
}

#include "MainFrameTest.moc"
