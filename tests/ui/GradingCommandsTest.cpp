/*
 * Runs the grading commands on a small class in a real window and compares the averages, dialogs,
 * status texts and menu states that follow. Answers are queued before a command is run, because
 * the command opens its dialog and returns once that is closed; the checks after it read the
 * document and the window. The documents all come from ThreeCategories, directly or with changes,
 * whose 32 of 60 points make expected percentages easy to work out. The last test uses the event
 * loop instead of a command and watches what happens before and after the first paint.
 */
#include "document/CGDoc.h"
#include "grading/ui/CDialogDropLowScore.h"
#include "grading/ui/CGBDialogChangeWeights.h"
#include "grading/ui/CGBDialogDecimalPlaces.h"
#include "grading/ui/CGBDialogSetTermWeights.h"
#include "grading/ui/CGBExcuseCategories.h"
#include "grid/ui/CGBChangePrevAverage.h"
#include "grid/ui/CGBSumPane.h"
#include "GridWindow.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeTestClass.h"
#include "platform/AppState.h"
#include "model/GradeCalculator.h"
#include "reports/ui/CGBReportPane.h"
#include "resources/CommandIds.h"
#include "ScriptedDialogs.h"
#include "shell/CommandRouter.h"
#include "shell/ContextBarTable.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace GradeTestClass;

namespace {

// One student in three categories of two 10-point columns: 4 and 8, 6 and 6, 4 and 4,
// 32 of 60 points (53.3%).
std::unique_ptr<CGDoc> ThreeCategories(std::vector<int> weights = {})
{
    // Each group holds the column maxima and then the one student's scores. Weights are given as
    // plain percents such as 50, 30, 20; an empty list leaves the class on total points.
    return Make({{{"10", "10"}, {{"4", "8"}}}, {{"10", "10"}, {{"6", "6"}}}, {{"10", "10"}, {{"4", "4"}}}},
        std::move(weights));
}

// Fills row boxes 5000.. of a row dialog and presses OK.
void Enter(QDialog* dialog, const QStringList& texts)
{
    // Box i belongs to row i of the dialog. findChild gives null for an id that does not exist, so
    // there must not be more texts than rows. The dialog may refuse the accept() and stay open,
    // and the caller can then call Enter again with other texts.
    for (qsizetype i = 0; i < texts.size(); ++i)
        dialog->findChild<QLineEdit*>(QString::number(5000 + i))->setText(texts[i]);
    dialog->accept();
}

int RowCount(QDialog* dialog)
{
    int rows = 0;
    // Row ids run from 5000 without gaps, so the first missing id ends the count: with 5000 to
    // 5002 present the result is 3.
    while (dialog->findChild<QWidget*>(QString::number(5000 + rows)))
        ++rows;
    return rows;
}

TEST(GradingCommands, DropLowScoreSetsEachCategorysCountAndTheStatusText)
{
    GridWindow window(ThreeCategories());
    Calculate(window.Doc());
    ASSERT_EQ(Summary(window.Doc(), 1), QStringLiteral("53.3%"));
    ScriptedDialogs dialogs;
    dialogs.Answer([&](QDialog* d) {
        ASSERT_NE(dynamic_cast<CDialogDropLowScore*>(d), nullptr);
        EXPECT_EQ(RowCount(d), 3);
        Enter(d, {QStringLiteral("one"), QStringLiteral("0"), QStringLiteral("0")});
        // QDialog's result stays Rejected until an OK goes through, so this value after accept()
        // shows that the entry was refused.
        EXPECT_EQ(d->result(), QDialog::Rejected); // not a number: the dialog stays
        EXPECT_EQ(window.Env().prompt().Messages().back().text, QStringLiteral("Please enter an integer."));
        Enter(d, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    });
    window.Command(ID_GRADING_DROP_LOW_SCORE);

    // Category 1 holds 4 and 8. Dropping the 4 also takes away its maximum of 10, so 32 of 60
    // becomes 28 of 50.
    EXPECT_EQ(window.Category(1).m_dropCount, 1);
    EXPECT_EQ(window.Category(2).m_dropLowest, 0);
    EXPECT_EQ(Summary(window.Doc(), 1), QStringLiteral("56.0%")); // 28 of 50
    EXPECT_EQ(window.Main().Indicator(2)->text(), QStringLiteral("Drop Lowest Score"));
}

TEST(GradingCommands, WeightedCategoriesAsksForWeightsUntilTheyTotalAHundred)
{
    GridWindow window(ThreeCategories());
    CommandRouter& router = window.Main().Router();
    ScriptedDialogs dialogs;
    // Cancel, also after an OK that was refused, leaves the subject unweighted as it was.
    const std::vector<std::uint32_t> before = window.Doc().SubjectInFront()->m_weights;
    // The first pass cancels at once. The second sends 50, 30, 10 first, which totals 90 and is
    // refused, and then cancels the dialog that comes back.
    for (const bool refusedFirst : {false, true}) {
        if (refusedFirst)
            dialogs.Answer([](QDialog* d) { Enter(d, {QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("10")}); });
        dialogs.Answer([refusedFirst](QDialog* d) {
            ASSERT_NE(dynamic_cast<CGBDialogChangeWeights*>(d), nullptr);
            // The empty weights, or those of the refused OK.
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("5000"))->text(), refusedFirst ? QStringLiteral("50") : QStringLiteral("0"));
            d->reject();
        });
        // Shown() keeps growing over both passes, so the count before the command is subtracted.
        const int shown = int(dialogs.Shown().size());
        window.Command(ID_GRADING_WEIGHTED_CATEGORIES);
        EXPECT_EQ(int(dialogs.Shown().size()) - shown, refusedFirst ? 2 : 1);
        EXPECT_EQ(window.Doc().SubjectInFront()->m_weighted, 0) << refusedFirst;
        // The dialog that came back showed the refused 50, so the cancel has to undo the weights
        // as well as the flag.
        EXPECT_EQ(window.Doc().SubjectInFront()->m_weights, before) << refusedFirst;
        EXPECT_EQ(window.Category(1).m_weight, 0) << refusedFirst;
        EXPECT_EQ(window.Main().Indicator(1)->text(), QStringLiteral(" Unweighted Points "));
    }
    // An OK whose weights do not total 100 is refused: the dialog comes back.
    dialogs.Answer([](QDialog* d) { Enter(d, {QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("10")}); });
    dialogs.Answer([](QDialog* d) { Enter(d, {QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("20")}); });
    window.Command(ID_GRADING_WEIGHTED_CATEGORIES);

