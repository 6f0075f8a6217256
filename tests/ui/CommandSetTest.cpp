/*
 * Checks command sets from single rows up to the menus of a running main window. The first tests
 * build small sets by hand to show how a row's functions become a command's state and how
 * ownership steers the router. The later ones open a grid window, collect its command targets to
 * look for commands with two owners, and compare what a menu shows as the class in front changes.
 */
#include "GridWindow.h"
#include "document/CGDoc.h"
#include "resources/CommandTable.h"
#include "shell/CGApp.h"
#include "shell/CommandActions.h"
#include "shell/CommandRouter.h"
#include "shell/CommandSet.h"
#include "shell/CommandSetList.h"
#include "support/ClassBuilder.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The texts a menu of the main window's menu bar shows, separators as "-".
QStringList ShownItems(CMainFrame& main, const QString& title)
{
    // The title must match the menu's own, including its & sign. A title that no menu has gives an
    // empty list.
    QStringList texts;
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->menu() || top->menu()->title() != title)
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->isVisible())
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
    }
    return texts;
}

} // namespace

TEST(CommandSet, OwningACommandIsNotBeingAbleToRunIt)
{
    // The row's function reads this variable each time the state is asked for, so changing it
    // later is enough to enable the command without touching the set.
    bool enabled = false;
    int ran = 0;
    CommandSet document({
        {.id = 1, .run = [&ran] { ++ran; }, .enabled = [&enabled] { return enabled; }},
        {.id = 2}, // not built yet
    });
    CommandSet application({{.id = 1, .run = [] { FAIL() << "a later slot ran an owned command"; }},
        {.id = 2, .run = [] { FAIL() << "a later slot ran an owned command"; }}});
    CommandRouter router;
    router.SetTarget(CommandRouter::Slot::Document, &document);
    router.SetTarget(CommandRouter::Slot::Application, &application);

    // A disabled command stays with its owner: it is not offered further down the route.
    for (int id : {1, 2}) {
        EXPECT_EQ(router.TargetFor(id), &document) << id;
        EXPECT_FALSE(router.State(id).enabled) << id;
        EXPECT_FALSE(router.Run(id)) << id;
    }
    enabled = true;
    EXPECT_TRUE(router.State(1).enabled);
    EXPECT_TRUE(router.Run(1));
    EXPECT_EQ(ran, 1);
    // An id without a row is not owned, yet asking for its state is allowed and gives a disabled
    // one.
    EXPECT_FALSE(document.Handles(3));
    EXPECT_FALSE(document.State(3).enabled);
}

TEST(CommandSet, RowsGiveCheckMarkTextAndVisibilityAndALaterRowReplacesAnEarlierOne)
{
    bool shown = false;
    CommandSet set({
        {.id = 1, .run = [] {}, .checked = [] { return true; }, .text = [] { return QStringLiteral("On"); }},
        {.id = 2, .run = [] {}, .visible = [&shown] { return shown; }},
    });
    EXPECT_EQ(set.State(1).checked, true);
    EXPECT_EQ(set.State(1).text, QStringLiteral("On"));
    EXPECT_TRUE(set.State(1).visible);
    // A row without a checked or text function leaves the value empty, which is different from a
    // command that can be checked and is currently unchecked.
    EXPECT_FALSE(set.State(2).checked.has_value());
    EXPECT_FALSE(set.State(2).text.has_value());
    EXPECT_FALSE(set.State(2).visible);
    shown = true;
    EXPECT_TRUE(set.State(2).visible);

    // The new row replaces the old one whole and is not merged with it: without a run function the
    // command is disabled, and its check mark is gone. The id keeps a single entry in the list.
    set.Set({.id = 1});
    EXPECT_FALSE(set.State(1).enabled);
    EXPECT_FALSE(set.State(1).checked.has_value());
    EXPECT_EQ(set.Ids(), (std::vector<int>{1, 2}));
}

