/*
 * Checks the table of class statistics by reading its laid-out items back as rows of text. A test
 * builds a class, has its grades calculated and then lays the table out; the calculation must come
 * first because the table shows computed results. RowTexts finds a row by its vertical position
 * alone, so the row numbers used here fix the table's arrangement as well as its contents.
 */
#include "document/CGDoc.h"
#include "platform/TextMeasurer.h"
#include "reports/ClassStatistics.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kStatisticsFont(7, 15);
// The distance between rows: the font's height of 15 and 2 more.
constexpr int kRow = 15 + 2;

// The texts of a row (1-based), left to right.
QStringList RowTexts(const ReportLayout& layout, int row)
{
    // Row n has its top at 17 * n - 1, so row 1 is at 16 and row 2 at 33. The match is exact, and
    // a row with no items gives an empty list.
    std::vector<const CGBTextCell*> cells;
    for (const CGBTextCell& cell : layout.body) {
        if (cell.box.top == kRow * row - 1)
            cells.push_back(&cell);
    }
    // Sorting by the left edge makes the result independent of the order in which the layout lists
    // its items.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->box.left < b->box.left; });
    QStringList texts;
    for (const CGBTextCell* cell : cells)
        texts << cell->text;
    return texts;
}

} // namespace

TEST(ClassStatistics, AWeightedSubjectShowsItsWeightsBesideTheWholeGrade)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(6).Categories(3).Assignments(3).Weighted({50, 30, 20}).Build();
    doc->CalculateGrades(false);
    const ReportLayout layout = ClassStatistics::Layout(RequestOf(*doc), kStatisticsFont);
    const QStringList headings = RowTexts(layout, 1);
    // The heading row has no label at its left: these are the whole grade and the three
    // categories. The rows below have a label first, so they hold five texts.
    ASSERT_EQ(headings.size(), 4);
    EXPECT_EQ(headings.front(), QStringLiteral("Grade"));
    EXPECT_EQ(RowTexts(layout, 2), (QStringList{"Weight:", "100.0%", "50.0%", "30.0%", "20.0%"}));
    EXPECT_EQ(RowTexts(layout, 7).front(), QStringLiteral("No. Assignments:"));
    // Place 0 is the label and place 1 the whole grade, so place 2 is the first category, with its
    // three assignments.
    EXPECT_EQ(RowTexts(layout, 7)[2], QStringLiteral("3.0"));
    EXPECT_TRUE(RowTexts(layout, 9).isEmpty()); // no second band
    // The label is skipped; a weighted subject shows percents alone.
    for (const QString& text : RowTexts(layout, 3).mid(1))
        EXPECT_TRUE(text.endsWith(QLatin1Char('%'))) << text.toStdString();
}

TEST(ClassStatistics, FourOrMoreCategoriesSplitIntoTwoBands)
{
    TestEnvironment env;
    // The first band takes half of the categories, rounded down: 4 split into 2 and 2, 5 into 2
    // and 3.
    for (const auto& [categories, firstBand] : {std::pair{4, 2}, std::pair{5, 2}}) {
        auto doc = ClassBuilder().Students(4).Categories(categories).Assignments(2).Build();
        doc->CalculateGrades(false);
        const ReportLayout layout = ClassStatistics::Layout(RequestOf(*doc), kStatisticsFont);
        // The whole grade takes one more heading in the first band and is not repeated in the
        // second, whose headings are in row 9.
        EXPECT_EQ(RowTexts(layout, 1).size(), qsizetype(firstBand + 1)) << categories;
        EXPECT_EQ(RowTexts(layout, 9).size(), qsizetype(categories - firstBand)) << categories;
        EXPECT_EQ(RowTexts(layout, 10).front(), QStringLiteral("Total Points:"));
    }
}

TEST(ClassStatistics, ATotalPointsSubjectShowsPointsAndPercentSideBySide)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(5).Categories(2).Assignments(2).Build();
    doc->CalculateGrades(false);
    const ReportLayout layout = ClassStatistics::Layout(RequestOf(*doc), kStatisticsFont);
    const QStringList maximum = RowTexts(layout, 3);
    // A label, then points and percent for each of three columns: the whole grade and two
    // categories.
    ASSERT_EQ(maximum.size(), 1 + 3 * 2);
    EXPECT_FALSE(maximum[1].endsWith(QLatin1Char('%')));
    EXPECT_TRUE(maximum[2].endsWith(QLatin1Char('%')));
    EXPECT_EQ(RowTexts(layout, 6).size(), 1 + 3); // the deviation of the points only
    EXPECT_EQ(RowTexts(layout, 2)[2], QStringLiteral("100.0%"));
}

// The whole grade and the category read the Summary's computed points and percents:
// 20, 10 and 15 of 20 points are 100%, 50% and 75%.
TEST(ClassStatistics, PercentColumnsReadTheSummaryResults)
{
    TestEnvironment env;
    ClassBuilder builder;
    // Both columns have a maximum of 10, so each student's points are out of 20.
    builder.Students(3).Categories(1).Assignments(2).NoScores().Maximum(1, 0, "10").Maximum(1, 1, "10");
    const char* const scores[3][2] = {{"10", "10"}, {"5", "5"}, {"8", "7"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            builder.Score(1, row, column, QString::fromLatin1(scores[row][column]));
    }
    auto doc = builder.Build();
    doc->CalculateGrades(false);
    const ReportLayout layout = ClassStatistics::Layout(RequestOf(*doc), kStatisticsFont);
    // The only category makes up the whole grade, so its pair repeats the first. The averages are
    // 45 / 3 = 15 points and 225 / 3 = 75%.
    EXPECT_EQ(RowTexts(layout, 3), (QStringList{"Maximum:", "20.0", "100.0%", "20.0", "100.0%"}));
    EXPECT_EQ(RowTexts(layout, 4), (QStringList{"Minimum:", "10.0", "50.0%", "10.0", "50.0%"}));
    EXPECT_EQ(RowTexts(layout, 5), (QStringList{"Average:", "15.0", "75.0%", "15.0", "75.0%"}));
}
