/*
 * Drives class windows through simulated clicks, tab changes, menus and commands, and checks the
 * panes, tabs, bars and menus that result. Classes come from ClassBuilder; they go straight into a
 * GridWindow, or are saved to a temporary folder and opened through a ClassWindowManager where
 * files matter. Category numbers come in two kinds: tabs and Category() count from 0 with the
 * summary first, while m_currentCategory is one higher. Prompts are answered from a queue, so an
 * answer has to be queued before the action that asks.
 */
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBAssignPane.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/CGBSumPaneHeader.h"
#include "GridWindow.h"
#include "PopupMenuChooser.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CommandActions.h"
#include "shell/CommandRouter.h"
#include "shell/ContextBarTable.h"
#include "EndProgram.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QFile>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

// Copies the tab texts in bar order, so a test can compare the whole bar or cut out a run of it:
// with two categories, mid(3, 2) gives the two tabs that follow the summary and the categories.
QStringList Tabs(const QTabBar* bar)
{
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i);
    return tabs;
}

// The texts of the summary cells of the current subject.
QStringList SummaryTexts(CGDoc& doc)
{
    // A slot without a cell record gives an empty string instead of being skipped. The list keeps
    // one entry per slot, so two classes of the same shape can be compared entry by entry, and
    // joining it tells whether the summary holds any text.
    QStringList texts;
    for (const auto& cell : doc.SubjectInFront()->Category(0)->m_cells)
        texts << (cell ? cell->m_text : QString());
    return texts;
}

// Stands in for the class document's information commands.
class InfoCommands : public CommandTarget
{
public:
    // Claims just the two information commands and answers false for other ids.
    bool Handles(int id) const override { return id == ID_STUDENT_INFO || id == ID_ASSIGNMENT_INFO; }
    void Run(int id) override { ran.push_back(id); }

    // The ids in the order they ran, repeats included, so a test can compare the full sequence and
    // not only whether a command arrived.
    std::vector<int> ran;
};

// The event goes to the pane's viewport, since that is the widget which receives a scroll area's
// mouse events; the cell's centre is given in its coordinates.
void DoubleClick(GridWindow& window, CGBCellPane& pane, int cell)
{
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, window.CellCentre(pane, cell));
}

} // namespace

// A new window starts on the summary, where the information button reads "Class Statistics". The
// next test finds the same button reading "Assignment Information" over a category.
TEST(GridClassWindow, OpensMaximisedWithItsTabsAndTheGridBar)
{
    auto doc = ClassBuilder().Students(5).Categories(2).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_info.termName = QStringLiteral("Fall");
    // With an empty title the caption has to be put together from the class and term names:
    // "Algebra" and "Fall" give "Algebra Fall".
    doc->SetTitle(QString());
    GridWindow window(std::move(doc));
    EXPECT_TRUE(window.Frame().parentWidget()->isMaximized());
    EXPECT_EQ(window.Frame().parentWidget()->windowTitle(), "Algebra Fall");
    EXPECT_EQ(Tabs(window.Frame().SubjectTabs()), QStringList({"Subject"}));
    EXPECT_EQ(Tabs(window.Frame().CategoryTabs()),
        QStringList({"Grade Summary", "Category 1", "Category 2", "Report Card #1", "Report Card #2",
            "Student Report", "Subject Report", "Proficiency", "Deficiency", "Assignment Report",
            "Missing Assignments"}));
    // Comparing with == checks each of the 13 bars one way or the other: the grid bar must be
    // visible and the other twelve hidden. The index is streamed to name the bar that fails.
    for (int bar = 0; bar < 13; ++bar)
        EXPECT_EQ(window.Frame().Bar(bar)->isVisible(), bar == CONTEXT_BAR_GRID) << bar;
    EXPECT_EQ(window.Frame().BarButton(CONTEXT_BAR_GRID, ID_ASSIGNMENT_INFO)->text(), "Class Statistics");
    EXPECT_EQ(window.Frame().Bar(CONTEXT_BAR_ATTENDANCE)->findChildren<QPushButton*>().size(), 5);
}

