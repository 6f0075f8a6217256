/*
 * Opens the graph and curve views from the grid and checks what they show, print and write back to
 * the class. GraphClass supplies a calculated, unmodified class in a window, and
 * ChooseFirstAssignment puts a category in front, which assignment graphs, the progress graph and
 * the curve need. The pane then sits in the frame's other view, where the tests fetch it with a
 * checked cast. Axis numbers are tested without a window, by drawing a chart into an image, and
 * printing is also tested through a separate program that reads a saved class.
 */
#include "GridWindow.h"
#include "PrintAnswers.h"
#include "Screenshot.h"
#include "document/CGDoc.h"
#include "graphs/ui/CurvePane.h"
#include "graphs/ui/GraphChart.h"
#include "graphs/ui/GraphPane.h"
#include "graphs/ui/GraphViews.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCellRecord.h"
#include "resources/CommandIds.h"
#include "shell/CMainToolBar.h"
#include "shell/CommandActions.h"
#include "shell/RunningCommand.h"
#include "support/BuiltProgram.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Two categories; the first column of the first has the maximum 10 and typed scores.
std::unique_ptr<GridWindow> GraphClass()
{
    // The scores mix whole numbers, a number with two decimals and a letter, so the curve test can
    // see which of them change and in what format they come back.
    ClassBuilder builder;
    builder.Students(4).Categories(2).Assignments(3).Maximum(1, 0, QStringLiteral("10"));
    const QStringList scores = {"6", "7.25", "B", "9"};
    for (int row = 0; row < scores.size(); ++row)
        builder.Score(1, row, 0, scores[row]);
    auto doc = builder.Build();
    doc->CalculateGrades(false);
    // The flag is cleared after the calculation, so a class found modified later was changed by
    // the test's own steps.
    doc->SetModified(false, false);
    auto window = std::make_unique<GridWindow>(std::move(doc));
    window->Main().resize(1000, 700);
    return window;
}

// The first assignment of the first category chosen in the grid.
void ChooseFirstAssignment(GridWindow& window)
{
    // The tab changes first, so that Body() is the category's grid and not the Summary when the
    // click is made.
    window.ShowTab(1);
    window.Click(window.Body(), 1);
}

// The numbers a chart's value axis prints, bottom to top, the chart drawn into `image`.
QStringList AxisNumbers(const GraphData& data, ClassGraphs::Kind kind, QImage& image)
{
    QGraphicsScene scene;
    QChart* chart = GraphChart::Make(data, kind);
    // The scene takes ownership of the chart and deletes it on return.
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, image.width(), image.height()));
    image.fill(Qt::white);
    QPainter painter(&image);
    // The items are read after this drawing, when the chart has been laid out at the image's size.
    scene.render(&painter);
    std::vector<std::pair<double, QString>> numbers;
    for (QGraphicsItem* item : scene.items()) {
        const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        bool number = false;
        // toInt reports through number whether the text is an integer, which leaves out the title
        // and the bar letters. Scene y grows downwards, so negating the centre makes an ascending
        // sort run from bottom to top: a label at y 500 becomes -500 and comes before one at y
        // 100, which becomes -100.
        if (text && text->isVisible() && (text->toPlainText().toInt(&number), number))
            numbers.emplace_back(-text->sceneBoundingRect().center().y(), text->toPlainText());
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (const auto& number : numbers)
        texts.append(number.second);
    return texts;
}

} // namespace

