/*
 * Checks the arithmetic of one category against small hand-made score tables: student totals,
 * points possible, assignment statistics, dropped scores, standards totals and graph data. Build
 * makes a class from text scores and leaves category pointing into it; a CategoryScores is then
 * read from the category and handed to the methods that sum or drop scores. Dropping also writes
 * marks into the cells, and late marks can set a flag on the document, so several tests look at
 * those as well as the returned sums. The last tests compare such a reading with the values the
 * cells give themselves.
 */
#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One category of three columns and two students, no scores unless given.
class CategoryArithmetic : public ::testing::Test
{
protected:
    // Each call replaces the document, so a category pointer or score table from an earlier call
    // must not be used afterwards. Cells beyond the end of a short row have no score. Category(0)
    // is the Summary, so the category under test is number 1, while rows and columns start at 0.
    void Build(const std::vector<const char*>& maxima, const std::vector<std::vector<const char*>>& rows)
    {
        ClassBuilder builder;
        builder.Students(int(rows.size())).Categories(1).Assignments(int(maxima.size())).NoScores();
        for (std::size_t c = 0; c < maxima.size(); ++c)
            builder.Maximum(1, int(c), QString::fromLatin1(maxima[c]));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                builder.Score(1, int(r), int(c), QString::fromLatin1(rows[r][c]));
        }
        doc = builder.Build();
        // Set above 0 so that scores count unrounded; tests of whole-number counting set 0
        // themselves.
        doc->m_decimalPlaces = 1;
        category = doc->SubjectInFront()->Category(1);
    }

    // With excuseMissing the program's switch "missing work is excused" is on.
    StudentTotals Totals(int row, bool excuseMissing = false) const
    {
        // A fresh reading for each call picks up what a test has changed since Build. The method
        // is const, but category still points to a changeable object, so the overload that may
        // mark the document is chosen.
        return category->GetStudentTotals(row, CategoryScores(*category, nullptr, excuseMissing), true);
    }

    TestEnvironment env;
    std::unique_ptr<CGDoc> doc;
    CGBCategory* category = nullptr;
};

TEST_F(CategoryArithmetic, StudentTotalsSeparateScoredExcusedAndMissingWork)
{
    // The second student scores every column, so the first one's empty third cell is missing work
    // and not an unused assignment. Excusing missing work adds its 30 to the 20 of the e, giving
    // 50.
    Build({"10", "20", "30"}, {{"8", "e", ""}, {"1", "1", "1"}});
    StudentTotals totals = Totals(0);
    EXPECT_FLOAT_EQ(totals.earned, 8);
    EXPECT_EQ(totals.scored, 1);
    EXPECT_FLOAT_EQ(totals.excusedPossible, 20);
    EXPECT_EQ(totals.excusedCount, 1);

    totals = Totals(0, true);
    EXPECT_FLOAT_EQ(totals.excusedPossible, 50);
    EXPECT_EQ(totals.excusedCount, 2);
}

TEST_F(CategoryArithmetic, AnExcusedCellWithoutMaximumIsNeitherScoredNorExcused)
{
    // Counting it as a scored 0 would lower the missing count of the other columns.
    Build({"10", ""}, {{"8", "e"}});
    const StudentTotals totals = Totals(0);
    EXPECT_EQ(totals.scored, 1);
    EXPECT_EQ(totals.excusedCount, 0);
    EXPECT_FLOAT_EQ(totals.earned, 8);
}

TEST_F(CategoryArithmetic, ScoresCountWithTheirAssignmentWeightAndWholeAtNoDecimals)
{
    Build({"20", "10"}, {{"7.5", "5"}});
    category->AssignRecord(0)->SetWeightText(QStringLiteral("2"));
    CategoryScores scores(*category);
    // The first column has weight 2: 20 * 2 + 10 gives 50 possible, and 7.5 * 2 + 5 gives 20
    // earned.
    EXPECT_FLOAT_EQ(category->GetPointsPossible(scores).total, 50);
    EXPECT_FLOAT_EQ(Totals(0).earned, 20);
    doc->m_decimalPlaces = 0;
    // Rounding comes before the weight: 7.5 becomes 8, and 8 * 2 + 5 is 21.
    EXPECT_FLOAT_EQ(Totals(0).earned, 21);
}