// A standards-based class has one "Report Card" tab where the class of the first test has "Report
// Card #1" and "Report Card #2". With two categories it sits at index 3, which puts "Student
// Report" at 4.
TEST(GridClassWindow, CategoryTabsShowTheirGridsAndReportTabsTheirReports)
{
    auto doc = ClassBuilder().Students(5).Categories(2).Build();
    doc->m_standardsBased = true;
    GridWindow window(std::move(doc));
    EXPECT_EQ(Tabs(window.Frame().CategoryTabs()).mid(3, 2), QStringList({"Report Card", "Student Report"}));

    window.ShowTab(2);
    // Tab 2 is Category(2), but the document's number for it is 3, because the summary counts as
    // 1.
    EXPECT_EQ(window.Doc().m_currentCategory, 3);
    EXPECT_NE(qobject_cast<CGBGradePane*>(&window.Body()), nullptr);
    EXPECT_NE(qobject_cast<CGBAssignPane*>(&window.Header()), nullptr);
    EXPECT_EQ(window.Body().Category(), &window.Category(2));
    EXPECT_EQ(window.Active(), &window.Names());
    EXPECT_EQ(
        window.Frame().BarButton(CONTEXT_BAR_GRID, ID_ASSIGNMENT_INFO)->text(), "Assignment Information");

    window.ShowTab(4); // "Student Report"
    EXPECT_EQ(window.Frame().CurrentView(), VIEW_OTHER);
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 4);

    // A category chosen from a pop-up menu shows its grid and its tab.
    window.Frame().OnSelectCategory(ID_SHOW_CATEGORY_FIRST + 2);
    // Menu ids also run one ahead of the category index: offset 2 from ID_SHOW_CATEGORY_FIRST
    // shows Category(1), which is on tab 1.
    EXPECT_EQ(window.Body().Category(), &window.Category(1));
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 1);
}

// Goes from a category of one subject to another subject and expects the summary there, not the
// category with the same index.
TEST(GridClassWindow, ChoosingASubjectShowsItsSummaryAndTabs)
{
    auto doc = ClassBuilder().Students(4).Categories(2).Build();
    auto second = ClassBuilder().Students(4).Categories(3).Weighted({50, 25, 25}).Build();
    second->m_subjects.front()->m_name = QStringLiteral("Reading");
    // Ownership of the subject passes to the first class and leaves a null entry in the second.
    // SetDocument then ties the subject to its new owner; it has to be called before doc is moved
    // into the window, since doc.get() is null afterwards. The address it receives stays valid, as
    // moving the unique_ptr does not move the document.
    doc->m_subjects.push_back(std::move(second->m_subjects.front()));
    doc->m_subjects.back()->SetDocument(doc.get());
    GridWindow window(std::move(doc));
    window.ShowTab(1);

    window.Frame().SubjectTabs()->setCurrentIndex(1);
    EXPECT_EQ(window.Doc().SubjectInFront()->m_name, "Reading");
    // ShowTab(1) had set this to 2; choosing the other subject puts it back to 1, the summary.
    EXPECT_EQ(window.Doc().m_currentCategory, 1);
    auto* summary = qobject_cast<CGBSumPane*>(&window.Body());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetSystem(), SummaryLayout::System::Weighted);
    EXPECT_EQ(summary->Columns(), 8);
    EXPECT_EQ(Tabs(window.Frame().CategoryTabs()).mid(0, 4),
        QStringList({"Grade Summary", "Category 1", "Category 2", "Category 3"}));
}

// While Add Subject's dialogs are open the new subject, still without categories, is the
// current one, and the window behind them shows the summary of the subject before it:
// repainted then, the summary keeps its labels and the colours of its own subject's scale.
TEST(GridClassWindow, TheSummaryKeepsItsSubjectWhileAnotherIsCurrent)
{
    auto doc = ClassBuilder().Students(6).Categories(3).Variant(3).Build();
    // With one striking colour for every grade, a summary that took its colours from another
    // subject's scale would give a different image.
    for (const auto& entry : doc->SubjectInFront()->m_gradeScale)
        entry->m_color = 0x0000FF; // every grade in red
    doc->CalculateGrades(false);
    GridWindow window(std::move(doc));
    window.ShowTab(0);
    // Each grab() renders the widget anew, so the second pair of images shows what a repaint draws
    // once the current subject has changed. Comparing whole images catches a lost label as well as
    // a changed colour.
    const QImage body = window.Body().grab().toImage();
    const QImage header = window.Header().grab().toImage();

    CGDoc& shown = window.Doc();
    // The new subject is made current on the document directly and not through the subject tabs,
    // so the window is not asked to show it.
    shown.m_subjects.push_back(std::make_unique<CGBSubject>());
    shown.ShowSubject(*shown.m_subjects.back());
    EXPECT_EQ(window.Body().grab().toImage(), body);
    EXPECT_EQ(window.Header().grab().toImage(), header);
}

