/*
 * Drives the seating chart through a main window, from the Class menu and the seating bar down to
 * the panes of single seats. Each test builds a class with Open and brings the chart to the front
 * with OpenClassroom. Commands then come from menus, buttons or events, and their results are read
 * back from the classroom model, the panes and the document. Answers to dialogs and prompts are
 * queued before the command that asks for them, because the dialog runs to its end inside that
 * command.
 */
#include "GridWindow.h"
#include "PopupMenuChooser.h"
#include "ScriptedDialogs.h"
#include "SeatingTestFiles.h"
#include "classwindow/ClassFeatures.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "seating/SeatAssignmentChoice.h"
#include "seating/SeatRandom.h"
#include "seating/SeatingReset.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBSeatPane.h"
#include "seating/ui/ClassroomLook.h"
#include "shell/CGApp.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The item of a menu that shows the text (its underlined letter left out).
QAction* MenuItem(QMenu& menu, const QString& text)
{
    // Emitted by hand so that whatever is connected to the signal runs as it would for a menu
    // being opened. The texts and states read afterwards are then current without a popup on
    // screen.
    Q_EMIT menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        // Hidden items match too, so a test that cares has to ask isVisible itself. Of two items
        // with the same text the first is returned.
        if (ShownMenuText(action->text()) == text)
            return action;
    }
    return nullptr;
}

// Compares the raw title, ampersand included, whereas MenuItem compares the text as shown. Returns
// null when the menu bar has no such menu.
QMenu* ClassMenu(CMainFrame& main)
{
    for (QAction* top : main.menuBar()->actions()) {
        if (top->menu() && top->menu()->title() == QStringLiteral("&Class"))
            return top->menu();
    }
    return nullptr;
}

// Each call goes through MenuItem and so signals aboutToShow again. Asking a second time after the
// view has changed therefore gives the item's new state.
QAction* ClassMenuItem(CMainFrame& main, const QString& text)
{
    QMenu* menu = ClassMenu(main);
    return menu ? MenuItem(*menu, text) : nullptr;
}

// A class shown in a main window whose classroom orders seats from a seeded generator.
class SeatingChartTest : public ::testing::Test
{
protected:
    void Open(int students)
    {
        // Replaces a window from an earlier call. The student count decides how many seat panes
        // the chart gets (12 students, 12 panes), and each category's three assignments are what
        // the assignment dialog later lists.
        window = std::make_unique<GridWindow>(
            ClassBuilder().Students(students).Categories(2).Assignments(3).Variant(4).Build());
        window->Doc().CalculateGrades(false);
    }

    // Class > Seating Chart, as the teacher picks it.
    CGBClassroomPane& OpenClassroom()
    {
        QAction* item = ClassMenuItem(window->Main(), QStringLiteral("Seating Chart"));
        // EXPECT and not ASSERT, since ASSERT leaves by a plain return, which does not compile in
        // a function that returns a reference.
        EXPECT_TRUE(item && item->isVisible() && item->isEnabled());
        item->trigger();
        // The chart sits in the frame's VIEW_OTHER place. The cast gives null if a view of another
        // type is there.
        auto* classroom = qobject_cast<CGBClassroomPane*>(window->Frame().View(VIEW_OTHER));
        EXPECT_NE(classroom, nullptr);
        return *classroom;
    }

    // Takes command ids as well as the ids of drop-downs, whose button carries the menu. The
    // result is dereferenced at once, so the id must belong to a button on the seating bar.
    QPushButton& SeatingButton(int id) { return *window->Frame().BarButton(CONTEXT_BAR_SEATING, id); }

    // The student on each seat number.
    static std::map<int, QString> Seating(CGBClassroomPane& classroom)
    {
        // The map is ordered by seat number and holds copies of the names, so it is a snapshot
        // that can be compared after the class has been reseated. An empty seat is kept, with an
        // empty name.
        std::map<int, QString> seats;
        for (const auto& seat : classroom.Model().Seats())
            seats[seat->seatNumber] = seat->student ? seat->student->GetName() : QString();
        return seats;
    }

    // The window goes while features and random still exist, whatever order the members are
    // declared in.
    void TearDown() override { window.reset(); }

