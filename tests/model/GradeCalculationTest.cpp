/*
 * Builds small classes from score texts, runs the grade calculation on them and compares the
 * texts, letters and marks it leaves. Make takes category layouts plus optional percent weights:
 * without weights the class uses total points, with them weighted categories, and
 * MakeStandardsBased turns either into a class graded by levels. Category 0 is the summary the
 * results are read from through Summary, and scored categories count from 1. Switches such as
 * drops, exclusions and the global excuse setting must be in place before Calculate, since it
 * writes the results the checks read. The tables feed parameterized tests, while single tests
 * cover state that spans several calculations, such as latches, prompts, archived rows and term
 * cells.
 */
#include "GradeTestClass.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBStudentRecord.h"
#include "support/RecordingWindow.h"
#include "support/TwoSubjectFindings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace GradeTestClass;

namespace {

// A test name from a case's description: its letters and digits.
std::string CaseName(const char* description)
{
    // GoogleTest accepts only letters, digits and underscores in a parameter name and wants each
    // name unique within its suite. Two descriptions that differ only in spaces or punctuation
    // would therefore collide.
    std::string name;
    for (const char* c = description; *c; ++c) {
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast.
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

// ---- total points: category 1 of student 0 (columns 3 points, 4 percent, 5 missing) and
// the overall columns (0 total, 1 percent)

struct PointsCase {
    // The rows of the table fill these members by position, so a new member needs its value at the
    // same place in each row. The category layout lists the column maxima first and then one row
    // of scores per student.
    const char* name;
    CategoryLayout category;
    // The number of lowest scores to drop; 0 also leaves the category's drop switch off.
    int drop;
    bool excuseMissing;
    int decimals;
    // From here on the members are expected texts of student 0. An empty string means the summary
    // cell must be blank, which differs from "E" and "0".
    const char* points;
    const char* percent;
    const char* missing;
    const char* total;
    const char* overall;
};

// Some rows carry a second student whose only task is to score every column, so that a gap of
// student 0 is missing work: 17 of 30 is 56.7%, and 17 of 20 is 85.0% once the gap is excused. A
// letter counts as a share of the maximum: 90% of 10 is 9, B of 20 is 17.1, together 26.1 of 30 or
// 87.0%. Drops compare shares, not points: 40 of 50 is 80% and goes before 9 of 10.
const PointsCase kPointsCases[] = {
    {"points", {{"10", "10"}, {{"8", "9"}}}, 0, false, 1, "17.0", "85.0%", "", "17.0", "85.0%"},
    {"missing work counts as zero", {{"10", "10", "10"}, {{"8", "", "9"}, {"1", "1", "1"}}}, 0, false, 1, "17.0",
        "56.7%", "1", "17.0", "56.7%"},
    {"missing work excused", {{"10", "10", "10"}, {{"8", "", "9"}, {"1", "1", "1"}}}, 0, true, 1, "17.0", "85.0%", "",
        "17.0", "85.0%"},
    {"excused work", {{"10", "10", "10"}, {{"8", "e", "9"}, {"1", "1", "1"}}}, 0, false, 1, "17.0", "85.0%", "", "17.0",
        "85.0%"},
    {"percent and letter scores", {{"10", "20"}, {{"90%", "B"}}}, 0, false, 1, "26.1", "87.0%", "", "26.1", "87.0%"},
    {"a score above the maximum", {{"10"}, {{"12"}}}, 0, false, 1, "12.0", "120.0%", "", "12.0", "120.0%"},
    {"a column worth nothing adds extra credit", {{"10", "0"}, {{"8", "5"}}}, 0, false, 1, "13.0", "130.0%", "",
        "13.0", "130.0%"},
    {"only extra credit", {{"0"}, {{"5"}}}, 0, false, 1, "5.0", "E.C.", "", "5.0", "500.0%"},
    {"the lowest share is dropped, unequal maxima", {{"10", "50"}, {{"9", "40"}}}, 1, false, 1, "9.0", "90.0%", "",
        "9.0", "90.0%"},
    {"a dropped score leaves as it counted, no decimals", {{"10", "10"}, {{"7.5", "9"}}}, 1, false, 0, "9", "90.0%", "",
        "9", "90.0%"},
    {"all work excused", {{"10", "10"}, {{"e", "e"}, {"5", "5"}}}, 0, false, 1, "", "E", "", "", ""},
    {"everything excused or dropped", {{"10", "10", "10"}, {{"5", "e", "7"}, {"1", "1", "1"}}}, 2, false, 1, "E", "E",
        "", "", ""},
    {"a percent above 9999", {{"1"}, {{"500"}}}, 0, false, 1, "500.0", "???", "", "500.0", "???"},
    {"nothing scored in the category", {{"10"}, {{""}}}, 0, false, 1, "", "E", "", "", ""},
};

// Runs one total points case per table row; the summary holds three overall columns, then three
// for each category.
class TotalPoints : public ::testing::TestWithParam<PointsCase> { };

TEST_P(TotalPoints, CategoryAndOverallTexts)
{
    TestEnvironment env;
    const PointsCase& c = GetParam();
    // This setting belongs to the application and not to the class, so every case writes it, true
    // or false, before it calculates.
    AppState::Global().excuseMissingAssignments = c.excuseMissing;
    auto doc = Make({c.category});
    doc->m_decimalPlaces = c.decimals;
    Category(*doc, 1).m_dropCount = std::int16_t(c.drop);
    // The drop count and the drop switch are separate members, and the tests set both together.
    Category(*doc, 1).m_dropLowest = c.drop != 0;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 3), QString::fromLatin1(c.points));
    EXPECT_EQ(Summary(*doc, 4), QString::fromLatin1(c.percent));
    EXPECT_EQ(Summary(*doc, 5), QString::fromLatin1(c.missing));
    EXPECT_EQ(Summary(*doc, 0), QString::fromLatin1(c.total));
    EXPECT_EQ(Summary(*doc, 1), QString::fromLatin1(c.overall));
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalPoints, ::testing::ValuesIn(kPointsCases),
    [](const auto& info) { return CaseName(info.param.name); });

// An excluded category still shows its own percent, 2 of 10 or 20.0%, but gives neither points nor
// maximum to the total. The overall is thus 8 of 10, and 10 of 20 once the category is back.
TEST(TotalPointsGrading, ExcludedCategoriesAreGreyedAndLeftOutOfTheTotals)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}}}, {{"10"}, {{"2"}}}});
    Category(*doc, 2).m_excluded = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 7), QStringLiteral("20.0%"));
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("80.0%"));
    // Category 2 owns summary columns 6 to 8, so its first and last column must be grey while
    // column 3, of category 1, is not.
    EXPECT_EQ(Category(*doc, 0).Cell(0, 6)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 8)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 3)->m_greyed, 0);

    // Calculates the same class again to prove that greying is taken back and does not just pile
    // up.
    Category(*doc, 2).m_excluded = 0;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("50.0%"));
    EXPECT_EQ(Category(*doc, 0).Cell(0, 6)->m_greyed, 0);
}

