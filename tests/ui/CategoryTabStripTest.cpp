#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "Screenshot.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassViewRegistry.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Two categories of graded scores, attendance set up over September and October 2024.
std::unique_ptr<CGDoc> TabClass(const QString& name)
{
    auto doc = ClassBuilder().Students(4).Categories(2).Assignments(3).Build();
    doc->m_info.className = name;
    doc->SetTitle(QString());
    doc->CalculateGrades(false);
    return doc;
}

void SetUpAttendance(GridWindow& window)
{
    ClassAttendance attendance(window.Doc());
    ASSERT_EQ(AttendanceSetUpOperation::Apply(attendance,
                  {QDate(2024, 9, 2), QDate(2024, 10, 31), AttendanceCalendar::MondayToFriday(), std::nullopt},
                  window.Env().prompt(), &window.Env().profile()),
        AttendanceOutcome::Done);
    window.Frame().FillTabs();
}

// The tab the strip marks, and whether the teacher sees it. A hidden tab carries the name
// of the view shown as its data and draws no text.
struct Marked {
    QString text;
    bool visible = false;
};

Marked MarkedTab(const CChildFrame& frame)
{
    const QTabBar& tabs = *frame.CategoryTabs();
    const int current = tabs.currentIndex();
    const bool visible = current >= 0 && tabs.isTabVisible(current);
    if (!visible) {
        EXPECT_TRUE(tabs.tabText(current).isEmpty()) << tabs.tabText(current).toStdString();
    }
    return {visible ? tabs.tabText(current) : tabs.tabData(current).toString(), visible};
}

int VisibleTabs(const CChildFrame& frame)
{
    const QTabBar& tabs = *frame.CategoryTabs();
    int visible = 0;
    for (int i = 0; i < tabs.count(); ++i)
        visible += tabs.isTabVisible(i) ? 1 : 0;
    return visible;
}

// The first assignment of the first category chosen in the grid.
void ChooseFirstAssignment(GridWindow& window)
{
    window.ShowTab(1);
    window.Click(window.Body(), 1);
}

// A view shown by its command, after the steps that let the command run; its dialogs (the
// comments' kind, the attendance report's days) are accepted as they open.
struct ToolView {
    const char* name;
    int command;
    std::function<void(GridWindow&)> before;
    int dialogs = 0;
};

const ToolView kToolViews[] = {
    {"class bar graph", ID_GRAPHS_CLASS_BAR_GRAPH, ChooseFirstAssignment},
    {"curving tool", ID_GRADING_CURVE_ASSIGNMENT, ChooseFirstAssignment},
    {"comments", ID_GRADING_REPORT_COMMENTS, nullptr, 1},
    {"attendance summary", ID_ATTENDANCE_MONTH_FIRST, nullptr},
    {"October", ID_ATTENDANCE_MONTH_FIRST + 2, nullptr},
    {"student attendance report", ID_ATTENDANCE_STUDENT_REPORT, nullptr, 1},
    {"class statistics", ID_ASSIGNMENT_INFO, [](GridWindow& window) { window.ShowTab(0); }},
    {"seating chart", ID_CLASS_SEATING_CHART, nullptr},
};

const ToolView& ToolViewOf(int command)
{
    return *std::find_if(std::begin(kToolViews), std::end(kToolViews),
        [command](const ToolView& view) { return view.command == command; });
}

void Show(GridWindow& window, const ToolView& view)
{
    if (view.before)
        view.before(window);
    ScriptedDialogs dialogs;
    for (int i = 0; i < view.dialogs; ++i)
        dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window.Command(view.command);
}

} // namespace

TEST(CategoryTabStrip, AViewWithoutATabLeavesNoTabTheTeacherSeesMarked)
{
    GridWindow window(TabClass(QStringLiteral("A")));
    SetUpAttendance(window);
    const int tabs = VisibleTabs(window.Frame());
    for (const ToolView& view : kToolViews) {
        SCOPED_TRACE(view.name);
        window.ShowTab(2);
        Show(window, view);
        ASSERT_TRUE(window.Frame().GridView() || window.Frame().CurrentView() == VIEW_OTHER);
        const Marked marked = MarkedTab(window.Frame());
        EXPECT_FALSE(marked.visible);
        // The hidden tab marked names the view shown.
        const ClassView* entry = ClassViewRegistry::Installed().ForCommand(view.command);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(marked.text, entry->tab);
        EXPECT_EQ(VisibleTabs(window.Frame()), tabs);

        // A category's tab shows the category again and marks it; no hidden tab stays.
        window.ShowTab(1);
        EXPECT_EQ(window.Frame().CurrentView(), VIEW_GRID);
        EXPECT_EQ(window.Frame().GridView(), nullptr);
        EXPECT_EQ(window.Doc().m_currentCategory, 2);
        EXPECT_EQ(MarkedTab(window.Frame()).text, window.Category(1).GetName());
        EXPECT_TRUE(MarkedTab(window.Frame()).visible);
        EXPECT_EQ(window.Frame().CategoryTabs()->count(), tabs);
    }
    EXPECT_EQ(window.Messages(), 0);

    // Drawn: with the seating chart in front no tab of the strip is drawn as chosen.
    window.Command(ID_CLASS_SEATING_CHART);
    Screenshot(window.Main(), QStringLiteral("category-tabs-none-marked.png"));
}