TEST_F(CategoryArithmetic, ALateMarkCountsEvenOnExcusedWorkAndMarksTheClass)
{
    Build({"10", "10"}, {{"e", "7"}});
    category->Cell(0, 0)->m_late = 1;
    EXPECT_EQ(Totals(0).lateCount, 1);
    EXPECT_EQ(doc->m_hasLateMarks, 1);
}

// A category read as const (a report's) counts the late mark and leaves the class's flag.
TEST_F(CategoryArithmetic, AConstCategoryCountsALateMarkWithoutMarkingTheClass)
{
    Build({"10", "10"}, {{"e", "7"}});
    category->Cell(0, 1)->m_late = 1;
    const CGBCategory& read = *category;
    const CategoryScores scores(read);
    EXPECT_EQ(read.GetStudentTotals(0, scores, true).lateCount, 1);
    EXPECT_EQ(read.GetStudentStandardTotals(0, scores, true, false).lateCount, 1);
    EXPECT_EQ(doc->m_hasLateMarks, 0);
}

TEST_F(CategoryArithmetic, PointsPossibleCountsScoredColumnsWithAMaximum)
{
    Build({"20", "15", "x", ""}, {{"5", "", "3", "4"}});
    CategoryScores scores(*category);
    PointsPossible possible = category->GetPointsPossible(scores);
    EXPECT_FLOAT_EQ(possible.total, 20); // column 2 has no score, 3 a text maximum, 4 none
    EXPECT_EQ(possible.count, 1);
    doc->m_standardsBased = true;
    // The same table serves both calls, so a change of standards mode takes effect without reading
    // the scores again.
    possible = category->GetPointsPossible(scores);
    EXPECT_FLOAT_EQ(possible.total, 20); // a text maximum counts, as 0
    EXPECT_EQ(possible.count, 2);
}

TEST_F(CategoryArithmetic, AssignmentStatistics)
{
    Build({"40", "10"}, {{"10", "e"}, {"20", "e"}, {"30", ""}});
    // These functions count assignments from 1, whereas Cell counts rows and columns from 0.
    EXPECT_FLOAT_EQ(category->GetAssignmentAverage(1), 20);
    // The divisor is the number of scores: the squares 100 + 0 + 100 over 3 give 66.67, whose root
    // is 8.165. Dividing by 2 would give 10.
    EXPECT_NEAR(category->GetAssignmentStdDev(1), 8.165f, 0.001f);
    EXPECT_FLOAT_EQ(category->GetAssignmentMax(1), 30);
    EXPECT_FLOAT_EQ(category->GetAssignmentMin(1), 10);
    // The second column holds only excused and empty cells, so there is nothing to measure and the
    // results are 0.
    EXPECT_FLOAT_EQ(category->GetAssignmentMin(2), 0);
    EXPECT_FLOAT_EQ(category->GetAssignmentMax(2), 0);
    EXPECT_FLOAT_EQ(category->GetAssignmentAverage(2), 0);
    category->Cell(1, 0)->SetText(QString());
    category->Cell(2, 0)->SetText(QString());
    EXPECT_FLOAT_EQ(category->GetAssignmentStdDev(1), 0);
}

TEST_F(CategoryArithmetic, DroppingTakesTheLowestSharesLeftmostFirst)
{
    // The shares are 90, 50, 50 and 80 percent. Share decides, not points: the 10 points of column
    // 2 go before the 9 of column 1.
    Build({"10", "20", "10", "50"}, {{"9", "10", "5", "40"}});
    category->m_dropLowest = 1;
    category->m_dropCount = 1;
    CategoryScores scores(*category);
    DroppedScores dropped = category->DropLowScores(0, scores, false);
    EXPECT_EQ(category->Cell(0, 1)->m_dropped, 1); // 50% in columns 2 and 3: the left one
    EXPECT_EQ(category->Cell(0, 2)->m_dropped, 0);
    EXPECT_FLOAT_EQ(dropped.earned, 10);
    EXPECT_FLOAT_EQ(dropped.possible, 20);

    category->m_dropCount = 2;
    // A second run on the same table starts over and takes both 50% columns, 10 + 5.
    dropped = category->DropLowScores(0, scores, false);
    EXPECT_EQ(dropped.count, 2);
    EXPECT_FLOAT_EQ(dropped.earned, 15);
    EXPECT_EQ(category->Cell(0, 1)->m_dropped + category->Cell(0, 2)->m_dropped, 2);

    // With true as the last argument the run drops nothing and removes the marks of the run
    // before.
    dropped = category->DropLowScores(0, scores, true);
    EXPECT_EQ(dropped.count, 0);
    EXPECT_EQ(category->Cell(0, 1)->m_dropped + category->Cell(0, 2)->m_dropped, 0);
}