    // The classrooms order their seats from a seeded generator.
    SeatRandom random{5};
    // Built from random and therefore declared below it: members are initialised in the order of
    // their declaration.
    ClassFeatures features{random};
    std::unique_ptr<GridWindow> window;
};

} // namespace

TEST_F(SeatingChartTest, TheClassMenuOpensTheClassroomWithTheSeatingBarAndTheTabBringsTheGridBack)
{
    Open(12);
    // Reset Seats depends on the view in front: hidden with the grid, visible with the chart, and
    // hidden once more after the tab has brought the grid back at the end.
    EXPECT_FALSE(ClassMenuItem(window->Main(), QStringLiteral("Reset Seats"))->isVisible());
    CGBClassroomPane& classroom = OpenClassroom();
    EXPECT_EQ(classroom.SeatPanes().size(), 12u);
    EXPECT_TRUE(classroom.isVisible());
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_SEATING);
    EXPECT_TRUE(window->Frame().Bar(CONTEXT_BAR_SEATING)->isVisible());
    EXPECT_FALSE(window->Frame().Bar(CONTEXT_BAR_GRID)->isVisible());
    EXPECT_TRUE(SeatingButton(ID_SEATS_RANDOMIZE).isEnabled());
    EXPECT_TRUE(SeatingButton(MENU_SEATS_ARRANGEMENT).isEnabled());
    EXPECT_TRUE(ClassMenuItem(window->Main(), QStringLiteral("Reset Seats"))->isVisible());

    // The Display Assignment drop-down lists the subject's categories.
    QMenu* assignments = SeatingButton(MENU_SEATS_ASSIGNMENT).menu();
    ASSERT_NE(assignments, nullptr);
    QStringList shown;
    Q_EMIT assignments->aboutToShow();
    for (QAction* action : assignments->actions()) {
        if (action->isVisible())
            shown << action->text();
    }
    // Three entries for a class built with two categories: the subject's own list begins with the
    // Summary.
    EXPECT_EQ(shown.size(), 3) << shown.join(QLatin1Char(',')).toStdString();

    // The chart has no tab: none is marked, and a category's tab shows the grid again.
    QTabBar& tabs = *window->Frame().CategoryTabs();
    EXPECT_FALSE(tabs.isTabVisible(tabs.currentIndex()));
    EXPECT_EQ(tabs.tabData(tabs.currentIndex()).toString(), QStringLiteral("Seating Chart"));
    EXPECT_TRUE(tabs.tabText(tabs.currentIndex()).isEmpty());
    // The hidden tab being current is what makes this a change of index. QTabBar emits no
    // currentChanged when the index set is the current one already, so nothing would switch the
    // view if tab 0 had stayed current.
    tabs.setCurrentIndex(0);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_FALSE(window->Frame().Bar(CONTEXT_BAR_SEATING)->isVisible());
    EXPECT_FALSE(ClassMenuItem(window->Main(), QStringLiteral("Reset Seats"))->isVisible());
}

TEST_F(SeatingChartTest, RandomizeAndAlphabetizeFromTheSeatingBarReseatTheClass)
{
    Open(16);
    CGBClassroomPane& classroom = OpenClassroom();
    const std::map<int, QString> listOrder = Seating(classroom);

    // The first shuffle comes from the button and the second from the command, so both routes to
    // the same id are covered.
    SeatingButton(ID_SEATS_RANDOMIZE).click();
    const std::map<int, QString> first = Seating(classroom);
    // A shuffle could by chance give the old order again. The fixed seed of the generator makes
    // the outcome the same in every run, so the inequality can be relied on.
    EXPECT_NE(first, listOrder);
    window->Command(ID_SEATS_RANDOMIZE);
    EXPECT_NE(Seating(classroom), first);
    // Compares the widgets with the model: after two shuffles every pane has to stand at the
    // corner its seat now has.
    for (CGBSeatPane* pane : classroom.SeatPanes())
        EXPECT_EQ(pane->pos(), pane->Seat().corner);
    EXPECT_TRUE(window->Doc().IsModified());

    SeatingButton(ID_SEATS_ALPHABETIZE).click();
    std::vector<QString> bySeat;
    // Goes through the seats by ascending number, so bySeat lists the names in seat order and a
    // sorted list means an alphabetical room.
    for (const auto& [number, name] : Seating(classroom))
        bySeat.push_back(name);
    EXPECT_TRUE(std::is_sorted(bySeat.begin(), bySeat.end()));
    // An empty list counts as sorted as well, so the size shows that all 16 seats were read.
    EXPECT_EQ(bySeat.size(), 16u);
}