// With total points an empty category adds nothing to either side of the fraction, so every text
// is the same under both settings and the overall stays 8 of 10. Only the m_excusedEmpty mark
// tells the settings apart, and a category with scores never gets it here.
TEST(TotalPointsGrading, AnEmptyCategoryIsExcusedOnlyWhileTheClassExcusesThem)
{
    TestEnvironment env;
    for (std::uint8_t excuseEmpty : {1, 0}) {
        auto doc = Make({{{"10"}, {{"8"}}}, {{"10"}, {{""}}}});
        doc->m_excuseEmptyCategories = excuseEmpty;
        Calculate(*doc);
        EXPECT_EQ(Category(*doc, 2).m_excusedEmpty, excuseEmpty);
        EXPECT_EQ(Category(*doc, 1).m_excusedEmpty, 0);
        EXPECT_EQ(Summary(*doc, 6), QString());
        EXPECT_EQ(Summary(*doc, 7), QStringLiteral("E"));
        EXPECT_EQ(Summary(*doc, 1), QStringLiteral("80.0%"));
    }
}

// The maximum of 200 makes 179 points exactly 89.5%, the lower edge of A-. The incomplete mark of
// student 1 replaces the letter that 89.45% would earn.
TEST(TotalPointsGrading, LettersIncompleteStudentsAndAverages)
{
    TestEnvironment env;
    auto doc = Make({{{"200"}, {{"179"}, {"178.9"}, {"0"}}}});
    doc->m_students[1]->m_markIncomplete = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2, 0), QStringLiteral("A-")); // 89.5%
    EXPECT_EQ(Summary(*doc, 2, 1), QStringLiteral("I"));
    EXPECT_EQ(Summary(*doc, 2, 2), QString()); // 0% has no letter
    // The average is also kept as a number on the student, apart from the text in the summary.
    EXPECT_FLOAT_EQ(doc->m_students[0]->m_average, 89.5f);
}

// With a maximum of 10000 one point is 0.01%, fine enough to test the edge. The lowest value that
// still earns A- is 89.5 - 0.0556 = 89.4444, so 89.45 passes and 89.44 falls short.
TEST(TotalPointsGrading, TheBandToleranceDecidesLettersAtTheEdge)
{
    TestEnvironment env;
    // 89.45% lies within 1/18 below A- (89.5), 89.44% does not.
    auto doc = Make({{{"10000"}, {{"8945"}, {"8944"}}}});
    doc->m_decimalPlaces = 2;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2, 0), QStringLiteral("A-"));
    EXPECT_EQ(Summary(*doc, 2, 1), QStringLiteral("B+"));
}

// Without late marks the missing column holds a plain count. Once a category has one, it and the
// categories after it write missing/late, while those before it keep the plain form. Student 0
// misses one in category 1, is late once in category 2 and misses one in category 3, which gives
// "1", "0/1" and "1/0".
TEST(TotalPointsGrading, MissingColumnShowsLateMarksFromTheFirstLateCategoryOn)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"5", ""}, {"5", "5"}}}, {{"10", "10"}, {{"5", "5"}, {"5", "5"}}},
        {{"10", "10"}, {{"", "5"}, {"5", "5"}}}});
    Category(*doc, 2).Cell(0, 1)->m_late = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 5), QStringLiteral("1"));
    EXPECT_EQ(Summary(*doc, 8), QStringLiteral("0/1"));
    EXPECT_EQ(Summary(*doc, 11), QStringLiteral("1/0"));
    // Student 1 has neither missing nor late work, so the cell is blank and not "0/0", even in the
    // late form.
    EXPECT_EQ(Summary(*doc, 8, 1), QString());
    EXPECT_EQ(doc->m_hasLateMarks, 1);

    // The class flag has to fall again when the last late mark goes, and category 3 then returns
    // to the plain count.
    Category(*doc, 2).Cell(0, 1)->m_late = 0;
    Calculate(*doc);
    EXPECT_EQ(doc->m_hasLateMarks, 0);
    EXPECT_EQ(Summary(*doc, 11), QStringLiteral("1"));
}

// An archived row is skipped by the calculation. The changed score of 2 would make 20.0%, so the
// 60.0% of the first run shows that the old text was left alone.
TEST(TotalPointsGrading, ArchivedStudentsKeepTheirResults)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}, {"6"}}}});
    Calculate(*doc);
    doc->m_students[1]->SetArchived(true);
    Category(*doc, 1).Cell(1, 0)->SetText(QStringLiteral("2"));
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 1, 1), QStringLiteral("60.0%"));
}

// The first run drops the 4 of student 0 and the 5 of student 1. After the 4 becomes a 10, the
// lowest score of student 0 is the 8 in column 2, so the mark has to move there, and 10 + 9 of 20
// gives 95.0%.
TEST(TotalPointsGrading, DropMarksFollowTheLatestCalculation)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10", "10"}, {{"4", "9", "8"}, {"7", "5", "6"}}}});
    CGBCategory& category = Category(*doc, 1);
    category.m_dropLowest = 1;
    category.m_dropCount = 1;
    Calculate(*doc);
    EXPECT_EQ(category.Cell(0, 0)->m_dropped, 1);
    EXPECT_EQ(category.Cell(1, 1)->m_dropped, 1);

    category.Cell(0, 0)->SetText(QStringLiteral("10"));
    // Archived rows keep their result texts but lose their drop marks, so the two kinds of output
    // have to be handled apart.
    doc->m_students[1]->SetArchived(true);
    Calculate(*doc);
    EXPECT_EQ(category.Cell(0, 0)->m_dropped, 0);
    EXPECT_EQ(category.Cell(0, 2)->m_dropped, 1);
    EXPECT_EQ(category.Cell(1, 1)->m_dropped, 0); // an archived row keeps no marks
    EXPECT_EQ(Summary(*doc, 4), QStringLiteral("95.0%"));
}

// ---- weighted categories: one column per category, student 0 (column 2k percent)

struct WeightedCase {
    // Categories 1 and 2 are the same in every case, 91% at weight 50 and 80% at weight 30; the
    // table varies only category 3 at weight 20.
    const char* name;
    std::vector<const char*> third; // category 3's scores, one row per student
    const char* thirdMaximum;
    bool excuseEmpty;
    const char* thirdPercent;
    const char* overall;
};