// A table of one student's row marks that student's drops, and a run's end clears the
// stale marks of that student alone.
TEST_F(CategoryArithmetic, DroppingOnOneStudentsTableMarksThatStudent)
{
    Build({"10", "10", "10"}, {{"9", "9", "9"}, {"8", "2", "6"}, {"7", "7", "7"}});
    category->m_dropLowest = 1;
    category->m_dropCount = 1;
    category->Cell(1, 0)->m_dropped = 1; // a mark left by an earlier run
    // OfRow reads the student at index 1 alone. The 2 out of 10 is dropped, and the earlier mark
    // on column 0 goes because this run did not choose that cell.
    CategoryScores one = CategoryScores::OfRow(*category, nullptr, false, 1);
    const DroppedScores dropped = category->DropLowScores(1, one, false);
    EXPECT_FLOAT_EQ(dropped.earned, 2);
    EXPECT_TRUE(one.RowDropped(1));
    EXPECT_TRUE(one.CellAt(1, 1).dropped);
    EXPECT_FALSE(one.CellAt(1, 0).dropped);
    EXPECT_TRUE(one.AnyDropped());
    EXPECT_EQ(category->Cell(1, 1)->m_dropped, 1);
    EXPECT_EQ(category->Cell(1, 0)->m_dropped, 0);

    // A new table of the row that no run worked out clears the row's marks.
    CategoryScores fresh = CategoryScores::OfRow(*category, nullptr, false, 1);
    category->ClearStaleDropMarks(fresh);
    EXPECT_EQ(category->Cell(1, 1)->m_dropped, 0);
    EXPECT_FALSE(fresh.CellAt(1, 1).dropped);
}

TEST_F(CategoryArithmetic, DroppingSkipsExcusedWorkAndTakesMissingWorkFirst)
{
    // The second row makes the empty cell count as missing, with a share of 0, which is below 6
    // out of 10. Once missing work is excused, only the 6 is left to drop.
    Build({"10", "10", "10"}, {{"e", "", "6"}, {"1", "1", "1"}});
    category->m_dropLowest = 1;
    category->m_dropCount = 1;
    CategoryScores scores(*category);
    DroppedScores dropped = category->DropLowScores(0, scores, false);
    EXPECT_EQ(category->Cell(0, 1)->m_dropped, 1);
    EXPECT_FLOAT_EQ(dropped.possible, 10);

    CategoryScores excusingMissing(*category, nullptr, true);
    dropped = category->DropLowScores(0, excusingMissing, false);
    EXPECT_EQ(category->Cell(0, 2)->m_dropped, 1);
    EXPECT_FLOAT_EQ(dropped.earned, 6);
}

TEST_F(CategoryArithmetic, DroppingAtNoDecimalsTakesOutTheRoundedScore)
{
    Build({"10", "10"}, {{"7.5", "9"}});
    doc->m_decimalPlaces = 0;
    category->m_dropLowest = 1;
    category->m_dropCount = 1;
    CategoryScores scores(*category);
    const StudentTotals totals = category->GetStudentTotals(0, scores, true);
    const DroppedScores dropped = category->DropLowScores(0, scores, false);
    // 8 + 9 is 17 and the drop takes out the rounded 8, leaving 9; taking out the raw 7.5 would
    // leave 9.5.
    EXPECT_FLOAT_EQ(totals.earned - dropped.earned, 9);
}