// The expected texts come from a second class, built with the same settings and calculated
// directly. The window's own class gets no calculate command here, so its results have to come
// from showing the summary.
TEST(GridClassWindow, TheSummaryWithAutoCalculateShowsFreshResults)
{
    auto expected = ClassBuilder().Students(6).Categories(3).Variant(3).Build();
    expected->CalculateGrades(false);
    GridWindow window(ClassBuilder().Students(6).Categories(3).Variant(3).Build());
    window.ShowTab(1);
    // Turned on while a category is in front, so the return to tab 0 is the step that has to
    // calculate.
    AppState::Global().autoCalculate = true;
    window.ShowTab(0);
    EXPECT_EQ(SummaryTexts(window.Doc()), SummaryTexts(*expected));
    // Two summaries without results would compare equal as well, so the texts must not all be
    // empty.
    EXPECT_FALSE(SummaryTexts(window.Doc()).join(QString()).isEmpty());
    EXPECT_TRUE(window.Doc().IsModified());
    auto* summary = qobject_cast<CGBSumPane*>(&window.Body());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Columns(), 12);
    EXPECT_NE(qobject_cast<CGBSumPaneHeader*>(&window.Header()), nullptr);

    // Clicks select nothing; Select All then Copy takes every summary cell.
    window.Click(window.Body(), 5);
    EXPECT_EQ(window.Body().CurrentCell(), 0);
    // The click selected nothing, so the body is given the focus and made the split's active pane
    // explicitly; the two edit commands are meant for it and not for the names.
    window.Body().setFocus();
    window.Split().SetActivePane(&window.Body());
    window.Command(ID_EDIT_SELECT_ALL_CELLS);
    window.Command(ID_EDIT_COPY);
    // A row ends in a carriage return and each of its cells, the last one included, in a tab: 6
    // students give 6 returns and 6 * 12 = 72 tabs.
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\r')), 6);
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\t')), 6 * 12);
}

TEST(GridClassWindow, OpensAClassFileOnceAndAsksBeforeClosingAModifiedClass)
{
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("algebra.mkb"));
    auto saved = ClassBuilder().Students(3).Categories(1).Build();
    saved->m_info.className = QStringLiteral("Algebra");
    saved->m_file.offerShortcut = 0;
    ASSERT_TRUE(saved->DoSave(path));

    CMainFrame main;
    main.show();
    // The manager is given this string and a callback that returns the main window. Both are
    // declared before it and so outlive it.
    QString webId;
    ClassWindowManager documents([&main] { return &main; }, webId);
    ASSERT_TRUE(documents.OpenDocumentFile(path));
    // Opening the same path again reports success too, so it is the number of sub-windows that
    // shows no second window was made.
    ASSERT_TRUE(documents.OpenDocumentFile(path));
    ASSERT_EQ(main.MdiArea()->subWindowList().size(), 1);
    auto* frame = qobject_cast<CChildFrame*>(main.MdiArea()->subWindowList().front()->widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(documents.ActiveDocument(), frame);
    EXPECT_EQ(frame->Document()->m_info.className, "Algebra");
    // A file that does not exist makes the call return false and leaves an error as the latest
    // message.
    EXPECT_FALSE(documents.OpenDocumentFile(dir.filePath(QStringLiteral("missing.mkb"))));
    EXPECT_EQ(env.prompt().Messages().back().icon, Prompt::Icon::Error);

    // Closing the main window asks for each changed class; Cancel keeps the program open.
    frame->SetModified(true, false);
    env.prompt().QueueAnswer(Prompt::Answer::Cancel);
    // EndProgram returns true after Cancel as well as after No, so its result does not tell
    // whether the program closed. The visibility of the main window and the list of class windows
    // do.
    ASSERT_TRUE(EndProgram(main));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(env.prompt().Messages().back().text.startsWith(QStringLiteral("Save changes to")));
    env.prompt().QueueAnswer(Prompt::Answer::No);
    ASSERT_TRUE(EndProgram(main));
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
}