    EXPECT_EQ(window.Env().prompt().Messages().back().text, QStringLiteral("Category weights must total 100"));
    EXPECT_EQ(window.Doc().SubjectInFront()->m_weighted, 1);
    EXPECT_EQ(window.Category(0).m_columnCount, 8);
    // The categories score 12, 12 and 8 of 20, which gives the 60, 60 and 40 percent used here.
    // With weights on, the overall average is read from Summary column 0; with total points it is
    // read from column 1.
    EXPECT_EQ(Summary(window.Doc(), 0), QStringLiteral("56.0%")); // 0.5 x 60 + 0.3 x 60 + 0.2 x 40
    EXPECT_NE(dynamic_cast<CGBSumPane*>(&window.Body()), nullptr);
    EXPECT_EQ(dynamic_cast<CGBSumPane&>(window.Body()).GetSystem(), SummaryLayout::System::Weighted);
    EXPECT_EQ(window.Main().Indicator(1)->text(), QStringLiteral("  Weighted Categories"));

    // Category Weights: Cancel accepts weights that total 100 as they stand.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    window.Command(ID_GRADING_CATEGORY_WEIGHTS);
    // The subject keeps weights in hundredths of a percent: 50 typed in the dialog is 5000 here.
    EXPECT_EQ(window.Doc().SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 3000, 2000}));

    window.Command(ID_GRADING_UNWEIGHTED_POINTS);
    // checked may hold no value; value_or(true) makes that case fail too instead of passing as
    // unchecked.
    EXPECT_FALSE(router.State(ID_GRADING_WEIGHTED_CATEGORIES).checked.value_or(true));
    EXPECT_EQ(Summary(window.Doc(), 1), QStringLiteral("53.3%"));
    EXPECT_EQ(window.Main().Indicator(1)->text(), QStringLiteral(" Unweighted Points "));
    window.Command(ID_GRADING_WEIGHTED_CATEGORIES); // the kept weights: nothing asked
    EXPECT_EQ(Summary(window.Doc(), 0), QStringLiteral("56.0%"));
}