const WeightedCase kWeightedCases[] = {
    {"an excused category gives its weight to the others", {"e", "50"}, "100", true, "E", "86.9%"},
    {"an empty category counts as zero when not excused", {""}, "100", false, "", "69.5%"},
    {"an empty category is excused when the class excuses them", {""}, "100", true, "E", "86.9%"},
    {"a percent above 9999 adds nothing and keeps its weight", {"500"}, "1", true, "???", "69.5%"},
    {"a plain category", {"60"}, "100", true, "60.0%", "81.5%"},
};

class Weighted : public ::testing::TestWithParam<WeightedCase> { };

TEST_P(Weighted, CategoryAndOverallTexts)
{
    TestEnvironment env;
    const WeightedCase& c = GetParam();
    std::vector<std::vector<const char*>> third;
    // Wraps each score in a row of its own, because the layout wants rows of columns and category
    // 3 has a single column. A second entry therefore becomes a second student.
    for (const char* text : c.third)
        third.push_back({text});
    auto doc = Make({{{"100"}, {{"91"}}}, {{"100"}, {{"80"}}}, {{c.thirdMaximum}, third}}, {50, 30, 20});
    doc->m_excuseEmptyCategories = c.excuseEmpty;
    // Marks the question about empty categories as already answered. Otherwise the calculation
    // would prompt in the cases with an empty category, and the answer would decide instead of the
    // value set above.
    doc->m_excuseEmptyAsked = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2), QStringLiteral("91.0%"));
    EXPECT_EQ(Summary(*doc, 4), QStringLiteral("80.0%"));
    EXPECT_EQ(Summary(*doc, 6), QString::fromLatin1(c.thirdPercent));
    EXPECT_EQ(Summary(*doc, 0), QString::fromLatin1(c.overall));
    // Weights are kept in hundredths of a percent, so 50 is stored as 5000. Sharing out an excused
    // weight must not write to this list, or the next calculation would start from changed
    // weights.
    EXPECT_EQ(doc->SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 3000, 2000}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Weighted, ::testing::ValuesIn(kWeightedCases),
    [](const auto& info) { return CaseName(info.param.name); });

// One category weighted 100%: its percent cell (column 2) and the overall average.
struct WeightedCategoryCase {
    const char* name;
    CategoryLayout category;
    int drop;
    bool excuseMissing;
    const char* percent;
    const char* overall;
};

const WeightedCategoryCase kWeightedCategoryCases[] = {
    {"missing work counts as zero", {{"10", "10", "10"}, {{"8", "", "9"}, {"1", "1", "1"}}}, 0, false, "56.7%", "56.7%"},
    {"missing work excused", {{"10", "10", "10"}, {{"8", "", "9"}, {"1", "1", "1"}}}, 0, true, "85.0%", "85.0%"},
    {"excused work", {{"10", "10", "10"}, {{"8", "e", "9"}, {"1", "1", "1"}}}, 0, false, "85.0%", "85.0%"},
    {"percent and letter scores", {{"10", "20"}, {{"90%", "B"}}}, 0, false, "87.0%", "87.0%"},
    {"extra credit has no text of its own", {{"0"}, {{"5"}}}, 0, false, "500.0%", "500.0%"},
    {"the lowest share is dropped, unequal maxima", {{"10", "50"}, {{"9", "40"}}}, 1, false, "90.0%", "90.0%"},
    {"all work excused", {{"10", "10"}, {{"e", "e"}, {"5", "5"}}}, 0, false, "E", ""},
    {"everything excused or dropped", {{"10", "10", "10"}, {{"5", "e", "7"}, {"1", "1", "1"}}}, 2, false, "E", ""},
    {"a percent above 9999", {{"1"}, {{"500"}}}, 0, false, "???", ""},
};

class WeightedCategory : public ::testing::TestWithParam<WeightedCategoryCase> { };

// The same settings as in the total points test, but the weight of 100 makes Make build a weighted
// class, where the percent is in column 2 and the overall in column 0.
TEST_P(WeightedCategory, PercentAndOverallTexts)
{
    TestEnvironment env;
    const WeightedCategoryCase& c = GetParam();
    AppState::Global().excuseMissingAssignments = c.excuseMissing;
    auto doc = Make({c.category}, {100});
    Category(*doc, 1).m_dropCount = std::int16_t(c.drop);
    Category(*doc, 1).m_dropLowest = c.drop != 0;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2), QString::fromLatin1(c.percent));
    EXPECT_EQ(Summary(*doc, 0), QString::fromLatin1(c.overall));
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightedCategory, ::testing::ValuesIn(kWeightedCategoryCases),
    [](const auto& info) { return CaseName(info.param.name); });

// 60 points of 1 is 6000%, still small enough to show in the category. Only the weighted sum of
// 12000% passes the limit of 9999, so the limit has to be checked again on the overall.
TEST(WeightedGrading, AnOverallAverageAboveTheLargestPercentShowsQuestionMarks)
{
    TestEnvironment env;
    // Weights of an old file that total more than 100: 2 x 6000% is beyond what a percent shows.
    auto doc = Make({{{"1"}, {{"60"}}}}, {200});
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2), QStringLiteral("6000.0%"));
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("???"));
}

// 85.25 is exact in binary, so it is a true tie: rounding halves to even would write 85.2%.
TEST(WeightedGrading, RoundingFollowsThePrintedHalvesAwayFromZero)
{
    TestEnvironment env;
    // 0.5 x 85.5 + 0.5 x 85 = 85.25, written 85.3% as earlier versions wrote it.
    auto doc = Make({{{"200"}, {{"171"}}}, {{"100"}, {{"85"}}}}, {50, 50});
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("85.3%"));
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("B"));
}

// Unlike an excused category, an excluded one does not hand its weight on: 27 + 21 = 48 is not
// divided by the remaining 60%, which would give 80.0%. The other categories also stay at their
// own positions in the weight list; moved up by one they would take 40 and 30 and give 57.0%.
TEST(WeightedGrading, ExcludedCategoriesAreGreyedAndKeepTheirWeightSlot)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"50"}}}, {{"100"}, {{"90"}}}, {{"100"}, {{"70"}}}}, {40, 30, 30});
    Category(*doc, 1).m_excluded = 1;
    Calculate(*doc);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 2)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 3)->m_greyed, 1);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("48.0%")); // 0.3 x 90 + 0.3 x 70
}

