#include "GridWindow.h"
#include "PrintAnswers.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "shell/CMainToolBar.h"
#include "support/ClassBuilder.h"
#include "widgets/DialogTitleWidth.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::unique_ptr<CGDoc> NamedClass(const QString& name)
{
    auto doc = ClassBuilder().Students(20).Categories(1).Assignments(3).Build();
    doc->m_info.className = name;
    doc->SetTitle(QString());
    return doc;
}

// A class of two subjects: the subject tab strip has somewhere to go.
std::unique_ptr<CGDoc> TwoSubjectClass(const QString& name)
{
    auto doc = NamedClass(name);
    auto second = ClassBuilder().Students(20).Categories(2).Build();
    second->m_subjects.front()->m_name = QStringLiteral("Reading");
    doc->m_subjects.push_back(std::move(second->m_subjects.front()));
    doc->m_subjects.back()->SetDocument(doc.get());
    return doc;
}

// Three classes in one main window that has the keyboard, "C" in front.
class ThreeClasses
{
public:
    ThreeClasses()
        : m_window(NamedClass(QStringLiteral("A")))
    {
        CChildFrame::Open(Main(), NamedClass(QStringLiteral("B")));
        CChildFrame::Open(Main(), NamedClass(QStringLiteral("C")));
        Main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    CMainFrame& Main() { return m_window.Main(); }
    QMdiArea& Area() { return *Main().MdiArea(); }
    CChildFrame& Front() { return *qobject_cast<CChildFrame*>(Area().activeSubWindow()->widget()); }
    QString FrontName() { return Area().activeSubWindow()->windowTitle(); }
    ScriptedPrompt& Prompt() { return m_window.Env().prompt(); }

private:
    GridWindow m_window;
};

// The context bars a class window shows.
QList<int> ShownBars(const CChildFrame& frame)
{
    QList<int> shown;
    for (int bar = 0; const QWidget* widget = frame.Bar(bar); ++bar) {
        if (!widget->isHidden())
            shown << bar;
    }
    return shown;
}

} // namespace

TEST(ClassWindows, ARestoredClassWindowShowsItsGrid)
{
    ThreeClasses classes;
    for (QMdiSubWindow* window : classes.Area().subWindowList()) {
        classes.Area().setActiveSubWindow(window);
        window->showNormal();
        QApplication::processEvents();
        const auto* frame = qobject_cast<CChildFrame*>(window->widget());
        EXPECT_FALSE(window->isMaximized());
        EXPECT_GE(window->height(), classes.Area().viewport()->height() / 2) << window->windowTitle().toStdString();
        EXPECT_GE(frame->Split()->Body()->viewport()->height(), 8 * GridStyle::RowHeight());
    }
}