TEST_F(SeatingChartTest, AnArrangementAddedFromTheDropDownIsRecalledFromIt)
{
    Open(10);
    CGBClassroomPane& classroom = OpenClassroom();
    QMenu& arrangements = *SeatingButton(MENU_SEATS_ARRANGEMENT).menu();
    EXPECT_FALSE(MenuItem(arrangements, QStringLiteral("Delete this Arrangement"))->isEnabled());
    // Clears the mark first, so that the modified state checked after the trigger comes from
    // adding the arrangement and not from opening the chart.
    window->Doc().SetModified(false, false);

    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("4028"))->setText(QStringLiteral("Front rows"));
        dialog->accept();
    });
    MenuItem(arrangements, QStringLiteral("Add this Arrangement"))->trigger();
    ASSERT_EQ(window->Doc().m_seatArrangements.size(), 1u);
    EXPECT_TRUE(window->Doc().IsModified());
    const std::map<int, QString> saved = Seating(classroom);

    window->Command(ID_SEATS_RANDOMIZE);
    // Recalling proves something only if the room differs from the saved one, so the test stops
    // here when the shuffle changed nothing.
    ASSERT_NE(Seating(classroom), saved);
    // Looked up again through MenuItem, which signals aboutToShow and so lets the drop-down take
    // in the arrangement just saved under its name.
    QAction* recall = MenuItem(arrangements, QStringLiteral("Front rows"));
    ASSERT_NE(recall, nullptr);
    EXPECT_TRUE(recall->isVisible());
    recall->trigger();
    EXPECT_EQ(Seating(classroom), saved);
    for (CGBSeatPane* pane : classroom.SeatPanes())
        EXPECT_EQ(pane->pos(), pane->Seat().corner);
    EXPECT_TRUE(MenuItem(arrangements, QStringLiteral("Delete this Arrangement"))->isEnabled());

    // Only the saved arrangements are listed.
    int listed = 0;
    // Counts by id, both ends of the range included, and skips hidden actions. Front rows is the
    // one arrangement saved, so the sum is 1, and Add and Delete must not add to it.
    for (QAction* action : arrangements.actions()) {
        const int id = action->data().toInt();
        listed += action->isVisible() && id >= ID_SEATS_ARRANGEMENT_FIRST && id <= ID_SEATS_ARRANGEMENT_LAST ? 1 : 0;
    }
    EXPECT_EQ(listed, 1);
}

