#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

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