TEST_F(CategoryArithmetic, DroppingEveryScoredColumnWarnsOnceForAllClasses)
{
    // Nobody has a score in the third column, so three drops find only two cells per student and
    // use up every score.
    Build({"10", "10", "10"}, {{"4", "5", ""}, {"6", "7", ""}});
    category->m_dropLowest = 1;
    category->m_dropCount = 3;
    CategoryScores scores(*category);
    const DroppedScores dropped = category->DropLowScores(0, scores, false);
    EXPECT_EQ(dropped.count, 2);
    category->DropLowScores(1, scores, false);
    EXPECT_TRUE(scores.DropsEveryScore());
    EXPECT_TRUE(env.prompt().Messages().empty()); // the arithmetic only finds it
    GradeCalculation::WarnDropsEveryScore(AppState::Global());
    // Called twice to show that a repeat adds no message; the DLS entry in the profile is 1
    // afterwards.
    GradeCalculation::WarnDropsEveryScore(AppState::Global());
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.startsWith(QStringLiteral("The drop low scores feature has been selected and\n")));
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Marklow Rudodiruv"));
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Settings"), QStringLiteral("DLS"), 0), 1);
}

// Which cells of the first row dropping takes, and what it takes out: ties of the share as
// it is compared (cut to hundred-thousandths), excused and missing work, columns without a
// maximum or without scores, and more drops than cells to drop.
TEST_F(CategoryArithmetic, DroppingChoosesTheSameCellsInEveryCase)
{
    struct Case {
        const char* name;
        std::vector<const char*> maxima;
        std::vector<std::vector<const char*>> rows;
        int drops;
        bool excuseMissing;
        std::vector<int> dropped; // columns of the first row
        float earned;
        float possible;
    };
    // In the second case 1/3 is 0.333333 and 99999.5/300000 is 0.3333317; both cut to 0.33333, so
    // the left column goes although its uncut share is higher. In the third, 99998/300000 cuts to
    // 0.33332 and is lower. Of -2, 50%, B and 9 out of 10 the first two go, and -2 + 5 makes 3
    // earned of 20 possible.
    const std::vector<Case> cases = {
        {"equal shares, leftmost first", {"10", "20", "10"}, {{"5", "10", "5"}}, 1, false, {0}, 5, 10},
        {"shares equal once cut", {"3", "300000", "3"}, {{"1", "99999.5", "2"}}, 1, false, {0}, 1, 3},
        {"shares apart once cut", {"300000", "3", "3"}, {{"99998", "1", "2"}}, 1, false, {0}, 99998, 300000},
        {"excused work stays", {"10", "10", "10"}, {{"e", "2", "8"}}, 1, false, {1}, 2, 10},
        {"missing work goes first", {"10", "10", "10"}, {{"3", "", "8"}, {"1", "1", "1"}}, 1, false, {1}, 0, 10},
        {"missing work excused stays", {"10", "10", "10"}, {{"3", "", "8"}, {"1", "1", "1"}}, 1, true, {0}, 3, 10},
        {"zero and empty maxima are not dropped", {"0", "", "10", "10"}, {{"0", "1", "6", "5"}}, 1, false, {3}, 5, 10},
        {"a column nobody scored is not dropped", {"10", "10", "10"}, {{"", "4", "7"}, {"", "5", "5"}}, 1, false, {1}, 4, 10},
        {"negative, percent and letter scores", {"10", "10", "10", "10"}, {{"-2", "50%", "B", "9"}}, 2, false, {0, 1}, 3, 20},
        {"more drops than cells", {"10", "10", "10"}, {{"e", "4", "6"}}, 5, false, {1, 2}, 10, 20},
        {"no drops", {"10", "10"}, {{"4", "6"}}, 0, false, {}, 0, 0},
    };
    for (const Case& test : cases) {
        Build(test.maxima, test.rows);
        // The drop settings belong to the category that Build has just made anew, so they are set
        // again for every case.
        category->m_dropLowest = 1;
        category->m_dropCount = std::int16_t(test.drops);
        CategoryScores scores(*category, nullptr, test.excuseMissing);
        const DroppedScores dropped = category->DropLowScores(0, scores, false);
        std::vector<int> columns;
        for (int c = 0; c < int(test.maxima.size()); ++c) {
            if (category->Cell(0, c)->m_dropped)
                columns.push_back(c);
        }
        EXPECT_EQ(columns, test.dropped) << test.name;
        EXPECT_EQ(dropped.count, int(test.dropped.size())) << test.name;
        EXPECT_FLOAT_EQ(dropped.earned, test.earned) << test.name;
        EXPECT_FLOAT_EQ(dropped.possible, test.possible) << test.name;
    }
}