// The strip draws text only inside the tabs the teacher sees, away from their edges: no stray
// pixels of the hidden tab's text at its left edge while a view without a tab is shown.
TEST(CategoryTabStrip, AViewWithoutATabDrawsNoStrayText)
{
    GridWindow window(TabClass(QStringLiteral("A")));
    SetUpAttendance(window);
    window.Main().resize(900, 600);
    QTabBar& tabs = *window.Frame().CategoryTabs();
    for (const ToolView& view : kToolViews) {
        SCOPED_TRACE(view.name);
        window.ShowTab(2);
        Show(window, view);
        QApplication::processEvents();
        QRegion drawn;
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.isTabVisible(i))
                drawn += tabs.tabRect(i).adjusted(4, 4, -4, -4);
        }
        for (const QWidget* child : tabs.findChildren<QWidget*>()) {
            if (child->isVisible())
                drawn += child->geometry();
        }
        const QImage image = tabs.grab().toImage();
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                stray += qGray(image.pixel(x, y)) < 128 && !drawn.contains(QPoint(x, y)) ? 1 : 0;
        }
        EXPECT_EQ(stray, 0);
    }
    Screenshot(window.Main(), QStringLiteral("category-tabs-tool-view.png"));
}

TEST(CategoryTabStrip, TheStripNamesTheViewShownWhenItsClassComesBackToTheFront)
{
    GridWindow window(TabClass(QStringLiteral("A")));
    SetUpAttendance(window);
    window.ShowTab(0);
    CChildFrame::Open(window.Main(), TabClass(QStringLiteral("B")));
    QMdiArea& area = *window.Main().MdiArea();
    auto* a = qobject_cast<QMdiSubWindow*>(window.Frame().parentWidget());
    ASSERT_NE(a, nullptr);
    const auto tabNamed = [&](const QString& text) {
        const QTabBar& tabs = *window.Frame().CategoryTabs();
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.tabText(i) == text)
                return i;
        }
        return -1;
    };
    struct Case {
        const char* name;
        std::function<void()> show;
        QString marked; // empty: no tab the teacher sees
    };
    const Case cases[] = {
        {"assignment report",
            [&] {
                window.ShowTab(1);
                window.Click(window.Body(), 2);
                window.Command(ID_ASSIGNMENT_REPORT);
            },
            QStringLiteral("Assignment Report")},
        {"student report", [&] { window.ShowTab(tabNamed(QStringLiteral("Student Report"))); },
            QStringLiteral("Student Report")},
        {"student attendance report", [&] { Show(window, ToolViewOf(ID_ATTENDANCE_STUDENT_REPORT)); }, QString()},
        {"attendance month", [&] { window.Command(ID_ATTENDANCE_MONTH_FIRST + 1); }, QString()},
        {"category", [&] { window.ShowTab(2); }, window.Category(2).GetName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.setActiveSubWindow(a);
        QApplication::processEvents();
        c.show();
        const int view = window.Frame().CurrentView();
        const Marked before = MarkedTab(window.Frame());
        EXPECT_EQ(before.visible, !c.marked.isEmpty());
        if (!c.marked.isEmpty()) {
            EXPECT_EQ(before.text, c.marked);
        }
        // Ctrl+Tab to the other class and back.
        area.activateNextSubWindow();
        QApplication::processEvents();
        ASSERT_NE(area.activeSubWindow(), a);
        area.activateNextSubWindow();
        QApplication::processEvents();
        ASSERT_EQ(area.activeSubWindow(), a);
        EXPECT_EQ(window.Frame().CurrentView(), view);
        const Marked after = MarkedTab(window.Frame());
        EXPECT_EQ(after.visible, before.visible);
        EXPECT_EQ(after.text, before.text);
    }
}
