/*
 * Tests the registry of views that a class window builds its tabs from. The first test asks the
 * installed registry directly which summary and how many report tabs classes of different grading
 * kinds get. The second installs a registry with two extra reports, opens a window on it and
 * switches tabs, checking the widget and context bar shown each time. The registry is installed
 * globally, so it has to be in place before a window is made and stay until that window is gone.
 */
#include "classwindow/ClassFeatures.h"
#include "seating/SeatRandom.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "GridWindow.h"
#include "resources/CommandIds.h"
#include "shell/CommandSetList.h"
#include "support/ClassBuilder.h"

#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// A command id no feature owns.
constexpr int kUnownedViewCommand = 39990;

// The features' views and a test's own, installed while it lives.
class ExtraViews
{
public:
    // The extra views go after those of the features, so their tabs come last. The lambda runs at
    // once, inside the initializer, so holding the parameter by reference is enough.
    explicit ExtraViews(std::vector<ClassView> extra)
        : m_registry([this, &extra] {
            std::vector<ClassView> views = ClassFeatures::Views(m_seats);
            views.insert(views.end(), extra.begin(), extra.end());
            return views;
        }())
    {
        ClassViewRegistry::Install(&m_registry);
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the registry still exists.
    ~ExtraViews() { ClassViewRegistry::Install(nullptr); }

private:
    // Must stay declared before the registry, whose initializer already uses it to build the
    // feature views.
    SeatRandom m_seats{1};
    ClassViewRegistry m_registry;
};

ClassView EmptyReport(const QString& tab, int contextBar, int command)
{
    ClassView view;
    view.tab = tab;
    view.contextBar = contextBar;
    view.command = command;
    // The tab text is captured by value because the widget is made after this function has
    // returned.
    view.makeWidget = [tab](ClassWindow& frame) { return new QLabel(tab, &frame); };
    return view;
}

} // namespace

TEST(ClassViews, TheGridViewsComeFirstAndEachClassFindsItsSummary)
{
    const ClassViewRegistry& views = ClassViewRegistry::Installed();
    ASSERT_GE(views.Views().size(), 4u);
    EXPECT_EQ(views.Views()[3].kind, ClassView::Kind::Category);
    auto weighted = ClassBuilder().Categories(2).Weighted({50, 50}).Build();
    auto points = ClassBuilder().Categories(2).Build();
    auto standards = ClassBuilder().Categories(2).Build();
    // Otherwise built like the points class, so this flag alone moves the summary from entry 2 to
    // entry 0 and drops one report tab, 8 to 7.
    standards->m_standardsBased = true;
    EXPECT_EQ(views.Summary(*standards), &views.Views()[0]);
    EXPECT_EQ(views.Summary(*weighted), &views.Views()[1]);
    EXPECT_EQ(views.Summary(*points), &views.Views()[2]);
    EXPECT_EQ(views.ReportTabs(*points).size(), 8u);
    EXPECT_EQ(views.ReportTabs(*standards).size(), 7u);
    EXPECT_EQ(views.ForCommand(ID_PROFICIENCY_REPORT)->tab, QStringLiteral("Proficiency"));
    EXPECT_EQ(views.ForCommand(0), nullptr);
}

TEST(ClassViews, ANewReportTabNeedsOneViewEntryAndOneCommandSet)
{
    // The entry of a report shown by its command, and one shown by its tab alone.
    const ExtraViews extra({EmptyReport(QStringLiteral("Daily Report"), CONTEXT_BAR_PRINT, kUnownedViewCommand),
        EmptyReport(QStringLiteral("Empty Report"), CONTEXT_BAR_STATISTICS, 0)});
    // Declared after the extra views, so it is built with them installed and destroyed before they
    // are removed.
    GridWindow window(ClassBuilder().Students(3).Categories(2).Build());
    CChildFrame& frame = window.Frame();
    frame.FeatureCommands().Add(std::make_unique<CommandSet>(std::vector<CommandSet::Row>{
        {.id = kUnownedViewCommand,
            .run = [&frame] {
                frame.ShowClassView(*ClassViewRegistry::Installed().ForCommand(kUnownedViewCommand));
            }}}));
    const int tabs = frame.CategoryTabs()->count();
    EXPECT_EQ(frame.CategoryTabs()->tabText(tabs - 2), QStringLiteral("Daily Report"));

    window.ShowTab(tabs - 2);
    EXPECT_EQ(frame.CurrentView(), VIEW_OTHER);
    auto* shown = qobject_cast<QLabel*>(frame.View(VIEW_OTHER));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("Daily Report"));
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_PRINT);
    EXPECT_TRUE(frame.Bar(CONTEXT_BAR_PRINT)->isVisible());
    EXPECT_FALSE(frame.Bar(CONTEXT_BAR_GRID)->isVisible());

    window.ShowTab(tabs - 1);
    // Both reports are reached through VIEW_OTHER, so the widget is fetched again and its text
    // tells which one is in front.
    shown = qobject_cast<QLabel*>(frame.View(VIEW_OTHER));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("Empty Report"));
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_STATISTICS);

    // A category tab brings the grid and its bar back.
    window.ShowTab(1);
    EXPECT_EQ(frame.CurrentView(), VIEW_GRID);
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_NE(qobject_cast<CGBGradePane*>(&window.Body()), nullptr);
}