TEST_F(SeatingChartTest, PrintClassroomAsksAboutLandscapeAndPrintsTheChart)
{
    Open(12);
    CGApp app(CGApp::Services{&window->Env().profile(), &window->Env().prompt(), &window->Env().clock()});
    // Declared after app, so it is destroyed before app is.
    const GridWindow::ProgramInUse running(*window, app);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classroom.pdf"));
    // Printing to a PDF file lets the test read the printed text back without a printer.
    app.Printer().setOutputFormat(QPrinter::PdfFormat);
    app.Printer().setOutputFileName(path);
    // With the grid still in front there is no chart to print, so the command has to be off until
    // OpenClassroom has run.
    EXPECT_FALSE(window->Main().Actions().Action(ID_PRINT_CLASSROOM)->isEnabled());
    OpenClassroom();

    ScriptedDialogs dialogs;
    QPageLayout::Orientation printedOn = QPageLayout::Portrait;
    // The orientation is read while the print command is under way, because it is back to portrait
    // when the command returns. printedOn starts as Portrait, so Landscape can only come from this
    // answer.
    dialogs.Answer([&](QDialog* dialog) {
        printedOn = app.Printer().pageLayout().orientation();
        // Setting the result is enough: ScriptedDialogs hands back dialog.result(), and the
        // dialog's own accept() is not run.
        dialog->setResult(QDialog::Accepted);
    });
    window->Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    window->Command(ID_PRINT_CLASSROOM);
    EXPECT_EQ(printedOn, QPageLayout::Landscape);
    EXPECT_EQ(app.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    ASSERT_FALSE(window->Env().prompt().Messages().empty());
    EXPECT_TRUE(window->Env().prompt().Messages().back().text.contains(QStringLiteral("landscape")));

    const QString text = SeatingTestFiles::PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Built Class"))) << text.toStdString();
    // The first and the last of the 12 students, so a chart cut short at either end of the list is
    // noticed.
    for (const char* name : {"Student001", "Student012"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
}

TEST_F(SeatingChartTest, PrintAndFilePrintPrintTheChartInFrontAndThePrintMenuOffersIt)
{
    Open(12);
    CGApp app(CGApp::Services{&window->Env().profile(), &window->Env().prompt(), &window->Env().clock()});
    const GridWindow::ProgramInUse running(*window, app);
    QTemporaryDir dir;
    app.Printer().setOutputFormat(QPrinter::PdfFormat);
    OpenClassroom();
    // Fetched with the chart already in front, since the item's visible and enabled states depend
    // on the view.
    QAction* printItem = nullptr;
    for (QAction* top : window->Main().menuBar()->actions()) {
        if (top->menu() && top->menu()->title() == QStringLiteral("&Print"))
            printItem = MenuItem(*top->menu(), QStringLiteral("Print Classroom"));
    }
    ASSERT_NE(printItem, nullptr);
    EXPECT_TRUE(printItem->isVisible() && printItem->isEnabled());
    QAction* print = window->Main().Actions().Action(ID_FILE_PRINT);
    // Brings the actions up to date with the chart in front before the state of File > Print is
    // read.
    window->Main().Actions().RefreshAll();
    EXPECT_TRUE(print->isEnabled());

    // The Print button, File > Print and the Print menu's item each print the chart.
    const std::function<void()> ways[] = {
        [&] { window->Command(ID_FILE_PRINT); },
        [&] { print->trigger(); },
        [&] { printItem->trigger(); },
    };
    int n = 0;
    for (const auto& way : ways) {
        // A file for each way, classroom1.pdf to classroom3.pdf. With a shared name, the output of
        // an earlier way could pass for that of one that printed nothing.
        const QString path = dir.filePath(QStringLiteral("classroom%1.pdf").arg(++n));
        app.Printer().setOutputFileName(path);
        // Made anew in each round, so its destructor checks round by round that the way just tried
        // did show its one dialog.
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) { dialog->setResult(QDialog::Accepted); });
        // The prompt gets No here, where the test before answers Yes: the chart has to be printed
        // after either answer.
        window->Env().prompt().QueueAnswer(Prompt::Answer::No);
        way();
        const QString text = SeatingTestFiles::PdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("Student012"))) << n << text.toStdString();
    }
}