TEST(CommandSet, EveryCommandIsOwnedByOneSetAtMost)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    CGApp app(CGApp::Services{&window.Env().profile(), &window.Env().prompt(), &window.Env().clock()});
    // Pairs a readable name with each target, so that a failure can tell who the owners are. A
    // router slot may be empty, which is why the pointer is tested before use below.
    std::vector<std::pair<std::string, const CommandTarget*>> sets = {
        {"application", &app},
        {"main window", &window.Main()},
        {"class window", window.Main().Router().Target(CommandRouter::Slot::ClassWindow)},
    };
    for (const auto& feature : window.Frame().FeatureCommands().Sets()) {
        const auto& set = *feature;
        // Called on a reference to the object, typeid gives the name of the actual set class if
        // that class is polymorphic, and so tells the features apart.
        sets.emplace_back(typeid(set).name(), feature.get());
    }
    window.ShowTab(1);
    sets.emplace_back("grade pane", &window.Body());
    sets.emplace_back("name pane", &window.Names());
    sets.emplace_back("assignment header", &window.Header());

    std::vector<int> ids;
    for (const CommandInfo& info : CommandTable::Commands())
        ids.push_back(info.id);
    // The category commands are added as a range of ids, both ends included.
    for (int id = ID_SHOW_CATEGORY_FIRST; id <= ID_SHOW_CATEGORY_LAST; ++id)
        ids.push_back(id);
    int owned = 0;
    for (int id : ids) {
        std::vector<std::string> owners;
        for (const auto& [name, set] : sets) {
            if (set && set->Handles(id))
                owners.push_back(name);
        }
        // Counts the ids that have at least one owner. The total checked at the end keeps the test
        // from passing just because no target handled anything.
        owned += owners.empty() ? 0 : 1;
        // The panes of one grid share the Edit commands: only one of them is in front.
        const bool panes = std::all_of(owners.begin(), owners.end(),
            [](const std::string& owner) { return owner.ends_with("pane") || owner.ends_with("header"); });
        if (!panes) {
            EXPECT_LE(owners.size(), 1u) << CommandTable::Find(id)->name.toStdString();
        }
    }
    EXPECT_GT(owned, 40);
}

TEST(CommandSet, ItemsOnlySomeClassesHaveComeAndGoWithTheClassInFront)
{
    auto months = ClassBuilder().Students(2).Categories(1).Build();
    months->m_attendance.monthNames = QStringList{QStringLiteral("September"), QStringLiteral("October")};
    GridWindow window(std::move(months));
    const QStringList attendance = ShownItems(window.Main(), QStringLiteral("&Attendance"));
    // The search for the separator starts at item 5, and mid takes everything from there to the
    // end: the separator, the summary and the two months.
    EXPECT_EQ(attendance.mid(attendance.indexOf(QStringLiteral("-"), 5)),
        QStringList({"-", "Attendance Su&mmary", "September", "October"}));
    // The class has two months, so the command for the fourth must stay hidden.
    EXPECT_FALSE(window.Main().Router().State(ID_ATTENDANCE_MONTH_FIRST + 3).visible);

    // A class without attendance shows none of them, nor the separator before them.
    CChildFrame::Open(window.Main(), ClassBuilder().Students(2).Categories(1).Build());
    const QStringList plain = ShownItems(window.Main(), QStringLiteral("&Attendance"));
    EXPECT_FALSE(plain.contains(QStringLiteral("Attendance Su&mmary")));
    EXPECT_NE(plain.back(), QStringLiteral("-"));
    // The four missing items are the separator, the summary, September and October.
    EXPECT_EQ(plain.size(), attendance.size() - 4);

    // Sub-windows are listed in the order they were created, so the front of the list is the class
    // with attendance.
    window.Main().MdiArea()->setActiveSubWindow(window.Main().MdiArea()->subWindowList().front());
    EXPECT_EQ(ShownItems(window.Main(), QStringLiteral("&Attendance")), attendance);
}