TEST_F(CategoryArithmetic, StandardTotalsCountAssessedLevelsWithTheirWeight)
{
    Build({"4", "4", "4", ""}, {{"4", "3", "e", ""}, {"1", "", "1", ""}});
    doc->m_standardsBased = true;
    category->AssignRecord(0)->SetWeightText(QStringLiteral("2"));
    category->AssignRecord(3)->SetWeightText(QStringLiteral("2")); // nobody assessed: no weight
    const StudentTotals totals = category->GetStudentStandardTotals(0, CategoryScores(*category), true, false);
    // 4 * 2 + 3 is 11. The count is weighted too and includes excused work, so the excused one is
    // subtracted below: 2 + 1 is 3.
    EXPECT_FLOAT_EQ(totals.earned, 11);
    EXPECT_EQ(totals.scored - totals.excusedCount, 3);
    EXPECT_EQ(totals.excusedCount, 1);
}

TEST_F(CategoryArithmetic, StandardCountsRoundAfterEveryColumnWithFractionalWeights)
{
    Build({"4", "4"}, {{"4", "2"}});
    doc->m_standardsBased = true;
    category->AssignRecord(0)->SetWeightText(QStringLiteral("1.5"));
    category->AssignRecord(1)->SetWeightText(QStringLiteral("1.5"));
    const StudentTotals totals = category->GetStudentStandardTotals(0, CategoryScores(*category), true, false);
    // 4 * 1.5 + 2 * 1.5 is 9. The count is rounded at each step; rounding once at the end would
    // give 3.
    EXPECT_FLOAT_EQ(totals.earned, 9);
    EXPECT_EQ(totals.scored, 4); // 1.5 rounds to 2, 2 + 1.5 to 4
}

// The standards sums of a row can give its points sums in the same reading: they must be
// what the points sums give alone, for every kind of cell, late marks, fractional weights
// and both readings of missing work.
TEST_F(CategoryArithmetic, StandardTotalsGiveThePointTotalsOfTheSameRow)
{
    Build({"4", "4", "", "4", "10", "4"},
        {{"4", "e", "B", "", "85%", "E"}, {"", "", "3", "2.5", "e", "1"}, {"3", "2", "", "", "", ""}});
    doc->m_standardsBased = true;
    category->AssignRecord(1)->SetWeightText(QStringLiteral("1.5"));
    category->AssignRecord(4)->SetWeightText(QStringLiteral("3"));
    category->Cell(0, 3)->m_late = 1;
    category->Cell(1, 4)->m_late = 1;
    for (bool excuseMissing : {false, true}) {
        const CategoryScores scores(*category, nullptr, excuseMissing);
        for (int row = 0; row < 3; ++row) {
            StudentTotals points;
            // The optional last argument receives the points sums. They are compared with
            // EXPECT_EQ, without a float tolerance, so both paths must arrive at exactly the same
            // values.
            category->GetStudentStandardTotals(row, scores, false, false, &points);
            const StudentTotals alone = category->GetStudentTotals(row, scores, true);
            EXPECT_EQ(points.earned, alone.earned) << row << excuseMissing;
            EXPECT_EQ(points.scored, alone.scored) << row << excuseMissing;
            EXPECT_EQ(points.excusedPossible, alone.excusedPossible) << row << excuseMissing;
            EXPECT_EQ(points.excusedCount, alone.excusedCount) << row << excuseMissing;
            EXPECT_EQ(points.lateCount, alone.lateCount) << row << excuseMissing;
        }
    }
}