// Cutting the list to one entry leaves categories 2 and 3 without a weight. Category 2 is excused
// as well, but with no entry it has no weight to share out, so the overall is 0.5 x 80 = 40.0%.
TEST(WeightedGrading, AShortWeightListLeavesTheLastCategoriesWithoutWeight)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"80"}}}, {{"100"}, {{"e"}, {"5"}}}, {{"100"}, {{"60"}}}}, {50, 25, 25});
    doc->SubjectInFront()->m_weights.resize(1);
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 4), QStringLiteral("E"));
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("40.0%"));
}

TEST(WeightedGrading, TheEmptyCategoryQuestionIsAskedOnceAndHoldsAtOnce)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"91"}}}, {{"100"}, {{"80"}}}, {{"100"}, {{""}}}}, {50, 30, 20});
    // The answer has to be queued before Calculate, because the question comes up in the middle of
    // the calculation.
    env.prompt().QueueAnswer(Prompt::Answer::No);
    Calculate(*doc);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Excuse Empty Categories"));
    EXPECT_TRUE(env.prompt().Messages()[0].text.endsWith(QStringLiteral("Do you want to excuse empty categories?")));
    EXPECT_EQ(doc->m_excuseEmptyCategories, 0);
    EXPECT_EQ(doc->m_excuseEmptyAsked, 1);
    EXPECT_EQ(Summary(*doc, 6), QString());
    // The answer No already holds for the calculation that asked: 45.5 + 24 = 69.5, where Yes
    // would have given 86.9%.
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("69.5%"));
    // The second run finds m_excuseEmptyAsked set, so the message count stays at 1.
    Calculate(*doc);
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
}

// ---- standards-based: category k's mean in column 2k - 1, overall mean in column 0

struct StandardsCase {
    const char* name;
    std::vector<CategoryLayout> categories;
    // Percent weights of the categories; an empty list means the overall is taken over all levels
    // at once and not over category means.
    std::vector<int> weights;
    int drop;
    int decimals;
    const char* firstMean;
    const char* overall;
    // The last two members have defaults so that most rows can leave them out. Initialization goes
    // by position, so members without a default have to stay ahead of them.
    std::vector<const char*> columnWeights = {}; // assignment weights of category 1
    bool excuseMissing = false;
};

// A drop changes only the category mean: 4, 3, 2 gives (4 + 3) / 2 = 3.50, while the unweighted
// overall still takes all three and gives 3.00. That overall pools the levels, so 4, 4 and 1 make
// 9 / 3 = 3.0 and not the 2.5 of the two category means. Assignment weights enter both sides: (1 x
// 4 + 2 x 1) / 3 = 2.00. Drops compare shares: 5 of 8 is 62.5% and goes before 3 of 4.
const StandardsCase kStandardsCases[] = {
    {"levels", {{{"4", "4", "4"}, {{"4", "3", "3"}}}}, {}, 0, 2, "3.33", "3.33"},
    {"levels, no decimals", {{{"4", "4", "4"}, {{"4", "3", "3"}}}}, {}, 0, 0, "3", "3"},
    {"an excused level takes no part", {{{"4", "4", "4"}, {{"4", "3", "e"}}}}, {}, 0, 2, "3.50", "3.50"},
    {"an excused level in a column without maximum", {{{"4", "4", ""}, {{"4", "3", "e"}}}}, {}, 0, 2, "3.50", "3.50"},
    {"the lowest level is dropped", {{{"4", "4", "4"}, {{"4", "3", "2"}}}}, {}, 1, 2, "3.50", "3.00"},
    {"dropping beside an excused level", {{{"4", "4", "4"}, {{"4", "3", "e"}}}}, {}, 1, 2, "4.00", "3.50"},
    {"over all assessed levels together", {{{"4", "4"}, {{"4", "4"}}}, {{"4", "4"}, {{"1", ""}}}}, {}, 0, 1, "4.0", "3.0"},
    {"weighted subject", {{{"4"}, {{"4"}}}, {{"4"}, {{"2"}}}}, {75, 25}, 0, 1, "4.0", "3.5"},
    {"a missing level counts as zero", {{{"4", "4"}, {{"4", ""}, {"1", "1"}}}}, {}, 0, 2, "2.00", "2.00"},
    {"a missing level is excused", {{{"4", "4"}, {{"4", ""}, {"1", "1"}}}}, {}, 0, 2, "4.00", "4.00", {}, true},
    {"a percent of the maximum", {{{"4", "4"}, {{"75%", "4"}}}}, {}, 0, 2, "3.50", "3.50"},
    {"a level counts with its assignment weight", {{{"4", "4"}, {{"4", "1"}}}}, {}, 0, 2, "2.00", "2.00", {"1", "2"}},
    {"an excused level's weight counts for nobody", {{{"4", "4"}, {{"4", "e"}}}}, {}, 0, 2, "4.00", "4.00", {"1", "2"}},
    {"an excused missing level's weight counts for nobody", {{{"4", "4"}, {{"4", ""}, {"1", "1"}}}}, {}, 0, 2, "4.00",
        "4.00", {"1", "2"}, true},
    {"a dropped level leaves with its whole weight", {{{"4", "4"}, {{"4", "2"}}}}, {}, 1, 2, "4.00", "2.67", {"1", "2"}},
    {"dropping compares shares of unequal maxima", {{{"4", "8", "4"}, {{"3", "5", "4"}}}}, {}, 1, 2, "3.50", "4.00"},
    {"dropping with fractional weights", {{{"4", "4"}, {{"4", "2"}}}}, {}, 1, 2, "3.00", "2.25", {"1.5", "1.5"}},
};

class Standards : public ::testing::TestWithParam<StandardsCase> { };

TEST_P(Standards, MeanTexts)
{
    TestEnvironment env;
    const StandardsCase& c = GetParam();
    AppState::Global().excuseMissingAssignments = c.excuseMissing;
    auto doc = Make(c.categories, c.weights);
    MakeStandardsBased(*doc);
    doc->m_decimalPlaces = c.decimals;
    // Sets weights only for the columns a case lists; the other cases run with whatever weight
    // Make left.
    for (std::size_t column = 0; column < c.columnWeights.size(); ++column)
        Category(*doc, 1).AssignRecord(int(column))->SetWeightText(QString::fromLatin1(c.columnWeights[column]));
    Category(*doc, 1).m_dropCount = std::int16_t(c.drop);
    Category(*doc, 1).m_dropLowest = c.drop != 0;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 1), QString::fromLatin1(c.firstMean));
    EXPECT_EQ(Summary(*doc, 0), QString::fromLatin1(c.overall));
}

INSTANTIATE_TEST_SUITE_P(Cases, Standards, ::testing::ValuesIn(kStandardsCases),
    [](const auto& info) { return CaseName(info.param.name); });