TEST(GradingCommands, ExcuseCategoriesLeavesTheCheckedOnesOutAndGreysThem)
{
    GridWindow window(ThreeCategories());
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        ASSERT_NE(dynamic_cast<CGBExcuseCategories*>(d), nullptr);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("5004"))->text(), QStringLiteral("Category 3"));
        // The ids go two to a category in this dialog, label then check box, so the third category
        // has 5004 and 5005.
        d->findChild<QCheckBox*>(QStringLiteral("5005"))->setChecked(true);
        d->accept();
    });
    window.Command(ID_GRADING_EXCUSE_CATEGORIES);

    EXPECT_EQ(window.Category(3).m_excluded, 1);
    // Leaving category 3 out removes 8 of 20 points, so 32 of 60 becomes 24 of 40.
    EXPECT_EQ(Summary(window.Doc(), 1), QStringLiteral("60.0%")); // 24 of 40
    EXPECT_EQ(window.Category(0).Cell(0, 9)->m_greyed, 1);
    // The excused category keeps its typed scores; they just no longer count.
    EXPECT_EQ(window.Score(3, 0, 0)->m_text, QStringLiteral("4"));
}

TEST(GradingCommands, ShowDecimalPlacesTakesNoneToTwo)
{
    GridWindow window(ThreeCategories());
    window.Doc().SetModified(false, false);
    ScriptedDialogs dialogs;
    dialogs.Answer([&](QDialog* d) {
        ASSERT_NE(dynamic_cast<CGBDialogDecimalPlaces*>(d), nullptr);
        auto* places = d->findChild<QLineEdit*>(QStringLiteral("1028"));
        EXPECT_EQ(places->text(), QStringLiteral("1"));
        // 3 is one past the upper limit, so OK is refused and the same open dialog can then take
        // 2, the highest value allowed.
        places->setText(QStringLiteral("3"));
        d->accept();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(window.Env().prompt().Messages().back().text,
            QStringLiteral("Please enter an integer between 0 and 2."));
        places->setText(QStringLiteral("2"));
        d->accept();
    });
    window.Command(ID_GRADING_SHOW_DECIMAL_PLACES);
    EXPECT_EQ(window.Doc().m_decimalPlaces, 2);
    EXPECT_TRUE(window.Doc().IsModified());
}

// A class with one earlier period: the student averaged 80% before.
std::unique_ptr<CGDoc> WithAnEarlierPeriod(std::vector<std::uint32_t> termWeights)
{
    auto doc = ThreeCategories();
    doc->m_decimalPlaces = 0;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->SubjectInFront()->m_termWeights = std::move(termWeights);
    doc->m_students[0]->SetTermAverage(QStringLiteral("80%"), 0, 0);
    // The term cells hold calculated text, so the weights and the earlier average have to be set
    // before this call. With no decimal places, an average of 66.7 shows as 67%.
    Calculate(*doc);
    return doc;
}

TEST(GradingCommands, GradingPeriodWeightsRecalculatesTheCombinedAverage)
{
    GridWindow window(WithAnEarlierPeriod({50, 50}));
    // Term cell 0 is the earlier period and cell 2 the combined average: half of 80 plus half of
    // the current 53.3.
    EXPECT_EQ(Category(window.Doc(), 0).m_termCells[2]->m_text, QStringLiteral("67%")); // 40 + 26.7
    ScriptedDialogs dialogs;
    dialogs.Answer([&window](QDialog* d) {
        ASSERT_NE(dynamic_cast<CGBDialogSetTermWeights*>(d), nullptr);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1012"))->text(), window.Doc().SubjectInFront()->m_name);
        // The first row weights the earlier period and the second the current one: 75% of 80 plus
        // 25% of 53.3 is 73.3.
        Enter(d, {QStringLiteral("75"), QStringLiteral("25")});
    });
    window.Command(ID_GRADING_PERIOD_WEIGHTS);
    EXPECT_EQ(window.Doc().SubjectInFront()->m_termWeights, (std::vector<std::uint32_t>{75, 25}));
    EXPECT_EQ(Category(window.Doc(), 0).m_termCells[2]->m_text, QStringLiteral("73%")); // 60 + 13.3
}