// The class file opened again by another path, a symbolic or a hard link, is the class
// already open: its window comes to the front, and no second window edits the same file. A
// copy of the file is another class and opens in a window of its own.
TEST(GridClassWindow, AClassOpenedAgainThroughALinkComesToTheFront)
{
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.mkb"));
    const QString other = dir.filePath(QStringLiteral("algebra.mkb"));
    for (const QString& file : {path, other}) {
        auto saved = ClassBuilder().Students(3).Categories(1).Build();
        saved->m_file.offerShortcut = 0;
        ASSERT_TRUE(saved->DoSave(file));
    }
    const QString symbolic = dir.filePath(QStringLiteral("via-link.mkb"));
    const QString hard = dir.filePath(QStringLiteral("hard.mkb"));
    const QString copy = dir.filePath(QStringLiteral("copy.mkb"));
    ASSERT_TRUE(QFile::link(path, symbolic));
    // QFile::link makes a symbolic link on Unix. A hard link needs the POSIX call, which takes
    // encoded file names and returns 0 on success.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_TRUE(QFile::copy(path, copy));

    CMainFrame main;
    main.show();
    QString webId;
    ClassWindowManager documents([&main] { return &main; }, webId);
    ASSERT_TRUE(documents.OpenDocumentFile(path));
    for (const QString& link : {symbolic, hard}) {
        // The other class is brought to the front before each link is opened, so the active
        // document has to change for the check to pass. The count stays at 2, and the class keeps
        // the path it was first opened by instead of taking the link's.
        ASSERT_TRUE(documents.OpenDocumentFile(other));
        ASSERT_EQ(documents.ActiveDocument()->PathName(), other);
        ASSERT_TRUE(documents.OpenDocumentFile(link));
        EXPECT_EQ(main.MdiArea()->subWindowList().size(), 2) << link.toStdString();
        EXPECT_EQ(documents.ActiveDocument()->PathName(), path) << link.toStdString();
    }
    // The copy has the same contents but is a file of its own, so the count rises from 2 to 3:
    // equal contents do not make two paths one class.
    ASSERT_TRUE(documents.OpenDocumentFile(copy));
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 3);
    EXPECT_EQ(documents.ActiveDocument()->PathName(), copy);
}

namespace {

// Right-clicks a cell and chooses the item of the pop-up menu that shows `text`;
// returns the texts the menu offered as it shows them.
QStringList ChooseFromPopUp(GridWindow& window, CGBCellPane& pane, int cell, const QString& text)
{
    QStringList offered;
    // Queued before the event is sent, because sendEvent returns only when the menu has closed and
    // the timer has to fire in the menu's own event loop. The lambda fills `offered` and reads the
    // parameters by reference, so it must run before this function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        // The loop goes on after a match so that the returned list is complete. If two items
        // showed the same text, the later one would be chosen.
        for (QAction* action : menu->actions()) {
            offered << ShownMenuText(action->text());
            if (offered.back() == text)
                chosen = action;
        }
        // Without a match the menu has to be closed here, or sendEvent would go on waiting for a
        // choice. The caller still gets the texts that were offered.
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = window.CellCentre(pane, cell);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane.viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane.viewport(), &event);
    return offered;
}

} // namespace

// The mark falls on the cell that was right-clicked, without a click before it. Cells count from
// 1, rows and columns from 0, so cell 2 is row 0, column 1, which is Score(1, 0, 1).
TEST(GridClassWindow, TheCellPopUpSetsMarksAndChoosesCategories)
{
    GridWindow window(ClassBuilder().Students(4).Categories(2).Build());
    window.ShowTab(1);
    const QStringList offered
        = ChooseFromPopUp(window, window.Body(), 2, QStringLiteral("Mark Assignment Late"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Edit Cell")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Summary")));
    EXPECT_EQ(offered.back(), "Category 2");
    EXPECT_EQ(window.Body().CurrentCell(), 2);
    EXPECT_EQ(window.Score(1, 0, 1)->m_late, 1);

    ChooseFromPopUp(window, window.Body(), 3, QStringLiteral("Category 2"));
    EXPECT_EQ(window.Body().Category(), &window.Category(2));
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 2);

    // Above the summary the pop-up only switches categories, "Classroom" first.
    window.ShowTab(0);
    const QStringList categories = ChooseFromPopUp(window, window.Body(), 1, QStringLiteral("Category 1"));
    EXPECT_EQ(categories, QStringList({"Classroom", "Summary", "Category 1", "Category 2"}));
    EXPECT_EQ(window.Body().Category(), &window.Category(1));
}