TEST(GraphWindow, BarGraphAxesCountInWholeNumbersUpToTheLargestBar)
{
    struct Case {
        double largest;
        QStringList axis;
    };
    // Up to 7 the axis counts in ones. For 100 it counts in tens, eleven numbers in all, and still
    // ends on the largest bar.
    const Case cases[] = {
        {1, {"0", "1"}},
        {2, {"0", "1", "2"}},
        {3, {"0", "1", "2", "3"}},
        {7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
    };
    for (const Case& c : cases) {
        GraphData data;
        data.title = QStringLiteral("Algebra");
        data.labels = {QStringLiteral("A"), QStringLiteral("B")};
        data.values = {c.largest, 0};
        QImage image(900, 600, QImage::Format_RGB32);
        EXPECT_EQ(AxisNumbers(data, ClassGraphs::Kind::ClassBar, image), c.axis) << c.largest;
        const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots"));
        dir.mkpath(QStringLiteral("."));
        image.save(dir.filePath(QStringLiteral("graph-axis-%1.png").arg(c.largest)));
    }
}

TEST(GraphWindow, EachGraphCommandShowsItsChartWithTheGraphBar)
{
    auto window = GraphClass();
    for (const GraphViews::GraphEntry& graph : GraphViews::Graphs()) {
        SCOPED_TRACE(graph.tab);
        // The graph of the previous pass is still in front, so the grid and its assignment are
        // chosen again before each command.
        ChooseFirstAssignment(*window);
        window->Doc().m_currentStudent = 1;
        window->Command(graph.command);
        auto* pane = dynamic_cast<GraphPane*>(window->Frame().View(VIEW_OTHER));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
        EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_GRAPH);
        EXPECT_GT(pane->Data().Count(), 0);
        EXPECT_EQ(pane->ChartView()->chart()->series().size(), 1);
        Screenshot(window->Main(), QStringLiteral("graph-%1.png").arg(int(graph.kind)));
        ScriptedDialogs dialogs;
        const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("graph.pdf"));
        // File > Print runs as a command: the idle work waits until the print has ended.
        bool running = false;
        // The callback samples the running state during the print. The flag starts false, so the
        // check below also fails if the callback is never called.
        PrintTo(dialogs, pdf, [&running] { running = RunningCommand::Any(); });
        window->Command(ID_FILE_PRINT);
        EXPECT_TRUE(running);
        EXPECT_EQ(PdfPageCount(pdf), 1);
    }
    EXPECT_EQ(window->Messages(), 0);
}

// A score typed, then the class graphs: they count the letters the scores give now.
TEST(GraphWindow, ClassGraphsCountTheLettersOfAScoreJustTyped)
{
    for (const int command : {ID_GRAPHS_CLASS_BAR_GRAPH, ID_GRAPHS_CLASS_PIE_CHART}) {
        SCOPED_TRACE(command);
        // One assignment of 10 points: A, A, B, C.
        ClassBuilder builder;
        builder.Students(4).Categories(1).Assignments(1).NoScores().Maximum(1, 0, QStringLiteral("10"));
        const QStringList scores = {"9", "9", "8", "7"};
        for (int row = 0; row < scores.size(); ++row)
            builder.Score(1, row, 0, scores[row]);
        auto doc = builder.Build();
        doc->CalculateGrades(false);
        GridWindow window(std::move(doc));
        // The first 9 becomes an 8, which turns the letter counts 2, 1, 1 into 1, 2, 1. The test
        // does not recalculate between the typing and the command, so a graph built from the
        // earlier grades would still show 2, 1, 1.
        window.TypeScore(1, 0, 0, QStringLiteral("8"));
        ASSERT_EQ(window.Score(1, 0, 0)->m_text, QStringLiteral("8"));
        window.Command(command);
        auto* pane = dynamic_cast<GraphPane*>(window.Frame().View(VIEW_OTHER));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->Data().labels, (QStringList{"A", "B", "C"}));
        EXPECT_EQ(pane->Data().values, (std::vector<double>{1, 2, 1}));
    }
}