TEST_F(CategoryArithmetic, GraphDataGivesPercentsOfColumnsWithAMaximum)
{
    Build({"50", "", "20"}, {{"40", "7", "85%"}, {"30", "", "10"}});
    // The column without a maximum is left out of all three lists, which keeps them aligned by
    // position. For the first column, 40 and 30 average 35, which is 70% of 50.
    const StudentGraphData data = category->GetStudentGraphData(0);
    EXPECT_EQ(data.scores, (std::vector<std::int16_t>{80, 425}));
    EXPECT_EQ(data.classAverages, (std::vector<std::int16_t>{70, 67}));
    EXPECT_EQ(data.assignmentIds, (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
}

// The facts of a run give every cell the value its record gives, and at 0 decimal places
// the whole number that value rounds to.
TEST_F(CategoryArithmetic, ScoreFactsAgreeWithTheCellValues)
{
    const std::vector<const char*> texts = {"17", "-3.5", " 7 ", ".5", "85%", "8%5", "B+", "F", "Q", "e", "E", "",
        "12.75", "0.1", "99999.99", "123456789012345678", "1,000", "1/2", "+4", "007", "3.", "1e5", "%", "-2.7", "2.5",
        "B+", "Q", "40000", "-40000.6"};
    std::vector<const char*> maxima(texts.size(), "20");
    // Emptying some maxima makes noMaximumIsZero matter; the columns hold a negative number, B+
    // and Q.
    maxima[1] = "";
    maxima[6] = "";
    maxima[8] = "";
    Build(maxima, {texts});
    category->Cell(0, 8)->m_percentText = QStringLiteral("55.0000");
    category->Cell(0, 26)->m_percentText = QStringLiteral("42.5000");
    for (int decimals : {1, 0}) {
        doc->m_decimalPlaces = decimals;
        // Built inside the loop so that the reading is made under the current decimal places.
        const CategoryScores scores(*category);
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const CGBCellRecord* cell = category->Cell(0, int(c));
            const CGBCellRecord* header = category->HeaderCell(1, int(c));
            for (bool noMaximumIsZero : {false, true}) {
                const float value = cell->GetValue(header, noMaximumIsZero);
                EXPECT_EQ(scores.Value(0, int(c), noMaximumIsZero), value) << texts[c];
                // Value stays unrounded at either setting; Counted is what rounds at 0 decimals.
                if (scores.CellAt(0, int(c)).kind == CategoryScores::Kind::Scored) {
                    EXPECT_EQ(scores.CellAt(0, int(c)).Counted(noMaximumIsZero), decimals == 0 ? RoundToWhole(value) : value)
                        << texts[c];
                }
            }
        }
    }
    const CategoryScores scores(*category);
    EXPECT_EQ(scores.CellAt(0, 9).kind, CategoryScores::Kind::Excused);
    EXPECT_EQ(scores.CellAt(0, 11).kind, CategoryScores::Kind::Empty);
    // There is no row 5, and such a cell reads as Missing; a cell that exists without text is
    // Empty.
    EXPECT_EQ(scores.CellAt(5, 0).kind, CategoryScores::Kind::Missing);
}

// Many more distinct texts than a reading keeps forms for, repeated across rows in
// changing order: every cell still reads as its own text.
TEST_F(CategoryArithmetic, ManyDistinctScoresEachReadAsTheirOwnText)
{
    constexpr int kColumns = 300;
    const char* const suffixes[] = {"", ".5", "%"};
    std::vector<std::string> texts;
    // Since 7 shares no factor with 300, each row uses every number from 0 to 299 once. The suffix
    // index always comes out as the number modulo 3, so the three rows hold the same 300 texts in
    // different orders: 7 appears as 7.5 in each.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < kColumns; ++c)
            texts.push_back(std::to_string((c * 7 + r * 13) % kColumns) + suffixes[(c + r) % 3]);
    }
    std::vector<std::vector<const char*>> rows(3);
    // Pointers are taken only after texts is complete: growing the vector moves the strings and
    // could leave earlier c_str() results dangling.
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows[i / kColumns].push_back(texts[i].c_str());
    Build(std::vector<const char*>(kColumns, "200"), rows);
    const CategoryScores scores(*category);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const float value = category->Cell(r, c)->GetValue(category->HeaderCell(1, c), false);
            ASSERT_EQ(scores.Value(r, c, false), value) << texts[std::size_t(r * kColumns + c)];
        }
    }
}

} // namespace