// In this mode the ways to the summary tried here end on the first category: its tab, its menu id,
// ShowCategory(0) and the opening of a class.
TEST(GridClassWindow, TheRestrictedPasswordModeKeepsTheSummaryOutOfSight)
{
    GridWindow window(ClassBuilder().Students(3).Categories(2).Build());
    // Written before InitInstance, so the mode is in the profile when the application starts. The
    // application is given the window's own profile, prompt and clock.
    window.Env().profile().WriteInt("scty", "file", PASSWORD_RESTRICTED);
    CGApp app(CGApp::Services {&window.Env().profile(), &window.Env().prompt(), &window.Env().clock()});
    app.SetSplashEnabled(false);
    ASSERT_TRUE(app.InitInstance({}));
    // Kept in a named local so that it lasts to the end of the test. Declared after the window and
    // the application, it is destroyed before both.
    const GridWindow::ProgramInUse running(window, app);

    window.ShowTab(1);
    window.ShowTab(0);
    // Tab 0 was asked for, but the document is at 2, which is Category(1), and the tab bar stands
    // at index 1 to match.
    EXPECT_EQ(window.Doc().m_currentCategory, 2);
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 1);
    window.Frame().OnSelectCategory(ID_SHOW_CATEGORY_FIRST + 1);
    window.Frame().ShowCategory(0);
    EXPECT_EQ(window.Body().Category(), &window.Category(1));
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 1);

    // A class opened now starts on its first category instead of the summary.
    CChildFrame* second = CChildFrame::Open(window.Main(), ClassBuilder().Students(2).Categories(1).Build());
    EXPECT_EQ(second->Document()->m_currentCategory, 2);
    EXPECT_NE(qobject_cast<CGBGradePane*>(second->Split()->Body()), nullptr);
    // So does one opened in the application's own main window, which hands its class
    // windows the application.
    CChildFrame* own = CChildFrame::Open(*app.MainFrame(), ClassBuilder().Students(2).Categories(1).Build());
    EXPECT_EQ(own->Document()->m_currentCategory, 2);
}

// Over the summary, double-clicks run neither command. Over a category, a score or header cell
// asks for the assignment and a name asks for the student.
TEST(GridClassWindow, DoubleClicksAskForTheInformationOfTheStudentOrTheAssignment)
{
    // The router is given a plain pointer to this target, so it is declared before the window and
    // outlives it.
    InfoCommands document;
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    window.Main().Router().SetTarget(CommandRouter::Slot::Document, &document);
    DoubleClick(window, window.Body(), 1);
    DoubleClick(window, window.Header(), 1);
    EXPECT_TRUE(document.ran.empty());

    window.ShowTab(1);
    DoubleClick(window, window.Body(), 2);
    DoubleClick(window, window.Header(), 1);
    DoubleClick(window, window.Names(), 2);
    EXPECT_EQ(document.ran, std::vector<int>({ID_ASSIGNMENT_INFO, ID_ASSIGNMENT_INFO, ID_STUDENT_INFO}));
    window.Main().Router().SetTarget(CommandRouter::Slot::Document, nullptr);
}