// Whenever a class window comes to the front (opened, brought there by Ctrl+Tab though never
// clicked in, or left in front when another closes) the grid has the keyboard: Down moves its
// current cell and Right leaves the subject as it is.
TEST(ClassWindows, TheGridHasTheKeyboardWhenAClassComesToTheFront)
{
    GridWindow window(TwoSubjectClass(QStringLiteral("A")));
    CMainFrame& main = window.Main();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QMdiArea& area = *main.MdiArea();
    const auto gridHasTheKeyboard = [&](const std::string& how) {
        QApplication::processEvents();
        auto& frame = *qobject_cast<CChildFrame*>(area.activeSubWindow()->widget());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << how;
        EXPECT_TRUE(frame.Split()->isAncestorOf(focus)) << how << ": " << focus->metaObject()->className() << " "
                                                        << focus->objectName().toStdString();
        const ClassWindow::GridCursor before = frame.Cursor();
        QTest::keyClick(focus, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QApplication::processEvents();
        EXPECT_EQ(frame.Document()->SubjectInFront(), frame.Document()->m_subjects.front().get()) << how;
        EXPECT_EQ(frame.SubjectTabs()->currentIndex(), 0) << how;
        EXPECT_NE(frame.Cursor().row, before.row) << how;
    };
    gridHasTheKeyboard("the first class opened");
    CChildFrame::Open(main, TwoSubjectClass(QStringLiteral("B")));
    CChildFrame::Open(main, TwoSubjectClass(QStringLiteral("C")));
    gridHasTheKeyboard("a class opened");
    for (const char* name : {"A", "B"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(area.activeSubWindow()->windowTitle(), QLatin1String(name));
        gridHasTheKeyboard(std::string("Ctrl+Tab to ") + name);
    }
    qobject_cast<CChildFrame*>(area.activeSubWindow()->widget())->SetModified(false, false);
    area.activeSubWindow()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gridHasTheKeyboard("the class left in front");
}

// A class brought back to the front by Ctrl+Tab comes back to the cell the teacher left in it:
// a score or a maximum typed there lands there, and Enter goes on from it.
TEST(ClassWindows, AClassBackInFrontTakesTheKeysAtTheCellLeftInIt)
{
    ThreeClasses classes;
    const int row = 2;
    const int column = 1;
    const struct {
        const char* place;
        CGBCellPane* (CGBSplit::*pane)() const;
        int headerRow; // -1 for a score
        int rowAfterEnter;
    } places[] = {
        {"a score", &CGBSplit::Body, -1, row + 1},
        {"a maximum", &CGBSplit::HeaderPane, 1, 0},
    };
    for (const auto& place : places) {
        ASSERT_EQ(classes.FrontName(), "C");
        CChildFrame& front = classes.Front();
        front.CategoryTabs()->setCurrentIndex(1);
        QApplication::processEvents();
        CGBCategory& category = *front.Document()->SubjectInFront()->Category(1);
        CGBCellPane& pane = *(front.Split()->*place.pane)();
        const int cell = (place.headerRow < 0 ? row : place.headerRow) * pane.Columns() + column + 1;
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pane.GetCellRect(cell).center() - pane.ContentOffset());
        for (const char* name : {"A", "B", "C"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
            ASSERT_EQ(classes.FrontName(), QLatin1String(name)) << place.place;
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("21"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const CGBCellRecord* typed = place.headerRow < 0 ? category.Cell(row, column) : category.HeaderCell(place.headerRow, column);
        ASSERT_NE(typed, nullptr) << place.place;
        EXPECT_EQ(typed->m_text, "21") << place.place;
        EXPECT_EQ(front.Cursor().row, place.rowAfterEnter) << place.place;
        EXPECT_EQ(front.Cursor().column, column) << place.place;
    }
}

TEST(ClassWindows, CtrlF6AndCtrlTabCycleTheClassWindowsFromAnywhere)
{
    ThreeClasses classes;
    struct Keys {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList fronts; // the class in front after each of three presses, from "C"
    };
    const QStringList forward {"A", "B", "C"};
    const QStringList backward {"B", "A", "C"};
    const Keys cases[] = {
        {Qt::Key_F6, Qt::ControlModifier, forward},
        {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, backward},
        {Qt::Key_Tab, Qt::ControlModifier, forward},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, backward},
        // Ctrl+Shift+Tab as a desktop's keyboard matches it to shortcuts.
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, backward},
    };
    // Where the keyboard may be in the main window.
    const std::pair<const char*, std::function<QWidget*()>> places[] = {
        {"score grid", [&] { return static_cast<QWidget*>(classes.Front().Split()->Body()); }},
        {"name column", [&] { return static_cast<QWidget*>(classes.Front().Split()->NamePane()); }},
        {"cell editor", [&] {
             classes.Front().CategoryTabs()->setCurrentIndex(1);
             QApplication::processEvents();
             CGBCellPane& scores = *classes.Front().Split()->Body();
             QTest::mouseClick(scores.viewport(), Qt::LeftButton, Qt::NoModifier,
                 scores.GetCellRect(1).center() - scores.ContentOffset());
             classes.Main().Actions().Run(ID_EDIT_CELL);
             return static_cast<QWidget*>(scores.Editor());
         }},
        {"category tabs", [&] { return static_cast<QWidget*>(classes.Front().CategoryTabs()); }},
        {"main window", [&] { return static_cast<QWidget*>(&classes.Main()); }},
    };
    for (const auto& [place, target] : places) {
        for (const Keys& keys : cases) {
            ASSERT_EQ(classes.FrontName(), "C");
            for (const QString& expected : keys.fronts) {
                QWidget* widget = target();
                ASSERT_NE(widget, nullptr);
                widget->setFocus();
                QTest::keyClick(widget, keys.key, keys.modifiers);
                QApplication::processEvents();
                EXPECT_EQ(classes.FrontName().toStdString(), expected.toStdString())
                    << place << ", " << QKeySequence(keys.key | keys.modifiers).toString().toStdString();
            }
        }
    }
}

// Ctrl+F4 closes the class in front from wherever the keyboard is in the main window, asking
// to save a changed class as the close button does: Cancel keeps it, No closes it. The window
// menu's Close has the desktop's close key, which is Ctrl+W on some desktops (as here).
TEST(ClassWindows, CtrlF4ClosesTheClassInFrontAskingToSave)
{
    ThreeClasses classes;
    for (QMdiSubWindow* window : classes.Area().subWindowList()) {
        for (QAction* action : window->systemMenu()->actions()) {
            if (action->text() == QLatin1String("&Close"))
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        }
    }
    const std::function<QWidget*()> places[] = {
        [&] { return static_cast<QWidget*>(classes.Front().Split()->NamePane()); },
        [&] { return static_cast<QWidget*>(classes.Front().CategoryTabs()); },
        [&] { return static_cast<QWidget*>(&classes.Main()); },
    };
    ScriptedPrompt& prompt = classes.Prompt();
    QStringList fronts;
    for (const auto& place : places) {
        classes.Front().SetModified(true, false);
        const std::size_t asked = prompt.Messages().size();
        prompt.QueueAnswer(Prompt::Answer::Cancel);
        QTest::keyClick(place(), Qt::Key_F4, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(prompt.Messages().size(), asked + 1);
        EXPECT_TRUE(prompt.Messages().back().text.startsWith(QStringLiteral("Save changes to"))) << prompt.Messages().back().text.toStdString();
        const QString kept = classes.FrontName();
        EXPECT_EQ(classes.Area().subWindowList().size(), 3 - fronts.size()) << "Cancel keeps the class";

        prompt.QueueAnswer(Prompt::Answer::No);
        QTest::keyClick(place(), Qt::Key_F4, Qt::ControlModifier);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        fronts << kept;
        EXPECT_EQ(classes.Area().subWindowList().size(), 3 - fronts.size());
        for (QMdiSubWindow* window : classes.Area().subWindowList())
            EXPECT_FALSE(fronts.contains(window->windowTitle())) << window->windowTitle().toStdString();
        if (classes.Area().subWindowList().isEmpty())
            break;
    }
    EXPECT_TRUE(classes.Area().subWindowList().isEmpty());
}

// Under a dialog of the class in front (Customize Report of its Subject Report), no window key
// brings another class to the front; each class then shows exactly the bar of its view in
// front, also after the keys cycle the windows.
TEST(ClassWindows, NoWindowKeyActsUnderADialogAndEachClassShowsTheBarOfItsView)
{
    GridWindow window(NamedClass(QStringLiteral("A")));
    CMainFrame& main = window.Main();
    CChildFrame& a = window.Frame();
    CChildFrame& b = *CChildFrame::Open(main, NamedClass(QStringLiteral("B")));
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().first());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QMdiArea& area = *main.MdiArea();
    const auto front = [&area] { return area.activeSubWindow()->windowTitle().toStdString(); };
    ASSERT_EQ(front(), "A");
    a.Document()->m_currentStudent = 0;
    a.ShowClassView(*ClassViewRegistry::Installed().ForCommand(ID_ASSIGNMENT_INFO)); // Class Statistics
    ASSERT_EQ(ShownBars(a), QList<int>{CONTEXT_BAR_STATISTICS});

    std::string frontUnderDialog;
    bool dialogShown = false;
    QTimer::singleShot(100, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        dialogShown = dialog != nullptr;
        if (!dialog)
            return;
        // Where the keys may land: the dialog, or the main window the window manager gave them to.
        for (QWidget* target : {dialog, static_cast<QWidget*>(&main)}) {
            QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_F6, Qt::ControlModifier);
        }
        frontUnderDialog = front();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    window.Command(ID_SUBJECT_REPORT);
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(frontUnderDialog, "A");
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::processEvents();
    EXPECT_EQ(front(), "A");
    EXPECT_EQ(ShownBars(a), QList<int>{CONTEXT_BAR_STUDENT_REPORT});

    // Cycling the windows: each shows its own bar alone, the grid's with its toolbar and status bar.
    for (int round = 0; round < 2; ++round) {
        a.Split()->setFocus();
        QTest::keyClick(&main, Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(front(), "B");
        EXPECT_EQ(ShownBars(b), QList<int>{CONTEXT_BAR_GRID});
        EXPECT_EQ(main.ContextBar(), CONTEXT_BAR_GRID);
        EXPECT_TRUE(main.GradebookToolBar()->isVisible());
        QTest::keyClick(&main, Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(front(), "A");
        EXPECT_EQ(ShownBars(a), QList<int>{CONTEXT_BAR_STUDENT_REPORT});
        EXPECT_EQ(main.ContextBar(), CONTEXT_BAR_STUDENT_REPORT);
    }
}

// The status bar names the current cell's student as every output names it, an archived one
// without the mark, and the cell's assignment after a "/" when its column has an ID; it shows
// the class in front's: nothing for a class just opened, the cell left in a class brought back.
TEST(ClassWindows, TheStatusBarNamesTheCurrentCellOfTheClassInFront)
{
    GridWindow window(NamedClass(QStringLiteral("A")));
    CMainFrame& main = window.Main();
    const auto shown = [&main] {
        QApplication::processEvents();
        return main.statusBar()->currentMessage();
    };
    const QString name = window.Doc().m_students[0]->GetName();
    window.Doc().m_students[0]->SetArchived(true);
    window.ShowTab(1);
    window.Category(1).HeaderCell(0, 1)->SetText(QString());
    window.Click(window.Body(), 1);
    EXPECT_EQ(shown(), name + QStringLiteral("/A1"));
    window.Click(window.Body(), 2);
    EXPECT_EQ(shown(), name);
    window.Click(window.Names(), 1);
    EXPECT_EQ(shown(), name);

    window.Click(window.Body(), 3);
    CChildFrame::Open(main, NamedClass(QStringLiteral("B")));
    EXPECT_EQ(shown(), QString());
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().first());
    EXPECT_EQ(shown(), name + QStringLiteral("/A3"));
}

// The title bar names the class in front, maximized as a class opens, and the program once;
// the program alone once no class is open.
TEST(ClassWindows, TheTitleBarNamesTheClassInFrontAndTheProgramOnce)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Marklow Rudodiruv"));
    {
        GridWindow window(NamedClass(QStringLiteral("Algebra")));
        CMainFrame& main = window.Main();
        QApplication::processEvents();
        QMdiSubWindow* front = main.MdiArea()->activeSubWindow();
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->isMaximized());
        EXPECT_EQ(DialogTitleWidth::ShownTitle(main), front->windowTitle() + QStringLiteral(" \u2014 Marklow Rudodiruv"));
        front->showNormal();
        EXPECT_EQ(DialogTitleWidth::ShownTitle(main), QStringLiteral("Marklow Rudodiruv"));
    }
    QGuiApplication::setApplicationDisplayName(before);
}

TEST(ClassWindows, ClosingTheLastClassLeavesNoClassToolbarOrGradingText)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    CMainFrame& main = window.Main();
    CChildFrame::Open(main, ClassBuilder().Students(2).Categories(1).Build());
    QApplication::processEvents();
    const auto closeFront = [&main] {
        QMdiSubWindow* front = main.MdiArea()->activeSubWindow();
        qobject_cast<CChildFrame*>(front->widget())->SetModified(false, false);
        front->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };

    closeFront();
    EXPECT_TRUE(main.GradebookToolBar()->isVisible());
    EXPECT_EQ(main.Indicator(1)->text(), " Unweighted Points ");

    closeFront();
    EXPECT_FALSE(main.GradebookToolBar()->isVisible());
    EXPECT_TRUE(main.Indicator(1)->text().trimmed().isEmpty());
    EXPECT_TRUE(main.Indicator(2)->text().trimmed().isEmpty());
    EXPECT_TRUE(main.statusBar()->isVisible());
    EXPECT_EQ(DialogTitleWidth::ShownTitle(main), QGuiApplication::applicationDisplayName());
    EXPECT_FALSE(main.ClassMenuShown());

    // The next class brings them back.
    CChildFrame::Open(main, ClassBuilder().Students(2).Categories(1).Build());
    QApplication::processEvents();
    EXPECT_TRUE(main.GradebookToolBar()->isVisible());
    EXPECT_EQ(main.Indicator(1)->text(), " Unweighted Points ");
}