// The late form applies to the whole category, so the late mark of row 1 turns the count of row 0
// from "1" into "1/0". The mark counts although its level, the 2, is dropped and takes no part in
// the mean. It runs with a whole and a fractional weight, and both must give the same counts.
TEST(StandardsGrading, ALateMarkOnADroppedLevelGivesEveryMissingCountItsLateCount)
{
    // Row 0 misses one assignment; row 1's late level is its lowest, and dropped.
    for (const char* weight : {"1", "1.5"}) {
        // Adds the weight to any failure message, since both passes run the same checks.
        SCOPED_TRACE(weight);
        TestEnvironment env;
        auto doc = Make({{{"4", "4", "4"}, {{"4", "3", ""}, {"4", "2", "3"}}}});
        MakeStandardsBased(*doc);
        for (int column = 0; column < 3; ++column)
            Category(*doc, 1).AssignRecord(column)->SetWeightText(QString::fromLatin1(weight));
        Category(*doc, 1).Cell(1, 1)->m_late = 1;
        Category(*doc, 1).m_dropCount = 1;
        Category(*doc, 1).m_dropLowest = 1;
        Calculate(*doc);
        EXPECT_EQ(Summary(*doc, 2, 0), QStringLiteral("1/0"));
        EXPECT_EQ(Summary(*doc, 2, 1), QStringLiteral("0/1"));
    }
}

// Nobody has a score in column 1, so its weight of 2 stays out of the divisor and the mean is 4 /
// 1 = 4.0; counted as a zero it would be 4 / 3. The missing count follows another rule, going by
// labels, and so still reports the gap.
TEST(StandardsGrading, AnUnassessedColumnsWeightCountsForNobody)
{
    TestEnvironment env;
    auto doc = Make({{{"4", "4"}, {{"4", ""}}}});
    MakeStandardsBased(*doc);
    Category(*doc, 1).AssignRecord(1)->SetWeightText(QStringLiteral("2"));
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("4.0"));
    EXPECT_EQ(Summary(*doc, 2), QStringLiteral("1")); // both assignments are labelled
}

TEST(StandardsGrading, ExcludedCategoriesLeaveTheMeansAndKeepTheirWeightSlot)
{
    TestEnvironment env;
    // Without weights the excluded level simply leaves the pool: two 4s give 4.0, where the 1
    // would have pulled the mean down to 3.0.
    auto doc = Make({{{"4", "4"}, {{"4", "4"}}}, {{"4"}, {{"1"}}}});
    MakeStandardsBased(*doc);
    Category(*doc, 2).m_excluded = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("4.0"));

    // Assigning the new class destroys the first one, so no reference to its cells may be used
    // beyond this point. This one is weighted, and the sum is not divided by the remaining 0.5,
    // which would give 3.0.
    doc = Make({{{"4"}, {{"4"}}}, {{"4"}, {{"4"}}}, {{"4"}, {{"2"}}}}, {50, 25, 25});
    MakeStandardsBased(*doc);
    Category(*doc, 1).m_excluded = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("1.5")); // 0.25 x 4 + 0.25 x 2
    EXPECT_EQ(Category(*doc, 0).Cell(0, 1)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 2)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 0).Cell(0, 3)->m_greyed, 0);
}

// In a standards-based class the answer Yes only sets the m_excusedEmpty mark. The weight of the
// empty category still counts, so the overall is 0.5 x 4 = 2.0 and not 4.0, and its mean is blank
// where a weighted points class shows "E".
TEST(StandardsGrading, AnEmptyCategoryKeepsItsWeightWhateverTheAnswer)
{
    TestEnvironment env;
    auto doc = Make({{{"4"}, {{"4"}}}, {{"4"}, {{""}}}}, {50, 50});
    MakeStandardsBased(*doc);
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    Calculate(*doc);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Excuse Empty Categories"));
    EXPECT_EQ(Category(*doc, 2).m_excusedEmpty, 1);
    EXPECT_EQ(Category(*doc, 1).m_excusedEmpty, 0);
    EXPECT_EQ(Summary(*doc, 3), QString());
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("2.0"));
    Calculate(*doc);
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
}

// Category 2 has no entry in the cut list and adds nothing, while category 1 keeps its 75: 0.75 x
// 4 = 3.0.
TEST(StandardsGrading, AShortWeightListLeavesTheLastCategoriesWithoutWeight)
{
    TestEnvironment env;
    auto doc = Make({{{"4"}, {{"4"}}}, {{"4"}, {{"2"}}}}, {75, 25});
    MakeStandardsBased(*doc);
    doc->SubjectInFront()->m_weights.resize(1);
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("3.0"));
}

// Student 0 has gaps in columns 1 and 3 and an excused mark in column 2. With the label of column
// 3 gone only column 1 is missing, so the count is 1, and student 1, whose one gap is in column 3,
// shows a blank.
TEST(StandardsGrading, MissingCountsGoByTheLabelledAssignments)
{
    TestEnvironment env;
    auto doc = Make({{{"4", "4", "4", "4"}, {{"4", "", "e", ""}, {"1", "1", "1", ""}}}});
    MakeStandardsBased(*doc);
    // Row 0 of the header holds the assignment label; row 1 holds the maximum.
    Category(*doc, 1).HeaderCell(0, 3)->SetText(QString()); // an unlabelled column is not expected
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2, 0), QStringLiteral("1"));
    EXPECT_EQ(Summary(*doc, 2, 1), QString());

    // One late mark on student 1 changes the form for both rows.
    Category(*doc, 1).Cell(1, 0)->m_late = 1;
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 2, 0), QStringLiteral("1/0"));
    EXPECT_EQ(Summary(*doc, 2, 1), QStringLiteral("0/1"));
}

// ---- missing work in every grading system

struct MissingWorkCase {
    const char* name;
    bool excuseMissing;
    int system; // 0 total points, 1 weighted, 2 standards-based
    const char* overall;
    const char* letter; // none in a standards-based class
};

// Student 0 has 8 of 10 (a level 3 of 4) in category 1 and nothing in category 2, whose
// one assignment student 1 did.
const MissingWorkCase kMissingWorkCases[] = {
    {"total points, missing work counts as zero", false, 0, "40.0%", "F"},
    {"total points, missing work is excused", true, 0, "80.0%", "B-"},
    {"weighted, missing work counts as zero", false, 1, "40.0%", "F"},
    {"weighted, missing work is excused", true, 1, "80.0%", "B-"},
    {"standards, missing work counts as zero", false, 2, "1.5", nullptr},
    {"standards, missing work is excused", true, 2, "3.0", nullptr},
};

