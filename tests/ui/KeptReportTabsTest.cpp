#include "ReportClass.h"
#include "ScriptedDialogs.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportPrinter.h"
#include "resources/CommandIds.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Chooses a report tab as a click would; the report pane the window shows then.
CGBReportKindPane* ShowKeptReport(GridWindow& window, const QString& tab)
{
    const int index = TabTitled(*window.Frame().CategoryTabs(), tab);
    EXPECT_GE(index, 0) << tab.toStdString();
    window.ShowTab(index);
    return dynamic_cast<CGBReportKindPane*>(window.Frame().View(VIEW_OTHER));
}

// Every text a layout puts on the page, in order.
QStringList PageTexts(const ReportLayout& layout)
{
    QStringList texts;
    for (const auto* list : {&layout.header, &layout.body}) {
        for (const CGBTextCell& item : *list)
            texts << item.text << item.lines;
    }
    return texts;
}

// The report a pane made now for its request would show.
QStringList FreshTexts(const CGBReportKindPane& pane)
{
    return PageTexts(pane.Kind().layout(pane.Request(), pane.Measurer(), ReportPrinter::DefaultMetrics()));
}

// The grid shows the first category with the first student's first assignment chosen.
void ChooseFirstScore(GridWindow& window)
{
    window.ShowTab(1);
    window.Click(window.Body(), 1);
}

// Types a score over the first student's first assignment of the first category, in the
// grid, as the teacher would, and goes back up to it: the grid's cursor (and with it the
// student in front) is where it was when the report was shown, so that only the score
// tells the report from before.
void TypeScore(GridWindow& window, const QString& score)
{
    ChooseFirstScore(window);
    window.Type(score);
    window.Key(Qt::Key_Return);
    window.Key(Qt::Key_Up);
}

} // namespace

// A tab shown again after a score was typed in the grid shows the new figures, in the pane
// it had.
TEST(KeptReportTabs, AScoreTypedInTheGridShowsWhenTheTabIsShownAgain)
{
    for (const char* tab : {"Report Card #1", "Student Report", "Subject Report", "Deficiency"}) {
        SCOPED_TRACE(tab);
        auto window = ReportClass();
        ChooseFirstScore(*window);
        const QString title = QString::fromLatin1(tab);
        CGBReportKindPane* pane = ShowKeptReport(*window, title);
        ASSERT_NE(pane, nullptr);
        const QStringList before = PageTexts(pane->Layout());

        TypeScore(*window, QStringLiteral("3"));
        ASSERT_EQ(window->Score(1, 0, 0)->m_text, QStringLiteral("3"));
        EXPECT_EQ(ShowKeptReport(*window, title), pane);
        const QStringList after = PageTexts(pane->Layout());
        EXPECT_NE(after, before);
        EXPECT_EQ(after, FreshTexts(*pane));
    }
}