TEST(ClassWindows, AReportChangeAfterItsDialogKeepsTheClassInFront)
{
    GridWindow window(NamedClass(QStringLiteral("A")));
    CMainFrame& main = window.Main();
    CChildFrame::Open(main, NamedClass(QStringLiteral("B")));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QMdiArea& area = *main.MdiArea();
    auto* b = qobject_cast<CChildFrame*>(area.activeSubWindow()->widget());
    b->Document()->m_currentStudent = 0;
    const auto front = [&area] { return area.activeSubWindow()->windowTitle().toStdString(); };

    for (int id : {ID_SUBJECT_REPORT, ID_PROFICIENCY_REPORT, ID_DEFICIENCY_REPORT}) {
        // The report in front has the keyboard when Customize Report closes, as after a shown dialog.
        if (auto* report = qobject_cast<QWidget*>(b->View(VIEW_OTHER)))
            report->setFocus();
        QApplication::processEvents();
        // Customize Report shown as the program shows it, and OK pressed.
        QTimer::singleShot(100, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        window.Command(id);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The main window has the keyboard again once the dialog is gone.
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QApplication::processEvents();
        EXPECT_EQ(front(), "B") << id;
        EXPECT_TRUE(b->isAncestorOf(QApplication::focusWidget())) << id;
    }

    // A print of several grids from B's grid, which it builds again one after the other.
    b->ShowView(VIEW_GRID);
    b->ShowCategory(2);
    b->Split()->Body()->setFocus();
    QTemporaryDir dir;
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // names or numbers
        PrintTo(dialogs, dir.filePath(QStringLiteral("gradebook.pdf")));
        window.Command(ID_PRINT_GRADEBOOK);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::processEvents();
    EXPECT_EQ(front(), "B");
    EXPECT_TRUE(b->isAncestorOf(QApplication::focusWidget()));
}
