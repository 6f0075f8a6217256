#include "GridWindow.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBAttendanceGradePane.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassViewRegistry.h"
#include "model/CGBCategory.h"
#include "records/CGBSeatArrangement.h"
#include "resources/ContextBarIds.h"
#include "setup/ui/CGBDialogEnterStudentInfo.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"
#include "widgets/PopupMenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

QStringList TopLevelTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        titles.append(action->text());
    return titles;
}

QMenu* TopLevelMenu(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction* ItemOf(QMenu* menu, int id)
{
    for (QAction* action : menu->actions()) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

// The letter that Alt, or a key in an open menu, goes to: the one after the first single
// "&" ("&&" shows an ampersand); none without one.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

QStringList ItemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << item->text();
    return texts;
}

// The Class menu shows 23 items, whose texts have 21 letters between them, each another item's.
// These two have none: sharing a letter would leave its other item to be chosen by two presses
// in every view.
const QStringList kNoLetterLeft = {
    QStringLiteral("Rudodiruv Color Off"), QStringLiteral("Rudodiruv Color On"), QStringLiteral("Configure Email...")};

// The one letter two items share: Reset Seats shows only with the seating chart in front, and
// there it shares Restore Archive's letter (the first press goes to Restore Archive, the second
// to Reset Seats).
const QStringList kSharedLetter = {QStringLiteral("&Restore Archive"), QStringLiteral("&Reset Seats")};

// The Attendance menu's months, named after the class's own months as they were typed.
bool NamedByTheClass(const QAction* item)
{
    const int id = item->data().toInt();
    return id > ID_ATTENDANCE_MONTH_FIRST && id <= ID_ATTENDANCE_MONTH_LAST;
}

// "where: x (First, Second)" for each letter that items of one menu share, shown or hidden,
// enabled or not, with `everyItem` "where: no letter (Item)" for each item shown without one,
// and the same for each submenu, which is an item of its menu itself.
void AddMnemonicFaults(const QList<QAction*>& items, const QString& where, bool everyItem, QStringList& faults)
{
    std::map<QChar, QStringList> byLetter;
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        if (const QChar letter = Mnemonic(item->text()); !letter.isNull())
            byLetter[letter] << item->text();
        else if (everyItem && item->isVisible() && !kNoLetterLeft.contains(item->text()) && !NamedByTheClass(item))
            faults << QStringLiteral("%1: no letter (%2)").arg(where, item->text());
        if (item->menu())
            AddMnemonicFaults(item->menu()->actions(), where + QStringLiteral(" > ") + item->text(), everyItem, faults);
    }
    for (const auto& [letter, texts] : byLetter) {
        if (texts.size() > 1 && texts != kSharedLetter)
            faults << QStringLiteral("%1: %2 (%3)").arg(where, letter, texts.join(QStringLiteral(", ")));
    }
}

// The shared and missing letters of a menu bar's menus, a line each.
std::string MnemonicFaults(QMenuBar* bar)
{
    QStringList faults;
    AddMnemonicFaults(bar->actions(), QStringLiteral("menu bar"), true, faults);
    return faults.join(QLatin1Char('\n')).toStdString();
}

// Brings a view of the class to the front as the teacher does: the summary and a category by
// their tabs, a report, graph or tool by itself, an attendance month by its command.
void ShowView(GridWindow& window, const ClassView& view)
{
    if (view.kind == ClassView::Kind::Summary)
        window.ShowTab(0);
    else if (view.kind == ClassView::Kind::Category)
        window.ShowTab(1);
    else if (view.makeWidget)
        window.Frame().ShowClassView(view);
    else
        window.Command(view.command);
}

// Answers File > Auto Save with a check mark and renames the gradebook colour item.
class FakeApplication : public CommandTarget
{
public:
    bool Handles(int id) const override { return id == ID_FILE_AUTO_SAVE || id == ID_CLASS_GRADEBOOK_COLOR; }
    void Run(int id) override { ran.push_back(id); }
    CommandState State(int id) const override
    {
        CommandState state;
        if (id == ID_FILE_AUTO_SAVE)
            state.checked = true;
        else
            state.text = QStringLiteral("Rudodiruv Color On");
        return state;
    }
    std::vector<int> ran;
};

} // namespace