TEST(GradingCommands, ADoubleClickOnAnEarlierAverageChangesIt)
{
    GridWindow window(WithAnEarlierPeriod({50, 50}));
    auto& summary = dynamic_cast<CGBSumPane&>(window.Body());
    const SummaryLayout& layout = summary.Layout();
    const int y = summary.RowHeight() / 2;
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        ASSERT_NE(dynamic_cast<CGBChangePrevAverage*>(d), nullptr);
        auto* average = d->findChild<QLineEdit*>(QStringLiteral("1119"));
        EXPECT_EQ(average->text(), QStringLiteral("80%"));
        average->setText(QStringLiteral("90%"));
        d->accept();
    });
    // The term columns may lie beyond the right edge, so the pane is scrolled first. ContentOffset
    // has to be read after that, because it turns the layout's x into a viewport x. The extra 2
    // pixels put the click inside the cell rather than on its edge.
    summary.horizontalScrollBar()->setValue(summary.horizontalScrollBar()->maximum());
    const QPoint period(layout.TermCellX(0) + 2 - summary.ContentOffset().x(), y);
    QTest::mouseDClick(summary.viewport(), Qt::LeftButton, Qt::NoModifier, period);

    EXPECT_EQ(window.Doc().m_students[0]->GetTermAverage(0, 0), QStringLiteral("90%"));
    // One edit has to reach three places: the student's record, the earlier period's cell and the
    // combined average.
    EXPECT_EQ(Category(window.Doc(), 0).m_termCells[0]->m_text, QStringLiteral("90%"));
    EXPECT_EQ(Category(window.Doc(), 0).m_termCells[2]->m_text, QStringLiteral("72%")); // 45 + 26.7
    EXPECT_TRUE(window.Doc().IsModified());

    // "Combined" is not an earlier period: nothing opens.
    const QPoint combined(layout.TermCellX(2) + 2 - summary.ContentOffset().x(), y);
    QTest::mouseDClick(summary.viewport(), Qt::LeftButton, Qt::NoModifier, combined);
    EXPECT_EQ(dialogs.Shown().size(), 1);
}

// The menu state of the grading commands in each grading system.
TEST(GradingCommands, CheckMarksAndEnablingFollowTheGradingSystem)
{
    struct Case {
        const char* system;
        bool weighted;
        bool standards;
    };
    for (const Case c : {Case{"total points", false, false}, Case{"weighted", true, false},
             Case{"standards-based", false, true}}) {
        auto doc = ThreeCategories(c.weighted ? std::vector<int>{50, 30, 20} : std::vector<int>{});
        if (c.standards)
            MakeStandardsBased(*doc);
        GridWindow window(std::move(doc));
        CommandRouter& router = window.Main().Router();
        // An empty checked value equals neither true nor false, so these comparisons also require
        // the command to carry a check state.
        EXPECT_EQ(router.State(ID_GRADING_WEIGHTED_CATEGORIES).checked, c.weighted) << c.system;
        // A standards-based class counts as unweighted here: Unweighted Points is checked and
        // Excuse Categories stays enabled.
        EXPECT_EQ(router.State(ID_GRADING_UNWEIGHTED_POINTS).checked, !c.weighted) << c.system;
        EXPECT_EQ(router.State(ID_GRADING_CATEGORY_WEIGHTS).enabled, c.weighted) << c.system;
        EXPECT_EQ(router.State(ID_GRADING_EXCUSE_CATEGORIES).enabled, !c.weighted) << c.system;
        // These classes are not given an earlier period, unlike those of WithAnEarlierPeriod, and
        // the command is disabled in all three systems.
        EXPECT_FALSE(router.State(ID_GRADING_PERIOD_WEIGHTS).enabled) << c.system;
        EXPECT_EQ(router.State(ID_GRADING_DISPLAY_SUBJECT_AVERAGES).visible, c.standards) << c.system;
        for (int id : {ID_GRADING_DROP_LOW_SCORE, ID_GRADING_SHOW_DECIMAL_PLACES, ID_GRADING_WEIGHTED_CATEGORIES,
                 ID_GRADING_UNWEIGHTED_POINTS})
            EXPECT_TRUE(router.State(id).enabled) << c.system << " " << id;
    }
}