TEST_F(SeatingChartTest, TheFirstChartOfAClassFitsTheWindowAndSoDoesTheSeatingBar)
{
    // A window of 1024 x 768 on a screen that may be larger: every seat in sight and every
    // button of the seating bar whole.
    Open(10);
    window->Main().resize(1024, 768);
    // Lets the resize reach the layouts before the chart is made, since the first chart is
    // expected to fit the window as it is then. The second call, after OpenClassroom, settles the
    // layout with the seating bar in place.
    QApplication::processEvents();
    CGBClassroomPane& classroom = OpenClassroom();
    QApplication::processEvents();
    const QRect shown = classroom.viewport()->rect();
    for (CGBSeatPane* pane : classroom.SeatPanes()) {
        // A pane's own position is relative to its parent, so it is mapped to the viewport, where
        // the visible area is measured. contains needs the whole rectangle inside, so a seat cut
        // at the edge fails.
        const QRect rect(pane->mapTo(classroom.viewport(), QPoint(0, 0)), pane->size());
        EXPECT_TRUE(shown.contains(rect)) << pane->Seat().seatIndex << " at " << rect.x() << "," << rect.y();
    }
    QWidget* bar = window->Frame().Bar(CONTEXT_BAR_SEATING);
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        const QRect rect(button->mapTo(&window->Main(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->Main().rect().contains(rect)) << button->text().toStdString();
        // A button squeezed by the layout would still lie inside the window, so its width is also
        // held against the size its text asks for.
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    window->Main().grab().save(SeatingTestFiles::ShotPath(QStringLiteral("first-chart-1024.png")));
}

TEST_F(SeatingChartTest, ScreenshotOfTheMainWindowWithAThirtyStudentClassroomInFront)
{
    Open(30);
    window->Main().resize(1200, 800);
    CGBClassroomPane& classroom = OpenClassroom();
    QApplication::processEvents();
    const QImage image = window->Main().grab().toImage();
    image.save(SeatingTestFiles::ShotPath(QStringLiteral("main-window-classroom.png")));
    EXPECT_EQ(classroom.SeatPanes().size(), 30u);
    // A seat that is not current shows the seat colour in the main window's picture.
    const ClassroomModel& model = classroom.Model();
    // Takes seat 0, or seat 1 when seat 0 is the current one, which need not have the plain seat
    // colour. This needs a class of at least two students.
    const ClassroomSeat& plain
        = model.Seats()[0].get() == model.CurrentSeat() ? *model.Seats()[1] : *model.Seats()[0];
    CGBSeatPane* pane = classroom.PaneOf(&plain);
    // Half the pane's width across and 4 pixels below its top edge, mapped to the main window
    // because the picture was grabbed from that widget.
    const QPoint inside = pane->mapTo(&window->Main(), QPoint(pane->width() / 2, 4));
    EXPECT_EQ(image.pixelColor(inside), ClassroomLook::FromProgram(window->Frame().Program()).seat);
}

TEST_F(SeatingChartTest, DisplayAssignmentShowsTheChosenAssignmentAndTheSummaryAgain)
{
    Open(6);
    CGBClassroomPane& classroom = OpenClassroom();
    QMenu& assignments = *SeatingButton(MENU_SEATS_ASSIGNMENT).menu();
    const QString category = window->Category(1).GetName();

    ScriptedDialogs dialogs;
    QStringList offered;
    dialogs.Answer([&offered](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("6000"));
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        // Row 1 is the second of the three assignments, which is why the seat of student 0 is then
        // expected to hold Score(1, 0, 1).
        list->setCurrentRow(1);
        dialog->accept();
    });
    MenuItem(assignments, category)->trigger();
    // The three assignments of the category and, as the last entry, the one that adds a new
    // assignment.
    ASSERT_EQ(offered.size(), 4) << offered.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(offered.back(), SeatAssignmentChoice::kAddNewAssignment);
    // The reference is used until the end of the test, through the cancelled choice and the return
    // to the summary, so the model has to keep its seat objects when the scores shown change.
    const ClassroomSeat& seat = *classroom.Model().SeatOfStudent(window->Doc().m_students[0].get());
    // Compares pointers: the seat refers to the category's own cell and not to a copy of its
    // score.
    EXPECT_EQ(seat.cell, window->Score(1, 0, 1));
    EXPECT_TRUE(classroom.CurrentSeatPane()->IsEditing());

    // Cancelled, the scores shown stay; the summary entry needs no choice.
    dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
    MenuItem(assignments, category)->trigger();
    EXPECT_EQ(seat.cell, window->Score(1, 0, 1));
    // No answer is queued for this step, so a dialog opened by the summary entry would fail the
    // test as unexpected. The summary has no cell behind it, just the text of the score.
    MenuItem(assignments, window->Doc().SubjectInFront()->m_categories[0]->GetName())->trigger();
    EXPECT_EQ(seat.cell, nullptr);
    EXPECT_FALSE(seat.scoreText.isEmpty());
}

TEST_F(SeatingChartTest, ResetSeatsFromTheDropDownRebuildsTheRoomOrRefusesTooFewSeats)
{
    Open(7);
    CGBClassroomPane& classroom = OpenClassroom();
    QMenu& arrangements = *SeatingButton(MENU_SEATS_ARRANGEMENT).menu();
    // The inner lambda keeps the bare pointers until the dialog runs, which works because the
    // callers pass string literals. Field 1025 takes the rows and 1026 the columns.
    const auto answer = [](const char* rows, const char* columns) {
        return [rows, columns](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("1025"))->setText(QLatin1String(rows));
            dialog->findChild<QLineEdit*>(QStringLiteral("1026"))->setText(QLatin1String(columns));
            dialog->accept();
        };
    };
    ScriptedDialogs dialogs;
    // Escape cancels: nothing is said and the room stays as it was.
    const auto messages = window->Env().prompt().Messages().size();
    // A lambda, so that each call reads the document's present rows and columns and can be held
    // against sizeBefore.
    const auto size = [this] { return std::pair<int, int>{window->Doc().m_seating.m_rows, window->Doc().m_seating.m_columns}; };
    const std::pair<int, int> sizeBefore = size();
    dialogs.Answer([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    MenuItem(arrangements, QStringLiteral("Reset Seats"))->trigger();
    EXPECT_EQ(window->Env().prompt().Messages().size(), messages);
    EXPECT_EQ(size(), sizeBefore);

    // 2 rows of 3 make 6 seats for 7 students, so the reset is refused with both numbers in the
    // message and the seven panes stay.
    dialogs.Answer(answer("2", "3"));
    MenuItem(arrangements, QStringLiteral("Reset Seats"))->trigger();
    EXPECT_EQ(window->Env().prompt().Messages().back().text, SeatingReset::TooFewSeatsText(6, 7));
    EXPECT_EQ(classroom.SeatPanes().size(), 7u);

    // 2 rows of 4 make 8 seats, enough for 7 students, so this reset goes through.
    dialogs.Answer(answer("2", "4"));
    MenuItem(arrangements, QStringLiteral("Reset Seats"))->trigger();
    EXPECT_EQ(window->Doc().m_seating.m_rows, 2);
    EXPECT_EQ(window->Doc().m_seating.m_columns, 4);
    EXPECT_TRUE(classroom.Model().GridOn());
    // The first four students fill the front row, the bottom of the chart.
    std::map<int, QString> seating = Seating(classroom);
    // The map's first entry is the lowest seat number, which has to belong to the first student.
    EXPECT_EQ(seating.begin()->second, window->Doc().m_students[0]->GetName());
    // The room now has eight places, but the panes still number seven, as many as the students.
    EXPECT_EQ(classroom.SeatPanes().size(), 7u);
    EXPECT_TRUE(window->Doc().IsModified());
}

// Every letter of the Class menu's texts is another item's by the time Reset Seats shows, so
// it shares Restore Archive's: R goes to Restore Archive, R again to Reset Seats, and Return
// runs it. With the grid in front Reset Seats is hidden and R is Restore Archive's alone.
TEST_F(SeatingChartTest, ResetSeatsIsReachedFromTheClassMenuByItsLetter)
{
    Open(7);
    OpenClassroom();
    QMenu& classMenu = *ClassMenu(window->Main());
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("1025"))->setText(QStringLiteral("2"));
        dialog->findChild<QLineEdit*>(QStringLiteral("1026"))->setText(QStringLiteral("4"));
        dialog->accept();
    });
    // popup returns at once, where exec would wait for a choice, so the keys can be sent from
    // here. It also signals aboutToShow, which exec would do as well.
    classMenu.popup(QPoint(0, 0));
    // QMenu runs an item straight away when its letter is unique. With a shared letter it just
    // moves the highlight to the next match, so each press is checked through activeAction.
    QTest::keyClick(&classMenu, Qt::Key_R);
    ASSERT_NE(classMenu.activeAction(), nullptr);
    EXPECT_EQ(classMenu.activeAction()->text(), QStringLiteral("&Restore Archive"));
    QTest::keyClick(&classMenu, Qt::Key_R);
    ASSERT_NE(classMenu.activeAction(), nullptr);
    EXPECT_EQ(classMenu.activeAction()->text(), QStringLiteral("&Reset Seats"));
    // The item's dialog is answered inside this call, so the new rows and columns can be read
    // right after it.
    QTest::keyClick(&classMenu, Qt::Key_Return);
    EXPECT_EQ(window->Doc().m_seating.m_rows, 2);
    EXPECT_EQ(window->Doc().m_seating.m_columns, 4);
    EXPECT_FALSE(classMenu.isVisible());
}