TEST(MenuBar, ShowsTheShortMenuWithoutAClassAndTheFullMenuWithOne)
{
    CMainFrame frame;
    EXPECT_EQ(TopLevelTitles(frame.menuBar()), (QStringList{"&File", "&View", "&Help"}));
    frame.ShowClassMenu(true);
    EXPECT_EQ(TopLevelTitles(frame.menuBar()),
        (QStringList{"&File", "&Edit", "&Class", "&Grading", "&Print", "&Attendance", "G&raphs", "&Web/EMail", "&View", "&Help"}));
    QMenu* file = TopLevelMenu(frame.menuBar(), "&File");
    ASSERT_NE(file, nullptr);
    QAction* import = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == "&Import")
            import = action;
    }
    ASSERT_NE(import, nullptr);
    ASSERT_NE(import->menu(), nullptr);
    EXPECT_NE(ItemOf(import->menu(), ID_IMPORT_STUDENT_NAMES), nullptr);
}

TEST(MenuBar, ItemsShowTheStateOfTheirHandlerWhenTheMenuOpens)
{
    CMainFrame frame;
    FakeApplication app;
    frame.Router().SetTarget(CommandRouter::Slot::Application, &app);
    frame.ShowClassMenu(true);

    QMenu* file = TopLevelMenu(frame.menuBar(), "&File");
    QMenu* classMenu = TopLevelMenu(frame.menuBar(), "&Class");
    Q_EMIT file->aboutToShow();
    Q_EMIT classMenu->aboutToShow();

    QAction* autoSave = ItemOf(file, ID_FILE_AUTO_SAVE);
    ASSERT_NE(autoSave, nullptr);
    EXPECT_TRUE(autoSave->isEnabled());
    EXPECT_TRUE(autoSave->isChecked());
    EXPECT_EQ(autoSave->statusTip(), QStringLiteral("Save the class automatically while the program is idle"));
    EXPECT_EQ(ItemOf(classMenu, ID_CLASS_GRADEBOOK_COLOR)->text(), QStringLiteral("Rudodiruv Color On"));
    // Saving belongs to the class document, which is not there: present and disabled.
    EXPECT_FALSE(ItemOf(file, ID_FILE_SAVE)->isEnabled());

    ItemOf(file, ID_FILE_AUTO_SAVE)->trigger();
    ItemOf(file, ID_FILE_SAVE)->trigger();
    EXPECT_EQ(app.ran, std::vector<int>{ID_FILE_AUTO_SAVE});
}