TEST(GradingCommands, DisplaySubjectAveragesTogglesItsCheckMark)
{
    auto doc = ThreeCategories();
    // The command is visible in standards-based classes only, so the class is converted before the
    // window takes it over.
    MakeStandardsBased(*doc);
    GridWindow window(std::move(doc));
    CommandRouter& router = window.Main().Router();
    EXPECT_EQ(router.State(ID_GRADING_DISPLAY_SUBJECT_AVERAGES).checked, false);
    window.Command(ID_GRADING_DISPLAY_SUBJECT_AVERAGES);
    EXPECT_EQ(router.State(ID_GRADING_DISPLAY_SUBJECT_AVERAGES).checked, true);
    EXPECT_EQ(window.Doc().m_reports.showSubjectAverages, 1);
    EXPECT_TRUE(window.Doc().IsModified());

    // The report in front is laid out again.
    window.ShowTab(1);
    window.Click(window.Body(), 1);
    window.Command(ID_ASSIGNMENT_REPORT);
    auto* report = dynamic_cast<CGBReportPane*>(window.Frame().View(VIEW_OTHER));
    ASSERT_NE(report, nullptr);
    int layouts = 0;
    // A counting source replaces the report's own, so each layout adds one to the count. Two are
    // expected between this call and the end of the command below.
    report->SetSource([&layouts](const FontMeasurer&, const PageMetrics&) {
        ++layouts;
        return ReportLayout();
    });
    window.Command(ID_GRADING_DISPLAY_SUBJECT_AVERAGES);
    EXPECT_EQ(layouts, 2);
    EXPECT_FALSE(window.Doc().m_reports.showSubjectAverages);
}

// The texts of a subject's Summary.
QStringList SummaryTexts(const CGBSubject& subject)
{
    QStringList texts;
    for (const auto& cell : subject.Category(0)->m_cells)
        texts << (cell ? QString(cell->m_text) : QStringLiteral("<none>"));
    return texts;
}

// A class window reads its cells ahead for the first calculation only once it has been
// painted: nothing of it comes between the open and the first paint, and after the paint
// every category is read and the grades calculated while the window is idle, as a report
// would calculate them. The teacher's selection and the unmodified class stay as they were.
TEST(GradingCommands, CellsAreReadAndGradesCalculatedAheadOnceTheWindowHasBeenPainted)
{
    const TestEnvironment env;
    CMainFrame main;
    main.resize(1000, 700);
    main.show();
    CChildFrame* frame = CChildFrame::Open(main, ThreeCategories());
    CGDoc& doc = *frame->Document();
    doc.SetModified(false, false);
    CGBSubject& subject = *doc.SubjectInFront();
    const auto read = [&subject] {
        std::vector<bool> kept;
        for (int k = 1; k <= 3; ++k)
            kept.push_back(subject.Category(k)->HasKeptScores());
        return kept;
    };
    frame->CategoryTabs()->setCurrentIndex(1);
    CGBCellPane* body = frame->Split()->Body();
    frame->Split()->SetActivePane(body);
    // The selection is made before any reading ahead, so the comparison at the end shows whether
    // the idle work moved it.
    body->SelectCell(1);
    const CellBlock selected = body->SelectedBlock();
    // What the open posted runs, but the paint does not come.
    for (int step = 0; step < 5; ++step)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The MetaCall filter delivers queued calls but no update requests, so nothing is painted.
    // Several rounds are run because one queued call may post another.
    EXPECT_EQ(read(), std::vector<bool>(3, false));
    EXPECT_EQ(subject.m_gradesUpToDate, 0);
    // The window is painted and left idle until the grades are calculated, or for a time
    // far longer than that takes even under the sanitizers.
    QElapsedTimer idle;
    idle.start();
    // The loop ends as soon as the grades are marked up to date. If that never happens, the
    // ten-second limit ends it and the checks below fail instead of the test hanging.
    while (!subject.m_gradesUpToDate && idle.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(read(), std::vector<bool>(3, true));
    EXPECT_EQ(subject.m_gradesUpToDate, 1);
    auto plain = ThreeCategories();
    GradeOptions options;
    // An identical class, calculated directly, supplies the expected texts. Questions are off
    // because no dialog is scripted in this test, and the missing-assignment option is copied from
    // the application so that both calculations follow the same rule.
    options.askQuestions = false;
    options.excuseMissingAssignments = AppState::Global().excuseMissingAssignments;
    GradeCalculator::Calculate(*plain, *plain->SubjectInFront(), options, false);
    EXPECT_EQ(SummaryTexts(subject), SummaryTexts(*plain->SubjectInFront()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(body->SelectedBlock() == selected);
    main.MdiArea()->closeAllSubWindows();
    // Deletions deferred by the close are delivered here explicitly, because no event loop runs
    // again before main and env are destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