TEST_F(SeatingChartTest, TheRoomsMenuOffersTheClassroomAndTheCategoriesAtTheClickOrBesideTheCorner)
{
    Open(6);
    CGBClassroomPane& classroom = OpenClassroom();
    QApplication::processEvents(); // the window laid out with the seating bar
    // Becomes Classroom, then the Summary, then the two built categories: expected[1] is
    // m_categories[0] and expected[2] is m_categories[1].
    QStringList expected = {QStringLiteral("Classroom")};
    for (const auto& category : window->Doc().SubjectInFront()->m_categories)
        expected << category->GetName();

    // A right click on the room, and the menu key with the room in front, which opens the
    // menu beside the view's top-left corner.
    const QPoint click(40, 30);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, click, classroom.Room()->mapToGlobal(click));
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), classroom.mapToGlobal(QPoint()));
    const std::pair<QObject*, QContextMenuEvent*> requests[] = {{classroom.Room(), &mouse}, {&classroom, &key}};
    // The positions wanted, in the order of requests: the mouse menu opens at the click itself,
    // the keyboard menu 5 pixels in from the viewport's corner on both axes.
    const QPoint at[] = {mouse.globalPos(), classroom.viewport()->mapToGlobal(QPoint(5, 5))};
    for (std::size_t i = 0; i < 2; ++i) {
        QStringList items;
        QPoint opened;
        // Set up before the event is sent, as the menu opens and closes inside sendEvent. The text
        // matches no item, so the entries and the position are recorded and the chart stays in
        // front.
        ChooseFromMenu(QStringLiteral("no such item"), &items, &opened);
        QApplication::sendEvent(requests[i].first, requests[i].second);
        EXPECT_EQ(items, expected) << i;
        EXPECT_EQ(opened, at[i]) << i;
        EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    }

    // "Classroom" keeps the chart; a category shows its grid with its tab.
    ChooseFromMenu(QStringLiteral("Classroom"));
    QApplication::sendEvent(classroom.Room(), &mouse);
    // The same object as before, so choosing Classroom with the chart in front must not build a
    // new pane.
    EXPECT_EQ(window->Frame().View(VIEW_OTHER), &classroom);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    ChooseFromMenu(expected[2]);
    QApplication::sendEvent(classroom.Room(), &mouse);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    // expected[2] is the category after the Summary. The document counts it as 2 and the tab bar
    // as index 1, so the two numbers differ by one here.
    EXPECT_EQ(window->Doc().m_currentCategory, 2);
    EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), 1);

    // From the grid, "Classroom" shows the chart again.
    window->Command(ID_SHOW_CATEGORY_FIRST);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    // The pane is fetched from the frame again and checked by type, without using the earlier
    // reference, since the grid has been in front in between.
    EXPECT_NE(qobject_cast<CGBClassroomPane*>(window->Frame().View(VIEW_OTHER)), nullptr);
}