TEST(GraphWindow, TheGraphsButtonAndItsMenuAreEnabledWhileAClassIsOpen)
{
    auto window = GraphClass();
    // The states are refreshed explicitly, here and for the menu below, so that the checks read
    // values that match the open class.
    window->Main().Actions().RefreshAll();
    QToolButton* button = window->Main().MainToolBar()->ButtonOf(ID_DISPLAY_GRAPHS);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    ASSERT_NE(button->menu(), nullptr);
    window->Main().Actions().RefreshMenu(button->menu());
    for (QAction* item : button->menu()->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST(GraphWindow, AssignmentGraphsAndTheProgressGraphNeedACategoryShown)
{
    auto window = GraphClass();
    window->ShowTab(0); // the Summary
    window->Click(window->Body(), 1);
    window->Command(ID_GRAPHS_ASSIGNMENT_BAR_GRAPH);
    window->Command(ID_GRAPHS_STUDENT_PROGRESS);
    window->Command(ID_GRADING_CURVE_ASSIGNMENT);
    // One message for each of the three commands, and the grid stays in front.
    EXPECT_EQ(window->Messages(), 3);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
}

TEST(GraphWindow, CurveAppliedAndRestoredFromTheToolSaysWhatItDidAndMarksTheClassModified)
{
    auto window = GraphClass();
    ChooseFirstAssignment(*window);
    window->Command(ID_GRADING_CURVE_ASSIGNMENT);
    auto* pane = dynamic_cast<CurvePane*>(window->Frame().View(VIEW_OTHER));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_CURVE);
    ASSERT_EQ(pane->Table()->rowCount(), 4);
    // The rows run from the highest score down, not in student order: row 0 is the fourth
    // student's 9 and row 1 the 7.25. Column 1 holds the score and column 2 its curve.
    EXPECT_EQ(pane->Table()->item(0, 1)->text(), QStringLiteral("9"));

    // Factor .5 halves the gap to the maximum of 10: 9 shows as 9.5 and, once applied, 6 becomes
    // 8.0.
    pane->FactorEdit()->setText(QStringLiteral(".5"));
    window->Command(IDC_DISPLAY_CURVE);
    EXPECT_EQ(pane->Table()->item(0, 2)->text(), QStringLiteral("9.5"));
    // Displaying a curve fills the table but leaves the class unmodified; Apply is the step that
    // writes scores.
    EXPECT_FALSE(window->Frame().IsModified());
    EXPECT_TRUE(pane->Status()->text().isEmpty());
    window->Command(IDC_CURVE_APPLY);
    EXPECT_EQ(window->Score(1, 0, 0)->m_text, QStringLiteral("8.0"));
    // A typed letter is not curved, which is why the status speaks of 3 scores although the table
    // has 4 rows.
    EXPECT_EQ(window->Score(1, 2, 0)->m_text, QStringLiteral("B"));
    EXPECT_TRUE(window->Frame().IsModified());
    // The tool says what it did at once, not only when Done shows the grid.
    EXPECT_EQ(pane->Status()->text(),
        QStringLiteral("Curve Assignment wrote the curve of factor .5 into 3 scores of the assignment."));
    Screenshot(window->Main(), QStringLiteral("curve-tool.png"));
    ScriptedDialogs dialogs;
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("curve.pdf"));
    PrintTo(dialogs, pdf);
    window->Command(ID_FILE_PRINT);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Curved Distribution:"))) << PdfPageText(pdf, 1).toStdString();

    // Restore shows factor 1 and its curve, and writes the scores in that format where it
    // keeps their value.
    window->Command(IDC_RESTORE_ASSIGNMENT);
    // 6 can be written as 6.0 without changing its value. One decimal would turn 7.25 into a
    // different number, so it keeps both of its decimals.
    EXPECT_EQ(window->Score(1, 0, 0)->m_text, QStringLiteral("6.0"));
    EXPECT_EQ(window->Score(1, 1, 0)->m_text, QStringLiteral("7.25"));
    EXPECT_EQ(window->Score(1, 2, 0)->m_text, QStringLiteral("B"));
    EXPECT_EQ(pane->FactorEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(pane->Table()->item(0, 2)->text(), QStringLiteral("9.0"));
    EXPECT_EQ(pane->Table()->item(1, 2)->text(), QStringLiteral("7.25"));
    EXPECT_EQ(pane->Status()->text(),
        QStringLiteral("Restore Assignment put back 3 scores as entered; the Curve column shows them at factor 1."));
    Screenshot(window->Main(), QStringLiteral("curve-tool-restored.png"));

    window->Command(IDC_ROUND_TO_WHOLES);
    EXPECT_EQ(window->Doc().m_curveRoundToWholes, 1);
    // With whole numbers on, the button's text offers the opposite setting.
    EXPECT_EQ(window->Frame().BarButton(CONTEXT_BAR_CURVE, IDC_ROUND_TO_WHOLES)->text(), QStringLiteral("Display Tenths"));

    window->Command(IDC_CURVE_DONE);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_GRID);
    EXPECT_EQ(window->Messages(), 0);
}

TEST(GraphWindow, MarklowPrintPrintsEachGraphOnOnePage)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(6).Categories(2).Assignments(3).Build();
    doc->m_info.className = QStringLiteral("Algebra");
    const QString in = QDir(env.dir()).filePath(QStringLiteral("Algebra.mkb"));
    // The program runs as a process of its own, so the class has to reach it as a saved file.
    ASSERT_TRUE(doc->DoSave(in));
    for (const ClassGraphs::KindInfo& kind : ClassGraphs::Kinds()) {
        SCOPED_TRACE(kind.name);
        const QString pdf = QDir(env.dir()).filePath(QString::fromLatin1(kind.name) + QStringLiteral(".pdf"));
        const ProgramRun run = RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"),
            {QStringLiteral("graph-") + QString::fromLatin1(kind.name), in, pdf, QStringLiteral("--column"),
                QStringLiteral("2"), QStringLiteral("--student"), QStringLiteral("3")},
            env.dir());
        // A failed run prints the program's error output and ends the test before its PDF is
        // looked at.
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(PdfPageCount(pdf), 1);
        // The progress graph's page is recognised by the category name, the others by the class
        // name set above.
        EXPECT_TRUE(PdfPageText(pdf, 1).contains(kind.kind == ClassGraphs::Kind::StudentProgress
                ? QStringLiteral("Category 1") : QStringLiteral("Algebra")));
    }
}
