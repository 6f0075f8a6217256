#include "GridWindow.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Pictures go to MARKLOW_SCREENSHOT_DIR, or to a folder in the temporary directory.
QString ShotPath(const QString& name)
{
    QString dir = qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("marklow-grid-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

bool HasColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

QImage Shot(GridWindow& window, const QString& name)
{
    const QImage image = window.Frame().grab().toImage();
    image.save(ShotPath(name));
    return image;
}

// Every row of a summary column shows its value whole inside the column, clear of the line
// on the column's left; the picture goes to `shot`.
void ExpectDrawnInsideColumn(CGBSumPane& pane, int column, int rows, const QString& shot)
{
    const QImage image = pane.viewport()->grab().toImage();
    const int left = pane.Layout().ColumnX(column);
    const int right = left + pane.Layout().ColumnWidth(column);
    image.save(ShotPath(shot));
    ASSERT_GE(image.height(), rows * pane.RowHeight());
    // Text and lines, black or grey, on the light stripes.
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    for (int row = 0; row < rows; ++row) {
        int inside = 0;
        int touching = 0;
        for (int y = row * pane.RowHeight() + 1; y < (row + 1) * pane.RowHeight() - 1; ++y) {
            touching += dark(left + 1, y) + dark(left + 2, y);
            for (int x = left + 3; x < right; ++x)
                inside += dark(x, y);
        }
        EXPECT_GT(inside, 0) << "row " << row;
        EXPECT_EQ(touching, 0) << "row " << row;
    }
}

} // namespace

TEST(GridScreenshot, RendersACategoryGridAndTheSummaryOfEachGradingSystem)
{
    const struct {
        const char* file;
        bool weighted;
        bool standards;
    } cases[] = {
        {"summary-total-points.png", false, false},
        {"summary-weighted.png", true, false},
        {"summary-standards.png", false, true},
    };
    for (const auto& c : cases) {
        ClassBuilder builder;
        builder.Students(24).Categories(3).Assignments(8).Variant(7);
        if (c.weighted)
            builder.Weighted({50, 30, 20});
        auto doc = builder.Build();
        doc->m_standardsBased = c.standards;
        GridWindow window(std::move(doc));
        AppState::Global().autoCalculate = true;
        window.ShowTab(1);
        window.Click(window.Body(), 11);
        const QImage grid = Shot(window, QStringLiteral("category-%1").arg(QLatin1String(c.file)));
        window.Main().grab().save(ShotPath(QStringLiteral("main-window-%1").arg(QLatin1String(c.file))));
        EXPECT_TRUE(HasColour(grid, *GridStyle::DarkStripe(nullptr))) << c.file;
        window.ShowTab(0);
        const QImage summary = Shot(window, QLatin1String(c.file));
        EXPECT_TRUE(HasColour(summary, *GridStyle::LightStripe(nullptr))) << c.file;
    }
}

TEST(GridScreenshot, RendersCombinedDisplaysMarksAndColourCodedGrades)
{
    auto doc = ClassBuilder().Students(12).Categories(3).Assignments(6).Variant(11).Build();
    // Colour-coded grades (colour values are 0x00BBGGRR): A in green, F in red.
    for (const auto& entry : doc->SubjectInFront()->m_gradeScale) {
        if (entry->m_letter.startsWith(QLatin1Char('A')))
            entry->m_color = 0x008000;
        if (entry->m_letter == QLatin1String("F"))
            entry->m_color = 0x0000FF;
    }
    CGBCategory* lettered = doc->SubjectInFront()->Category(1);
    lettered->m_displayMode = DISPLAY_POINTS_LETTERS;
    lettered->Cell(0, 0)->m_late = 1;
    lettered->Cell(1, 1)->m_incomplete = 1;
    doc->SubjectInFront()->Category(2)->m_displayMode = DISPLAY_POINTS_PERCENTS;
    doc->SubjectInFront()->Category(3)->m_displayMode = DISPLAY_LETTERS;
    GridWindow window(std::move(doc));
    // Letters and points side by side in navy and dark red; letters alone in the
    // colours of the scale.
    const struct {
        int tab;
        QColor colour;
    } shots[] = {{1, QColor(0, 0, 128)}, {2, QColor(128, 0, 0)}, {3, QColor(255, 0, 0)}};
    for (const auto& shot : shots) {
        window.ShowTab(shot.tab);
        const QImage image = Shot(window, QStringLiteral("display-mode-%1.png").arg(shot.tab));
        EXPECT_TRUE(HasColour(image, shot.colour)) << shot.tab;
    }
}

TEST(GridScreenshot, RendersRestoredClassWindowsWithTheirGrids)
{
    GridWindow window(ClassBuilder().Students(20).Categories(2).Assignments(5).Variant(3).Build());
    CChildFrame::Open(window.Main(), ClassBuilder().Students(15).Categories(1).Assignments(4).Variant(5).Build());
    QMdiArea& area = *window.Main().MdiArea();
    for (QMdiSubWindow* restored : area.subWindowList())
        restored->showNormal();
    QApplication::processEvents();
    const QImage image = window.Main().grab().toImage();
    image.save(ShotPath(QStringLiteral("restored-class-windows.png")));
    EXPECT_TRUE(HasColour(image, *GridStyle::LightStripe(nullptr)));
}

// An assignment ID typed into the header widens its column until the ID fits between the
// column's lines, in the plain header font and in the demibold one of points and percents.
TEST(GridScreenshot, AnAssignmentIdTypedIntoTheHeaderIsShownWhole)
{
    for (const int mode : {int(DISPLAY_POINTS), int(DISPLAY_POINTS_PERCENTS)}) {
        for (const QString& id : {QStringLiteral("Q2HW1"), QStringLiteral("WWMMWWMMWW")}) {
            auto doc = ClassBuilder().Students(4).Categories(1).Assignments(3).Build();
            doc->SubjectInFront()->Category(1)->m_displayMode = std::int16_t(mode);
            GridWindow window(std::move(doc));
            window.ShowTab(1);
            window.Click(window.Header(), 1);
            window.Type(id);
            window.Key(Qt::Key_Return);
            ASSERT_EQ(window.Category(1).HeaderCell(0, 0)->m_text, id);
            const QFont font = mode == DISPLAY_POINTS ? GridStyle::GridFont() : GridStyle::HeaderFont();
            // The header draws an ID 4 pixels left of the column's right line.
            EXPECT_GE(window.Header().ColumnWidth(), QFontMetrics(font).horizontalAdvance(id) + 6) << id.toStdString();
            EXPECT_EQ(window.Body().ColumnWidth(), window.Header().ColumnWidth());
            Shot(window, QStringLiteral("header-id-%1-%2.png").arg(id).arg(mode));
        }
    }
}

// The missing-work columns of the summary are as wide as their widest value: "14/10" is drawn
// whole inside its column, clear of the line on the column's left.
TEST(GridScreenshot, TheWidestMissingWorkValueStaysClearOfItsColumnLine)
{
    constexpr int kStudents = 3;
    constexpr int kMissing = 5; // the first category's missing work in a total points summary
    GridWindow window(ClassBuilder().Students(kStudents).Categories(2).Assignments(14).Build());
    AppState::Global().autoCalculate = true;
    window.ShowTab(0);
    AppState::Global().autoCalculate = false;
    CGBCategory& summary = *window.Doc().SubjectInFront()->m_categories.front();
    const int columns = window.Body().Columns();
    const QString widest = QStringLiteral("14/10");
    for (int row = 0; row < kStudents; ++row) {
        CGBCellRecord& cell = *summary.m_cells.Get(std::size_t(row * columns + kMissing));
        cell.m_text = widest;
        cell.m_length = std::int16_t(widest.size());
    }
    // The summary lays its columns out again, before anything calculates the grades afresh.
    window.Split().RefreshGeometry();
    auto& pane = static_cast<CGBSumPane&>(window.Body());
    ASSERT_EQ(pane.Layout().GetSystem(), SummaryLayout::System::TotalPoints);
    ExpectDrawnInsideColumn(pane, kMissing, kStudents, QStringLiteral("summary-missing-work.png"));
}

// Calculate Grades with the summary in front writes wider missing-work values than the
// summary was laid out for: the columns widen with the calculation, not only when another
// tab is shown, and narrow again with it.
TEST(GridScreenshot, MissingWorkColumnsFollowTheValuesOfACalculation)
{
    constexpr int kStudents = 3;
    constexpr int kLate = 10;
    constexpr int kEmptied = 14;
    constexpr int kMissing = 5; // the category's missing work in a total points summary
    // The last student hands in everything on time: the emptied columns stay assigned.
    GridWindow window(ClassBuilder().Students(kStudents + 1).Categories(1).Assignments(kLate + kEmptied).Build());
    for (int row = 0; row <= kStudents; ++row) {
        for (int column = 0; column < kLate + kEmptied; ++column)
            window.Score(1, row, column)->SetText(QStringLiteral("5"));
    }
    AppState::Global().autoCalculate = true;
    window.ShowTab(0);
    AppState::Global().autoCalculate = false;
    auto& pane = static_cast<CGBSumPane&>(window.Body());
    ASSERT_EQ(pane.Layout().GetSystem(), SummaryLayout::System::TotalPoints);
    const int narrow = pane.Layout().ColumnWidth(kMissing);

    // The other students hand in ten assignments late and miss fourteen.
    for (int row = 0; row < kStudents; ++row) {
        for (int column = 0; column < kLate + kEmptied; ++column) {
            CGBCellRecord& cell = *window.Score(1, row, column);
            if (column < kLate)
                cell.SetMark(CGBCellRecord::Mark::Late, true);
            else
                cell.Clear();
        }
    }
    window.Command(ID_CALCULATE_GRADES);
    const CGBCategory& summary = *window.Doc().SubjectInFront()->m_categories.front();
    const int columns = pane.Columns();
    for (int row = 0; row < kStudents; ++row)
        ASSERT_EQ(summary.m_cells[std::size_t(row * columns + kMissing)]->m_text.ToString(), QStringLiteral("14/10"));
    ExpectDrawnInsideColumn(pane, kMissing, kStudents, QStringLiteral("summary-missing-work-calculated.png"));
    EXPECT_GT(pane.Layout().ColumnWidth(kMissing), narrow);
    window.Header().viewport()->grab();
    EXPECT_EQ(window.Header().ColumnWidth(), pane.ColumnWidth());

    // Every score handed in on time again: the column is as narrow as before.
    for (int row = 0; row < kStudents; ++row) {
        for (int column = 0; column < kLate + kEmptied; ++column) {
            CGBCellRecord& cell = *window.Score(1, row, column);
            cell.SetMark(CGBCellRecord::Mark::Late, false);
            cell.SetText(QStringLiteral("5"));
        }
    }
    window.Command(ID_CALCULATE_GRADES);
    pane.viewport()->grab();
    EXPECT_EQ(pane.Layout().ColumnWidth(kMissing), narrow);
}