TEST_F(SeatingChartTest, ASeatsMenuAndADoubleClickOpenItsStudentsInformation)
{
    Open(6);
    CGBClassroomPane& classroom = OpenClassroom();
    CGBStudentRecord& student = *window->Doc().m_students[3];
    CGBSeatPane& seat = *classroom.PaneOf(classroom.Model().SeatOfStudent(&student));
    // The grid's cursor stands on another student: the seat's student is the one shown.
    window->Doc().m_currentStudent = 0;

    ScriptedDialogs dialogs;
    QStringList names;
    // Builds an answer that notes the name the dialog shows before it types the new one. The name
    // is captured by value because the argument is a temporary that is gone when the dialog runs;
    // names is captured by reference to collect across both dialogs.
    const auto rename = [&names](const QString& name) {
        return [&names, name](QDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("1007"));
            names << field->text();
            field->setText(name);
            dialog->accept();
        };
    };
    dialogs.Answer(rename(QStringLiteral("Moreau, Claire")));
    QStringList items;
    ChooseFromMenu(QStringLiteral("Edit Student Information"), &items);
    const QPoint inside(seat.width() / 2, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, seat.mapToGlobal(inside));
    QApplication::sendEvent(&seat, &click);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front(), QStringLiteral("Edit Student Information"));
    // After the student's own item the seat's menu goes on like the room's: Classroom, then the
    // categories from the Summary on.
    EXPECT_EQ(items.mid(1, 2), QStringList({QStringLiteral("Classroom"), QStringLiteral("Summary")}));
    EXPECT_EQ(classroom.Model().CurrentSeat(), &seat.Seat()); // selected like a click first
    EXPECT_EQ(student.GetName(), QStringLiteral("Moreau, Claire"));
    // The seat shows the name as it is now.
    EXPECT_EQ(seat.Seat().firstName, QStringLiteral("Claire"));
    EXPECT_EQ(seat.Seat().lastName, QStringLiteral("Moreau"));

    dialogs.Answer(rename(QStringLiteral("Moreau, Claire Anne")));
    QTest::mouseDClick(&seat, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(student.GetName(), QStringLiteral("Moreau, Claire Anne"));
    EXPECT_EQ(seat.Seat().firstName, QStringLiteral("Claire Anne"));
    ASSERT_EQ(names.size(), 2);
    // The first dialog did not show student 0, where the grid's cursor stands. The second showed
    // the name typed into the first, so it opened on the same student.
    EXPECT_NE(names[0], window->Doc().m_students[0]->GetName());
    EXPECT_EQ(names[1], QStringLiteral("Moreau, Claire"));
    EXPECT_TRUE(window->Doc().IsModified());
}