class MissingWork : public ::testing::TestWithParam<MissingWorkCase> { };

TEST_P(MissingWork, CountsAsTheSwitchSays)
{
    TestEnvironment env;
    const MissingWorkCase& c = GetParam();
    AppState::Global().excuseMissingAssignments = c.excuseMissing;
    const bool standards = c.system == 2;
    const char* maximum = standards ? "4" : "10";
    // Student 1 has a score in both categories, so the gap of student 0 is work not handed in and
    // category 2 is not an empty category.
    auto doc = Make({{{maximum}, {{standards ? "3" : "8"}, {"4"}}}, {{maximum}, {{""}, {"4"}}}},
        c.system == 1 ? std::vector<int>{50, 50} : std::vector<int>{});
    if (standards)
        MakeStandardsBased(*doc);
    Calculate(*doc);
    // Total points puts the sum ahead of the percent, which moves the percent and the letter one
    // column to the right of where a weighted class has them.
    const int overallColumn = c.system == 0 ? 1 : 0;
    EXPECT_EQ(Summary(*doc, overallColumn), QString::fromLatin1(c.overall));
    if (c.letter) {
        EXPECT_EQ(Summary(*doc, c.system == 0 ? 2 : 1), QString::fromLatin1(c.letter));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingWork, ::testing::ValuesIn(kMissingWorkCases),
    [](const auto& info) { return CaseName(info.param.name); });

// ---- an edited maximum: the column is read again, and the grades are those of a class
// calculated afresh with the new maximum

struct MaximumEditCase {
    // Categories count from 1 and columns from 0; maximum is the new text, put in place of the one
    // in kMaxima1 or kMaxima2.
    const char* name;
    int category;
    int column;
    const char* maximum;
    bool weighted;
    int drops; // lowest scores each category drops
};

// Category 1 holds points, percents, letters, an excused mark and gaps; category 2 points.
const std::vector<const char*> kMaxima1 = {"10", "20", "10", "10"};
const std::vector<const char*> kMaxima2 = {"5", "5"};
// One row per student. Percents and letters are worth a share of the maximum, so an edited maximum
// changes their points: 80% is 8 of 10 but 3.2 of 4. This is why the column has to be read again.
const std::vector<std::vector<const char*>> kRows1 = {
    {"8", "15", "80%", "B"}, {"4", "20", "50%", "e"}, {"10", "", "A", "7"}, {"", "5", "90%", "C"}};
const std::vector<std::vector<const char*>> kRows2 = {{"5", "2"}, {"3", "4"}, {"", "5"}, {"1", "e"}};

// In the last row the 5 of student 0 goes from 5 of 5 to 5 of 50. The lowest share moves from the
// 2 of 5 to this score, and the drop mark has to move with it.
const MaximumEditCase kMaximumEditCases[] = {
    {"points column raised", 1, 0, "20", false, 0},
    {"percent column lowered", 1, 2, "4", false, 0},
    {"letter column raised", 1, 3, "40", true, 0},
    {"points column lowered so that other scores drop", 1, 1, "5", false, 1},
    {"percent column raised so that other scores drop", 1, 2, "100", true, 1},
    {"second category, weighted, dropping", 2, 0, "50", true, 1},
};

class MaximumEdit : public ::testing::TestWithParam<MaximumEditCase> { };

// Builds both sides of the comparison from the same scores and drops. With edited true the class
// keeps the old maximum, and the test changes it later; with false the new maximum is there from
// the start.
std::unique_ptr<CGDoc> MaximumEditClass(const MaximumEditCase& c, bool edited)
{
    std::vector<const char*> maxima1 = kMaxima1;
    std::vector<const char*> maxima2 = kMaxima2;
    // The conditional yields one of the two local copies itself, not a further copy, so the
    // assignment lands in the list passed to Make and the shared constants stay as they are.
    if (!edited)
        (c.category == 1 ? maxima1 : maxima2)[std::size_t(c.column)] = c.maximum;
    auto doc = Make({{maxima1, kRows1}, {maxima2, kRows2}}, c.weighted ? std::vector<int>{60, 40} : std::vector<int>{});
    for (int k = 1; k <= 2; ++k) {
        Category(*doc, k).m_dropLowest = c.drops > 0 ? 1 : 0;
        Category(*doc, k).m_dropCount = std::int16_t(c.drops);
    }
    return doc;
}

TEST_P(MaximumEdit, GivesTheGradesOfAFreshCalculation)
{
    TestEnvironment env;
    const MaximumEditCase& c = GetParam();
    auto edited = MaximumEditClass(c, true);
    // The first calculation makes the categories read their scores, so that the edit meets a class
    // that already has results.
    edited->CalculateGrades(true);
    const std::uint64_t generation = edited->ScoreGeneration();
    // Clears the modified state so that the check after the edit can only pass because of the
    // edit.
    edited->SetModified(false, false);
    Category(*edited, c.category).HeaderCell(1, c.column)->SetText(QString::fromLatin1(c.maximum));
    // The edit was placed: the categories keep what they read, the subject calculates anew.
    EXPECT_EQ(edited->ScoreGeneration(), generation);
    EXPECT_EQ(edited->SubjectInFront()->m_gradesUpToDate, 0);
    EXPECT_TRUE(edited->IsModified());
    // Calculates because the edit took the latch down; with the latch up this call would do
    // nothing.
    edited->CalculateGrades(true);

    auto fresh = MaximumEditClass(c, false);
    fresh->CalculateGrades(true);
    const CGBCategory& summary = Category(*fresh, 0);
    for (int row = 0; row < int(kRows1.size()); ++row) {
        for (int column = 0; column < summary.m_columnCount; ++column)
            EXPECT_EQ(Summary(*edited, column, row), Summary(*fresh, column, row)) << "row " << row << " column " << column;
        for (int k = 1; k <= 2; ++k) {
            for (int column = 0; column < Category(*fresh, k).m_columnCount; ++column) {
                // Drop marks are compared apart from the texts, since dropping a different score
                // of equal share can leave the same percent.
                EXPECT_EQ(Category(*edited, k).Cell(row, column)->m_dropped, Category(*fresh, k).Cell(row, column)->m_dropped)
                    << "category " << k << " row " << row << " column " << column;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MaximumEdit, ::testing::ValuesIn(kMaximumEditCases),
    [](const auto& info) { return CaseName(info.param.name); });

// ---- the driver

TEST(GradeCalculation, AScoreWithoutMaximumWarnsOnceAndCalculatesNothingThatTime)
{
    TestEnvironment env;
    auto doc = Make({{{"10", ""}, {{"8", "3"}}}});
    Calculate(*doc);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.startsWith(
        QStringLiteral("Assignments have been entered without a maximum point value")));
    EXPECT_EQ(env.prompt().Messages()[0].icon, Prompt::Icon::Warning);
    EXPECT_EQ(Summary(*doc, 1), QString());
    EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 1);

    doc->CalculateGrades(true); // still latched
    EXPECT_EQ(Summary(*doc, 1), QString());

    Calculate(*doc);
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("110.0%")); // the unmarked column is extra credit
}

// Two subjects with a scored column without maximum: the class is warned once, the subject
// whose calculation found it stops that time, and nothing stops again.
TEST(GradeCalculation, AMissingMaximumInTwoSubjectsIsToldOnceForTheClass)
{
    TestEnvironment env;
    auto doc = TwoSubjects(Finding::MissingMaximum, kBothSubjects);
    // Counts only the messages that begin with the text of this finding, so other prompts do not
    // disturb the result.
    const auto told = [&env] {
        int count = 0;
        for (const auto& message : env.prompt().Messages())
            count += message.text.startsWith(QLatin1String(ToldOf(Finding::MissingMaximum))) ? 1 : 0;
        return count;
    };
    // Returns the first summary cell of the subject by reference, so the same lambda can blank it
    // and read it later.
    const auto overall = [&doc](int s) -> CGBCellRecord& { return *doc->m_subjects[std::size_t(s)]->Category(0)->Cell(0, 0); };
    // Blanks both results first: a text found later must come from the calculation, and a blank
    // one shows that the subject was stopped.
    overall(0).m_text = QString();
    overall(1).m_text = QString();
    doc->CalculateAllSubjects();
    EXPECT_EQ(told(), 1);
    EXPECT_TRUE(QString(overall(0).m_text).isEmpty());
    EXPECT_TRUE(doc->m_subjects[0]->m_gradesStopped);
    EXPECT_FALSE(doc->m_subjects[1]->m_gradesStopped);
    EXPECT_FALSE(QString(overall(1).m_text).isEmpty());

    // A single subject is calculated through the class, so it is brought to the front and its
    // latch taken down first. The class has been warned already, so this time the subject gets its
    // grades.
    doc->ShowSubject(*doc->m_subjects[0]);
    doc->InvalidateGrades();
    doc->CalculateGrades(true);
    EXPECT_EQ(told(), 1);
    EXPECT_FALSE(doc->m_subjects[0]->m_gradesStopped);
    EXPECT_FALSE(QString(overall(0).m_text).isEmpty());
}

TEST(GradeCalculation, AMaximumIsMissingOnlyWhenItsTextIsEmpty)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"8", "3"}}}});
    // Row 1 still holds the text "10" while the stored length says 0. The check has to go by the
    // text, or this column would raise the warning.
    Category(*doc, 1).HeaderCell(1, 1)->m_length = 0; // a length an old file may carry
    Calculate(*doc);
    EXPECT_TRUE(env.prompt().Messages().empty());
    EXPECT_EQ(doc->m_maxPointsWarned, 0);
}