TEST(GridClassWindow, TheMainWindowShowsTheClassMenuThatFollowsTheClass)
{
    const QString averages = QStringLiteral("Display Su&bject Averages on Reports");
    // The items a menu shows.
    const auto menuItems = [](CMainFrame& main, const QString& title) {
        // Titles are compared with their mnemonic ampersands. If the bar has no menu of that title
        // the list stays empty, which is how the test sees that the class menu is absent.
        QStringList texts;
        for (QAction* top : main.menuBar()->actions()) {
            if (top->menu() && top->menu()->title() == title) {
                for (QAction* item : top->menu()->actions()) {
                    if (item->isVisible())
                        texts << item->text();
                }
            }
        }
        return texts;
    };
    TestEnvironment env;
    QTemporaryDir dir;
    const auto save = [&dir](const QString& name, bool standards) {
        auto doc = ClassBuilder().Students(2).Categories(1).Build();
        doc->m_standardsBased = standards;
        doc->m_file.offerShortcut = 0;
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a lambda that returns the path.
        EXPECT_TRUE(doc->DoSave(path));
        return path;
    };
    const QString traditional = save(QStringLiteral("traditional.mkb"), false);
    const QString standards = save(QStringLiteral("standards.mkb"), true);

    CMainFrame main;
    main.show();
    QString webId;
    ClassWindowManager documents([&main] { return &main; }, webId);
    EXPECT_TRUE(menuItems(main, QStringLiteral("&Grading")).isEmpty());

    ASSERT_TRUE(documents.OpenDocumentFile(traditional));
    EXPECT_TRUE(menuItems(main, QStringLiteral("&Grading")).contains(QStringLiteral("Auto Calc&ulate")));
    EXPECT_FALSE(menuItems(main, QStringLiteral("&Grading")).contains(averages));
    // No menu in the bar may show the seat command for this class. A top-level action without a
    // menu contributes an empty list.
    for (QAction* top : main.menuBar()->actions()) {
        for (QAction* item : top->menu() ? top->menu()->actions() : QList<QAction*>())
            EXPECT_FALSE(item->isVisible() && item->data().toInt() == ID_CLASS_RESET_SEATS);
    }

    // The averages item comes and goes with the standards-based class in front.
    ASSERT_TRUE(documents.OpenDocumentFile(standards));
    EXPECT_EQ(menuItems(main, QStringLiteral("&Grading")).count(averages), 1);
    // The list is in creation order by default, so windows[0] is the traditional class and
    // windows[1] the standards-based one.
    const QList<QMdiSubWindow*> windows = main.MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    main.MdiArea()->setActiveSubWindow(windows[0]);
    EXPECT_EQ(menuItems(main, QStringLiteral("&Grading")).count(averages), 0);
    // Counted with the traditional class in front. The other class adds two entries, the averages
    // item and a separator, which menuItems lists as an empty text.
    const int items = int(menuItems(main, QStringLiteral("&Grading")).size());
    main.MdiArea()->setActiveSubWindow(windows[1]);
    EXPECT_EQ(menuItems(main, QStringLiteral("&Grading")).count(averages), 1);
    EXPECT_EQ(menuItems(main, QStringLiteral("&Grading")).size(), items + 2); // with its separator

    // Once the last class has gone the short menu is back.
    main.MdiArea()->closeAllSubWindows();
    // Called outside a running event loop, processEvents does not deliver deferred deletions, so
    // they are sent explicitly before the window list and the menus are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(menuItems(main, QStringLiteral("&Grading")).isEmpty());
    EXPECT_FALSE(menuItems(main, QStringLiteral("&File")).isEmpty());
}

TEST(GridClassWindow, ThePrintButtonCanBeOpenedAsSoonAsAClassOrATabIsShown)
{
    GridWindow window(ClassBuilder().Students(5).Categories(2).Build());
    QAction* print = window.Main().Actions().Action(ID_FILE_PRINT);
    ASSERT_NE(print, nullptr);
    // Lets pending focus and activation events arrive and refreshes the actions first. It then
    // asks both sides, since the menu action and the router's answer must agree that printing is
    // possible.
    const auto enabled = [&] {
        QApplication::processEvents();
        window.Main().Actions().RefreshAll();
        return print->isEnabled() && window.Main().Router().State(ID_FILE_PRINT).enabled;
    };
    EXPECT_TRUE(enabled()) << "after the class opened";
    // Another window takes the keyboard (another program, or none given to the program's
    // window at all): the class in front keeps its commands.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(enabled()) << "with another window active";
    // The window starts on tab 0, so beginning with tab 1 makes each click a real change, and the
    // round ends back on the summary. Real mouse clicks are used so that any change of focus they
    // cause is part of the test.
    for (int tab : {1, 2, 0}) {
        QTest::mouseClick(window.Frame().CategoryTabs(), Qt::LeftButton, Qt::NoModifier,
            window.Frame().CategoryTabs()->tabRect(tab).center());
        EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), tab);
        EXPECT_TRUE(enabled()) << "after tab " << tab;
    }
}