TEST_F(SeatingChartTest, AddNewAssignmentIsDescribedInTheAssignmentInformationDialogAndCancelAddsNothing)
{
    Open(6);
    CGBClassroomPane& classroom = OpenClassroom();
    QMenu& assignments = *SeatingButton(MENU_SEATS_ASSIGNMENT).menu();
    CGBCategory& category = window->Category(1);
    const int columns = category.m_columnCount;
    // The last entry, the one for a new assignment, stands for the column just past the existing
    // ones. The new record, header and cells are therefore looked up at index columns further
    // down.
    ASSERT_EQ(SeatAssignmentChoice::Entries(category).back().column, columns); // every column scored
    const auto chooseNew = [](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("6000"));
        list->setCurrentRow(list->count() - 1);
        dialog->accept();
    };

    // Closed without Close: no column, the seats as they were.
    ScriptedDialogs dialogs;
    // Two dialogs follow each other, the list and then the assignment's details, so their answers
    // have to be queued in that order.
    dialogs.Answer(chooseNew);
    QString title;
    dialogs.Answer([&title](QDialog* dialog) {
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1050"))->text(), QStringLiteral("1.0"));
        dialog->reject();
    });
    MenuItem(assignments, category.GetName())->trigger();
    EXPECT_EQ(title, QStringLiteral("Assignment Information"));
    EXPECT_EQ(category.m_columnCount, columns);
    // The chart still shows the summary, which leaves a seat's cell null.
    EXPECT_EQ(classroom.Model().Seats()[0]->cell, nullptr);

    // Described: a column of its own with its ID, description and maximum, shown on the seats.
    dialogs.Answer(chooseNew);
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("1008"))->setText(QStringLiteral("Map work"));
        dialog->findChild<QLineEdit*>(QStringLiteral("1012"))->setText(QStringLiteral("MW"));
        dialog->findChild<QLineEdit*>(QStringLiteral("1018"))->setText(QStringLiteral("20"));
        dialog->accept();
    });
    MenuItem(assignments, category.GetName())->trigger();
    // ASSERT, because the lines below read the new column and would have nothing to read without
    // it.
    ASSERT_EQ(category.m_columnCount, columns + 1);
    EXPECT_EQ(category.AssignRecord(columns)->m_description, QStringLiteral("Map work"));
    // Header row 0 holds the ID and row 1 the maximum of a column.
    EXPECT_EQ(category.HeaderCell(0, columns)->m_text, QStringLiteral("MW"));
    EXPECT_EQ(category.HeaderCell(1, columns)->m_text, QStringLiteral("20"));
    EXPECT_EQ(classroom.Model().Title(), QStringLiteral("Map work"));
    EXPECT_EQ(classroom.Model().Subtitle(), QStringLiteral("20"));
    const ClassroomSeat& seat = *classroom.Model().SeatOfStudent(window->Doc().m_students[0].get());
    // The seat of student 0 points at that student's cell in the new column, ready to take a
    // score.
    EXPECT_EQ(seat.cell, category.Cell(0, columns));
}