TEST(GradeCalculation, ACalculationLeavesTheClassModifiedAndItsGradesUpToDate)
{
    TestEnvironment env;
    // Declared ahead of the class, so it is destroyed after it and the observer pointer stays
    // valid for as long as the class lives.
    RecordingWindow window;
    auto doc = Make({{{"10"}, {{"8"}}}});
    doc->SetObserver(&window);
    doc->SetModified(false, true);
    doc->CalculateGrades(false);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 1);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("80.0%"));
    EXPECT_EQ(window.selectionsCleared, 1);

    // A second visit of the summary with nothing changed calculates nothing.
    doc->SetModified(false, false);
    // The latch is still up, so the call returns without clearing selections or marking the class
    // modified.
    doc->CalculateGrades(true);
    EXPECT_EQ(window.selectionsCleared, 1);
    EXPECT_FALSE(doc->IsModified());

    // Changing a score takes the latch down, so the next call calculates again and finds 9 of 10.
    Category(*doc, 1).Cell(0, 0)->SetText(QStringLiteral("9"));
    doc->CalculateGrades(true);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("90.0%"));

    Category(*doc, 1).Cell(0, 0)->SetText(QStringLiteral("7"));
    // Puts the latch back up by hand after the edit. The call must then leave the old 90.0% in
    // place although the score is now 7.
    doc->SubjectInFront()->m_gradesUpToDate = 1; // a calculation is running
    doc->CalculateGrades(false);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("90.0%"));
}

TEST(GradeCalculation, ASubjectWithoutCategoriesLeavesTheLatchAlone)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}}}});
    // Leaves only category 0, the summary, so there is nothing to calculate. The latch stays down,
    // and the class does not count as modified.
    doc->SubjectInFront()->m_categories.resize(1);
    doc->CalculateGrades(true);
    EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 0);
    EXPECT_FALSE(doc->IsModified());
}

TEST(GradeCalculation, TheClassWindowRepaintsOnlyWhenItShowsTheSummary)
{
    RecordingWindow pane;
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}}}});
    doc->SetObserver(&pane);
    // The summary is on view when m_currentCategory is 1; with 2 the calculation clears the
    // selections but asks for no repaint.
    doc->m_currentCategory = 2;
    Calculate(*doc);
    EXPECT_EQ(pane.repaints, 0);
    EXPECT_EQ(pane.selectionsCleared, 1);
    doc->m_currentCategory = 1;
    Calculate(*doc);
    EXPECT_EQ(pane.repaints, 1);
    doc->m_currentCategory = 1;
    doc->SetModified(true, true);
    // With false as the argument no repaint follows even though the summary is on view, so the
    // count stays at 1.
    doc->CalculateGrades(false);
    EXPECT_EQ(pane.repaints, 1);
}

// Lists shorter than the class needs must be treated as missing entries and never read past their
// end. Only category 1 has a weight left, so student 0 gets 0.5 x 90 = 45.0%. Row 2 keeps columns
// 0 to 2, so its column 2 is still filled while column 4 has no cell.
TEST(GradeCalculation, ShortListsOfOldFilesCountAsMissing)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"90"}, {"80"}, {"70"}}}, {{"100"}, {{"60"}, {"50"}, {"40"}}}}, {50, 50});
    CGBCategory& summary = Category(*doc, 0);
    summary.m_cells.resize(12 + 3); // the last row has only 3 of its 6 cells
    doc->SubjectInFront()->m_weights.resize(1);
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 3;
    doc->SubjectInFront()->m_termWeights = {50, 50};
    doc->m_students[0]->SetTermAverage(QStringLiteral("70%"), 0, 0);
    Calculate(*doc);
    EXPECT_EQ(Summary(*doc, 0, 0), QStringLiteral("45.0%"));
    EXPECT_EQ(Summary(*doc, 2, 2), QStringLiteral("70.0%"));
    EXPECT_EQ(Summary(*doc, 4, 2), QStringLiteral("<no cell>"));
    // Each student has a percent and a letter for three earlier periods and for the combined
    // result, which makes 8 cells. Index 6 is the combined percent of student 0.
    ASSERT_EQ(summary.m_termCells.size(), 3u * 8u);
    EXPECT_EQ(summary.m_termCells[6]->m_text, QStringLiteral("17.5%")); // 50 x 70 / 200; no weight for now
}