// What else a report shows, changed while the grid is in front, shows when the tab comes
// back: the student in front, the profile's choices, a class setting of the reports.
TEST(KeptReportTabs, WhatTheReportShowsChangedWhileAwayShowsWhenTheTabIsShownAgain)
{
    const struct {
        const char* change;
        std::function<void(GridWindow&)> make;
        const char* shown;
    } cases[] = {
        {"another student in front", [](GridWindow& w) { w.Doc().m_currentStudent = 2; }, "Pupil Student003"},
        {"class averages chosen in the profile",
            [](GridWindow& w) { w.Env().profile().Set(ProfileKey::ReportCategoryAverages, 1); }, "Class Ave."},
        {"IDs shown on reports",
            [](GridWindow& w) {
                w.Doc().m_reports.showIdsOnReports = 1;
                w.Doc().SetModified(true, false);
            },
            "[4711]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto window = ReportClass();
        window->Doc().m_students[2]->m_idNumber = QStringLiteral("4711");
        window->Doc().m_students[0]->m_idNumber = QStringLiteral("4711");
        ChooseFirstScore(*window);
        CGBReportKindPane* pane = ShowKeptReport(*window, QStringLiteral("Subject Report"));
        ASSERT_NE(pane, nullptr);
        EXPECT_FALSE(PageTexts(pane->Layout()).join(QLatin1Char('|')).contains(QLatin1String(c.shown)));

        ChooseFirstScore(*window);
        c.make(*window);
        EXPECT_EQ(ShowKeptReport(*window, QStringLiteral("Subject Report")), pane);
        EXPECT_TRUE(PageTexts(pane->Layout()).join(QLatin1Char('|')).contains(QLatin1String(c.shown)));
        EXPECT_EQ(PageTexts(pane->Layout()), FreshTexts(*pane));
    }
}

// A tab shown again while nothing it shows changed shows the layout it had: the grid shown
// and painted meanwhile, another report tab shown, the same tab chosen twice.
TEST(KeptReportTabs, ATabShownAgainUnchangedIsNotLaidOutAgain)
{
    auto window = ReportClass();
    for (const char* tab : {"Report Card #1", "Student Report", "Subject Report", "Proficiency", "Deficiency"}) {
        SCOPED_TRACE(tab);
        const QString title = QString::fromLatin1(tab);
        CGBReportKindPane* pane = ShowKeptReport(*window, title);
        ASSERT_NE(pane, nullptr);
        ASSERT_FALSE(pane->Layout().body.empty());
        const CGBTextCell* laidOut = pane->Layout().body.data();

        window->ShowTab(1);
        window->ShowTab(0);
        ShowKeptReport(*window, QStringLiteral("Subject Report"));
        EXPECT_EQ(ShowKeptReport(*window, title), pane);
        EXPECT_EQ(pane->Layout().body.data(), laidOut);
    }
}

// A kept pane keeps the choices made in it (numbers for names) when it is laid out again
// for a change of the class.
TEST(KeptReportTabs, NumbersChosenInAKeptPaneStayWhenItIsLaidOutAgain)
{
    auto window = ReportClass();
    ChooseFirstScore(*window);
    CGBReportKindPane* pane = ShowKeptReport(*window, QStringLiteral("Subject Report"));
    ASSERT_NE(pane, nullptr);
    pane->ToggleStudentNumbers();
    TypeScore(*window, QStringLiteral("3"));
    EXPECT_EQ(ShowKeptReport(*window, QStringLiteral("Subject Report")), pane);
    EXPECT_TRUE(pane->Request().showNumbers);
    EXPECT_EQ(PageTexts(pane->Layout()), FreshTexts(*pane));
}

// What a command in front of a report changes shows on it when the command is done: an
// individual comment typed for the student shown.
TEST(KeptReportTabs, TheReportInFrontShowsWhatACommandChanged)
{
    auto window = ReportClass();
    window->Doc().m_currentStudent = 1;
    CGBReportKindPane* pane = ShowKeptReport(*window, QStringLiteral("Student Report"));
    ASSERT_NE(pane, nullptr);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("2"))->click(); });
    dialogs.Answer([](QDialog* d) {
        d->findChild<QPlainTextEdit*>(QStringLiteral("1028"))->setPlainText(QStringLiteral("Reads every evening."));
        d->accept();
    });
    window->Command(ID_GRADING_REPORT_COMMENTS);
    EXPECT_EQ(window->Doc().m_students[1]->m_reportComments, QStringLiteral("Reads every evening."));
    EXPECT_TRUE(PageTexts(pane->Layout()).join(QLatin1Char('|')).contains(QStringLiteral("Reads every evening.")));
    EXPECT_EQ(PageTexts(pane->Layout()), FreshTexts(*pane));
}

// A score typed in a column without maximum, then a report tab at once: the teacher is
// told, as the Grade Summary would tell, and the Grade Summary afterwards tells nothing more.
TEST(KeptReportTabs, AReportTabShowingFirstTellsWhatTheCalculationFound)
{
    for (const char* tab : {"Deficiency", "Student Report"}) {
        SCOPED_TRACE(tab);
        auto window = ReportClass();
        // A column without scores or maximum, which the grades leave out.
        CGBCategory& category = window->Category(1);
        category.HeaderCell(1, 2)->SetText(QString());
        for (int row = 0; row < category.m_rowCount; ++row)
            category.Cell(row, 2)->SetText(QString());
        window->Doc().CalculateAllSubjects();
        ASSERT_EQ(window->Messages(), 0);
        window->TypeScore(1, 0, 2, QStringLiteral("8"));
        ASSERT_NE(ShowKeptReport(*window, QString::fromLatin1(tab)), nullptr);
        ASSERT_EQ(window->Messages(), 1);
        EXPECT_TRUE(window->Env().prompt().Messages().back().text.startsWith(
            QStringLiteral("Assignments have been entered without a maximum point value")));
        window->ShowTab(0);
        EXPECT_EQ(window->Messages(), 1);
    }
}