TEST(MenuBar, CommandActionsCarryTheirShortcutsAndPrompts)
{
    CMainFrame frame;
    QAction* help = frame.Actions().Action(ID_HELP_TOPICS);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->shortcuts(), (QList<QKeySequence>{QKeySequence("F1"), QKeySequence("Shift+F1")}));
    EXPECT_EQ(help->iconText(), QStringLiteral("User Guide"));
    EXPECT_EQ(frame.Actions().Action(ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(frame.Actions().Action(ID_CALCULATE_GRADES)->statusTip(), QStringLiteral("Calculate the averages and letter grades"));
    EXPECT_EQ(frame.Actions().Action(4242), nullptr);
}

TEST(MenuBar, RecentFilesTakeThePlaceOfTheRecentFileItem)
{
    CMainFrame frame;
    QMenu* file = TopLevelMenu(frame.menuBar(), "&File");
    Q_EMIT file->aboutToShow();
    QAction* placeholder = ItemOf(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(placeholder->isEnabled());

    frame.Actions().SetRecentFiles({{"&1 a.mkb", {}}, {"&2 b.mkb", {}}});
    Q_EMIT file->aboutToShow();
    Q_EMIT file->aboutToShow();
    EXPECT_FALSE(placeholder->isVisible());
    QStringList labels;
    for (QAction* action : file->actions()) {
        const int id = action->data().toInt();
        if (action->isVisible() && id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4)
            labels.append(QString::number(id) + " " + action->text());
    }
    EXPECT_EQ(labels, (QStringList{"57616 &1 a.mkb", "57617 &2 b.mkb"}));
}

// Alt and a letter, or the letter in an open menu, goes to one item: every item of a menu
// has an underlined letter and no two share theirs (but the pair above), in the main window
// alone or with a class open, whose File menu holds the main window's items too, whichever
// view of the class is in front (the Class menu shows Reset Seats with the seating chart, and
// the seating bar its drop-downs), in the pop-ups of the cells, the seats and the attendance
// days, and on the buttons of the Enter Student Information dialog. The items named by the
// class, its categories, attendance codes and seating arrangements, take the first of their
// letters that no item of their menu has, their texts shown as typed.
TEST(MenuBar, EveryItemOfAMenuHasAnUnderlinedLetterOfItsOwn)
{
    {
        CMainFrame frame;
        frame.Actions().RefreshMenuBar();
        EXPECT_EQ(MnemonicFaults(frame.menuBar()), "");
    }
    GridWindow window(ClassBuilder().Students(3).Categories(2).Build());
    window.Category(1).m_name = QStringLiteral("Homework");
    window.Category(2).m_name = QStringLiteral("Tests & Quizzes");
    for (const char* name : {"Groups", "Reading circle"}) {
        window.Doc().m_seatArrangements.push_back(std::make_unique<CGBSeatArrangement>());
        window.Doc().m_seatArrangements.back()->m_name = QLatin1String(name);
    }
    ClassAttendance attendance(window.Doc());
    ASSERT_EQ(AttendanceSetUpOperation::Apply(attendance, {QDate(2024, 9, 2), QDate(2024, 10, 31), std::nullopt, std::nullopt},
                  window.Env().prompt(), &window.Env().profile()),
        AttendanceOutcome::Done);
    window.Frame().FillTabs();
    window.Main().Actions().SetRecentFiles({{"&1 a.mkb", {}}, {"&2 b.mkb", {}}});
    int shown = 0;
    int withResetSeats = 0;
    for (const ClassView& view : ClassViewRegistry::Installed().Views()) {
        if (!view.OfferedTo(window.Doc()) || !view.Built())
            continue;
        ShowView(window, view);
        window.Main().Actions().RefreshMenuBar();
        EXPECT_EQ(window.Main().menuBar()->actions().size(), 10);
        EXPECT_EQ(MnemonicFaults(window.Main().menuBar()), "") << view.tab.toStdString() << " " << view.command;
        ++shown;
        withResetSeats += window.MenuItem({QStringLiteral("&Class")}, ID_CLASS_RESET_SEATS)->isVisible();
        if (window.Frame().Bar(CONTEXT_BAR_SEATING)->isHidden())
            continue;
        for (const int dropDown : {MENU_SEATS_ARRANGEMENT, MENU_SEATS_ASSIGNMENT, MENU_SEATS_ATTENDANCE}) {
            QMenu& menu = *window.Frame().BarButton(CONTEXT_BAR_SEATING, dropDown)->menu();
            Q_EMIT menu.aboutToShow();
            QStringList faults;
            AddMnemonicFaults(menu.actions(), QString::number(dropDown), true, faults);
            EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
        }
    }
    EXPECT_GE(shown, 20);
    EXPECT_EQ(withResetSeats, 1); // the seating chart

    // The pop-ups as the panes fill them.
    const CGBSubject* subject = window.Doc().SubjectInFront();
    QMenu cells;
    PopupMenuItems::AddCommands(cells, MENU_CELL_POPUP, [](int) { return true; });
    PopupMenuItems::AddCategories(cells, subject);
    QMenu seats;
    PopupMenuItems::AddCommands(seats, MENU_STUDENT_POPUP, [](int) { return true; });
    PopupMenuItems::AddClassroom(seats);
    PopupMenuItems::AddCategories(seats, subject);
    QMenu days;
    CGBAttendanceGradePane(&window.Doc(), nullptr, 0).FillCodeMenu(days);
    for (const QMenu* menu : {&cells, &seats, &days}) {
        QStringList faults;
        AddMnemonicFaults(menu->actions(), ItemTexts(*menu).join(QLatin1Char(',')), true, faults);
        EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_EQ(ItemTexts(cells).mid(cells.actions().size() - 3),
        QStringList({"S&ummary", "Home&work", "Tests && &Quizzes"}));
    EXPECT_EQ(ItemTexts(days).mid(days.actions().size() - 7), QStringList({"E&xc Abs", "&Unexc Abs",
        "Exc T&ardy", "U&nexc Tardy", "&Warrant Abs", "Sch Act&ivity", "De&lete Code"}));

    CGBDialogEnterStudentInfo dialog;
    std::set<QChar> letters;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_TRUE(letters.insert(Mnemonic(button->text())).second) << button->text().toStdString();
        EXPECT_FALSE(Mnemonic(button->text()).isNull()) << button->text().toStdString();
    }
    EXPECT_EQ(letters.size(), 2u);
}

// The same for the pop-ups and the buttons' drop-downs, as the table builds them.
TEST(MenuBar, NoTwoItemsOfAPopUpOrADropDownShareTheirUnderlinedLetter)
{
    CMainFrame frame;
    std::set<MenuResource> menus;
    for (const CommandRow& row : CommandTable::Rows()) {
        if (row.menu != MENU_NONE && row.menu != MENU_FRAME && row.menu != MENU_CLASS)
            menus.insert(row.menu);
    }
    EXPECT_GE(menus.size(), 10u);
    for (const MenuResource resource : menus) {
        const std::unique_ptr<QMenu> menu(frame.Actions().BuildMenu(resource, &frame));
        QStringList shared;
        AddMnemonicFaults(menu->actions(), QString::number(resource), false, shared);
        EXPECT_EQ(shared.join(QLatin1Char('\n')).toStdString(), "");
    }
}