// ---- earlier grading periods

TEST(EarlierPeriods, TermCellsCombineThePeriodsByTheirWeights)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"9"}, {"7"}}}});
    doc->m_decimalPlaces = 0;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->SubjectInFront()->m_termWeights = {40, 60};
    doc->m_students[0]->SetTermAverage(QStringLiteral("80%"), 0, 0);
    Calculate(*doc);
    // Each student has four cells in a row: percent and letter of the earlier period, then percent
    // and letter of the combination. Student 1 starts at index 4. The reference is to the list
    // itself, so it also shows the results of the second calculation.
    const auto& cells = Category(*doc, 0).m_termCells;
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0]->m_text, QStringLiteral("80%"));
    EXPECT_EQ(cells[1]->m_text, QStringLiteral("B-"));
    EXPECT_EQ(cells[2]->m_text, QStringLiteral("86%"));
    EXPECT_EQ(cells[3]->m_text, QStringLiteral("B"));
    EXPECT_EQ(cells[4]->m_text, QString()); // no earlier average
    EXPECT_EQ(cells[5]->m_text, QString());
    EXPECT_EQ(cells[6]->m_text, QStringLiteral("42%"));

    // The missing second weight counts as 0, which leaves 40 x 80 / 100 = 32%.
    doc->SubjectInFront()->m_termWeights = {40}; // the current period has no weight
    Calculate(*doc);
    EXPECT_EQ(cells[2]->m_text, QStringLiteral("32%"));
}

// Same numbers as for total points, but here the current 90% comes from the weighted overall in
// summary column 0.
TEST(EarlierPeriods, AWeightedSubjectCombinesItsOverallAverage)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"9"}}}}, {100});
    doc->m_decimalPlaces = 0;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->SubjectInFront()->m_termWeights = {40, 60};
    doc->m_students[0]->SetTermAverage(QStringLiteral("80%"), 0, 0);
    Calculate(*doc);
    const auto& cells = Category(*doc, 0).m_termCells;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2]->m_text, QStringLiteral("86%"));
    EXPECT_EQ(cells[3]->m_text, QStringLiteral("B"));
}

// A period takes one cell here, not two, so two earlier periods and the combination make three.
// The weighted sum is divided by 100 and not by the total weight of 200, so the result can pass
// the top level of 4.
TEST(EarlierPeriods, StandardsTermCellsCarryValuesWithoutLetters)
{
    TestEnvironment env;
    auto doc = Make({{{"4"}, {{"4"}}}});
    MakeStandardsBased(*doc);
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 2;
    doc->SubjectInFront()->m_termWeights = {50, 50, 100};
    doc->m_students[0]->SetTermAverage(QStringLiteral("3.0"), 0, 0);
    doc->m_students[0]->SetTermAverage(QStringLiteral("2.0"), 0, 1);
    Calculate(*doc);
    const auto& cells = Category(*doc, 0).m_termCells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->m_text, QStringLiteral("3.0"));
    EXPECT_EQ(cells[2]->m_text, QStringLiteral("6.5")); // (50 x 3 + 50 x 2 + 100 x 4) / 100
}

// What a calculation may have left in a cell besides its text.
void FillLeftovers(CGBCellRecord& cell)
{
    cell.m_text = cell.m_uncurvedText = QStringLiteral("3");
    cell.m_percentText = QStringLiteral("50.0000");
    cell.m_length = 1;
    cell.m_value = 7;
    cell.m_late = 1;
}

void ExpectClearedWhole(const CGBCellRecord& cell)
{
    EXPECT_TRUE(cell.m_text.isEmpty());
    EXPECT_TRUE(cell.m_uncurvedText.isEmpty());
    EXPECT_TRUE(cell.m_percentText.isEmpty());
    EXPECT_EQ(cell.m_length, 0);
    EXPECT_EQ(cell.m_value, 0);
    EXPECT_EQ(cell.m_late, 0);
}

// Both cells are blank by right: nothing is missing and there is no earlier average. The second
// calculation must therefore clear them, and clear every member, since wiping only the text would
// leave the old percent, length, value and late mark behind.
TEST(EarlierPeriods, ResultsTheCalculationClearsAreClearedWhole)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"8", "9"}}}});
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->SubjectInFront()->m_termWeights = {40, 60};
    Calculate(*doc);
    CGBCellRecord& missing = *Category(*doc, 0).Cell(0, 5); // nothing is missing
    CGBCellRecord& earlier = *Category(*doc, 0).m_termCells[0]; // no earlier average
    FillLeftovers(missing);
    FillLeftovers(earlier);
    Calculate(*doc);
    ExpectClearedWhole(missing);
    ExpectClearedWhole(earlier);
}

// Goes further than the test above: m_stored and m_maxChars, which clearing a result need not
// touch, must also return to their first values.
TEST(EarlierPeriods, StandardsTermCellsAreMadeAnew)
{
    TestEnvironment env;
    auto doc = Make({{{"4"}, {{"4"}}}});
    MakeStandardsBased(*doc);
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->SubjectInFront()->m_termWeights = {50, 50};
    Calculate(*doc);
    auto& cells = Category(*doc, 0).m_termCells;
    ASSERT_EQ(cells.size(), 2u);
    // Read before the cells are spoiled, so the check compares with what the calculation itself
    // set.
    const std::int16_t maxChars = cells[0]->m_maxChars;
    for (auto& cell : cells) {
        FillLeftovers(*cell);
        cell->m_stored = 1;
        cell->m_maxChars = 99;
    }
    Calculate(*doc);
    ExpectClearedWhole(*cells[0]);
    EXPECT_EQ(cells[0]->m_stored, 0);
    EXPECT_EQ(cells[0]->m_maxChars, maxChars);
    EXPECT_EQ(cells[1]->m_text, QStringLiteral("2.0")); // 50 x 4 / 100
    // The combined cell gets a new text but must not keep the 7 that was put into its value.
    EXPECT_EQ(cells[1]->m_value, 0);
}

} // namespace
