/*
 * Checks the grading settings of a class and the projection of the points a student still needs.
 * Most tests change a setting through its operation and then read the summary, so they cover the
 * recalculation as well as the stored value. Weights live both in the subject, in hundredths of a
 * percent, and in each category, in whole percents. Some settings belong to the whole program and
 * are kept in the profile, which the test environment exposes together with the messages shown.
 */
#include "model/GradeTestClass.h"

#include "grading/GradingOptions.h"
#include "grading/WhatIfProjection.h"
#include "model/CGBGradeConverter.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace GradeTestClass;

namespace {

const QString kTitle = QStringLiteral("Marklow Rudodiruv");

// Leaves the titles out, so that a whole list of messages can be compared by text alone.
std::vector<QString> Texts(const ScriptedPrompt& prompt)
{
    std::vector<QString> texts;
    for (const auto& shown : prompt.Messages())
        texts.push_back(shown.text);
    return texts;
}

// Three categories of one 10-point column; student 0 scores 8, 6 and 4.
std::unique_ptr<CGDoc> ThreeOptionCategories(std::vector<int> weights = {})
{
    return Make({{{"10"}, {{"8"}}}, {{"10"}, {{"6"}}}, {{"10"}, {{"4"}}}}, std::move(weights));
}

TEST(GradingOptions, DropCountsSwitchDroppingAndRecalculate)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"4", "8"}}}, {{"10"}, {{"5"}}}});
    CGBSubject& subject = *doc->SubjectInFront();
    // Takes one count for each category, in order: drop one score in the first, none in the
    // second.
    GradingOptions::SetDropCounts(*doc, subject, {1, 0});
    EXPECT_EQ(Category(*doc, 1).m_dropLowest, 1);
    EXPECT_EQ(Category(*doc, 2).m_dropLowest, 0);
    EXPECT_EQ(GradingOptions::DropStatusText(*doc->SubjectInFront()), QStringLiteral("Drop Lowest Score"));
    // Summary column 4 is the first category's percent: with the 4 dropped, 8 of 10 remain.
    // Without dropping it is 12 of 20, the 60.0% expected below.
    EXPECT_EQ(Summary(*doc, 4), QStringLiteral("80.0%"));
    GradingOptions::SetDropCounts(*doc, subject, {0, 0});
    EXPECT_EQ(GradingOptions::DropStatusText(*doc->SubjectInFront()), QStringLiteral(" "));
    EXPECT_EQ(Summary(*doc, 4), QStringLiteral("60.0%"));
    // Dropping marks the cell itself, so turning it off must also clear that mark.
    EXPECT_EQ(Category(*doc, 1).Cell(0, 0)->m_dropped, 0);
}

TEST(GradingOptions, CategoryWeightsMustTotalAHundred)
{
    TestEnvironment env;
    auto doc = ThreeOptionCategories();
    CGBSubject& subject = *doc->SubjectInFront();
    const auto rows = GradingOptions::CategoryWeightRows(subject);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].percent, 0);
    // The subject has a slot for each category even though the class was made without weights.
    EXPECT_EQ(subject.m_weights.size(), 3u);

    // The total is 90, so the call returns false and shows the message once.
    EXPECT_FALSE(GradingOptions::ApplyCategoryWeights(subject, {30, 30, 30}, doc->Program().prompt));
    EXPECT_EQ(Texts(env.prompt()), std::vector<QString>{QStringLiteral("Category weights must total 100")});
    EXPECT_TRUE(GradingOptions::ApplyCategoryWeights(subject, {40, 40, 20}, doc->Program().prompt));
    EXPECT_EQ(subject.m_weights, (std::vector<std::uint32_t>{4000, 4000, 2000}));
    EXPECT_EQ(Category(*doc, 3).m_weight, 20);

    Category(*doc, 2).m_excluded = 1;
    EXPECT_EQ(GradingOptions::CategoryWeightRows(subject).size(), 2u);
    EXPECT_TRUE(GradingOptions::ApplyCategoryWeights(subject, {70, 30}, doc->Program().prompt));
    // Answers are matched to the included categories in order: 70 goes to the first, 30 to the
    // third, and the excluded one between them gets 0 in the subject's list.
    EXPECT_EQ(subject.m_weights, (std::vector<std::uint32_t>{7000, 0, 3000}));
    EXPECT_EQ(Category(*doc, 2).m_weight, 40); // an excluded category keeps its own

    for (int k = 1; k <= 3; ++k)
        Category(*doc, k).m_excluded = 1;
    // With every category excluded there is nothing to total, so an empty list is accepted, though
    // a message tells the user.
    EXPECT_TRUE(GradingOptions::ApplyCategoryWeights(subject, {}, doc->Program().prompt));
    EXPECT_TRUE(env.prompt().Messages().back().text.startsWith(QStringLiteral("All Assignment Categories have been excluded")));
    EXPECT_EQ(env.prompt().Messages().back().title, kTitle);
}

TEST(GradingOptions, SwitchingTheWeightingReshapesTheSummaryAndKeepsTheWeights)
{
    TestEnvironment env;
    auto doc = ThreeOptionCategories();
    CGBSubject& subject = *doc->SubjectInFront();
    EXPECT_TRUE(GradingOptions::WeightsNeedEditing(*doc->SubjectInFront()));
    // Storing weights does not switch the subject to weighted grading; that takes the separate
    // call below.
    GradingOptions::ApplyCategoryWeights(subject, {50, 25, 25}, doc->Program().prompt);
    EXPECT_FALSE(GradingOptions::WeightsNeedEditing(*doc->SubjectInFront()));
    GradingOptions::SwitchToWeighted(*doc, subject);
    // The weighted summary has two columns for the overall grade and two for each category: 2 x (3
    // + 1) = 8. Unweighted it has three each, giving 12.
    EXPECT_EQ(Category(*doc, 0).m_columnCount, 8);
    EXPECT_EQ(GradingOptions::WeightingStatusText(*doc->SubjectInFront()), QStringLiteral("  Weighted Categories"));
    // 0.5 x 80 + 0.25 x 60 + 0.25 x 40 = 65.
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("65.0%"));
    EXPECT_EQ(doc->m_rebuildPanes, 1);

    GradingOptions::SwitchToUnweighted(*doc, subject);
    EXPECT_EQ(Category(*doc, 0).m_columnCount, 12);
    EXPECT_EQ(GradingOptions::WeightingStatusText(*doc->SubjectInFront()), QStringLiteral(" Unweighted Points "));
    // The overall percent moves from column 0 to column 1 in the unweighted layout: 18 of 30
    // points is 60%.
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("60.0%"));
    EXPECT_EQ(doc->SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 2500, 2500}));
}

TEST(GradingOptions, ExcludingACategoryGreysItAndLeavesItOut)
{
    TestEnvironment env;
    auto doc = ThreeOptionCategories();
    CGBSubject& subject = *doc->SubjectInFront();
    // Returns true when a weighted subject's exclusions changed. This subject is unweighted, so
    // the result is false although the change is made.
    EXPECT_FALSE(GradingOptions::SetExcludedCategories(*doc, subject, {false, false, true}));
    // The third category's 4 of 10 no longer counts: 14 of 20 points.
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("70.0%"));
    // At three columns a group, after the overall group, column 9 is the first one of the third
    // category.
    EXPECT_EQ(Category(*doc, 0).Cell(0, 9)->m_greyed, 1);
    EXPECT_EQ(Category(*doc, 3).Cell(0, 0)->m_text, QStringLiteral("4")); // its scores stay

    doc->SubjectInFront()->m_weighted = 1;
    EXPECT_TRUE(GradingOptions::SetExcludedCategories(*doc, subject, {false, false, false}));
    // The second call passes the exclusions already in force, so there is no change to report.
    EXPECT_FALSE(GradingOptions::SetExcludedCategories(*doc, subject, {false, false, false}));
}

TEST(GradingOptions, ExcusingEmptyCategoriesTogglesAndRecalculates)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"90"}}}, {{"100"}, {{""}}}}, {50, 50});
    doc->m_excuseEmptyAsked = 1;
    GradingOptions::ToggleExcuseEmptyCategories(*doc, doc->SubjectInFront());
    EXPECT_EQ(doc->m_excuseEmptyCategories, 0);
    // The empty category now counts as zero at half the weight: 0.5 x 90 + 0.5 x 0. Once excused
    // again, the first category alone decides and the result is 90.
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("45.0%"));
    GradingOptions::ToggleExcuseEmptyCategories(*doc, doc->SubjectInFront());
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("90.0%"));
}

TEST(GradingOptions, CountingMissingWorkAsZeroClearsTheExcuseSwitchForEveryClass)
{
    TestEnvironment env;
    // The set-up question's box "Count Missing Assignments as Zero", checked.
    GradingOptions::SetCountMissingAsZero(AppState::Global(), true);
    EXPECT_FALSE(AppState::Global().excuseMissingAssignments);
    // The stored value is the opposite of the excuse switch: 1 means missing work counts as zero.
    // The default of -1 tells an absent entry from a stored 0.
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Version"), QStringLiteral("HS"), -1), 1);
    // Also puts the excuse switch back on, which the 80.0% expected below depends on.
    GradingOptions::SetCountMissingAsZero(AppState::Global(), false);
    EXPECT_TRUE(AppState::Global().excuseMissingAssignments);
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Version"), QStringLiteral("HS"), -1), 0);

    auto doc = Make({{{"10", "10"}, {{"8", ""}, {"5", "5"}}}});
    doc->CalculateGrades(true);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("80.0%"));
    doc->SetModified(false, false);
    GradingOptions::ToggleExcuseMissing(*doc, doc->SubjectInFront(), doc->Program());
    EXPECT_FALSE(AppState::Global().excuseMissingAssignments);
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Version"), QStringLiteral("HS"), -1), 1);
    // The blank now counts as 0 of 10, so 8 of 10 becomes 8 of 20.
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("40.0%"));
}

TEST(GradingOptions, DecimalPlacesRangeFromNoneToTwo)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}}}});
    // A value out of range is refused and the setting stays at 1.
    EXPECT_FALSE(GradingOptions::SetDecimalPlaces(*doc, *doc->SubjectInFront(), 3));
    EXPECT_EQ(doc->m_decimalPlaces, 1);
    doc->SetModified(false, false);
    // Set by hand so that the check below can tell whether the call clears it.
    doc->SubjectInFront()->m_gradesUpToDate = 1;
    EXPECT_TRUE(GradingOptions::SetDecimalPlaces(*doc, *doc->SubjectInFront(), 2));
    EXPECT_EQ(doc->m_decimalPlaces, 2);
    // Stored in the class file: a change must not be lost on close, and the grades latch stays.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->SubjectInFront()->m_gradesUpToDate);
    // The cell's percent text carries four decimals while the setting is two.
    EXPECT_EQ(Category(*doc, 1).Cell(0, 0)->m_percentText, QStringLiteral("80.0000"));
}

TEST(GradingOptions, OnlyThePercentDisplayLeavesTheClassUnmodified)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"8"}}}});
    doc->SetModified(false, false);
    // This mode must be tried first: the modified flag is not cleared between the two calls, so
    // the letters would leave it set.
    GradingOptions::SetDisplayMode(*doc, *doc->SubjectInFront(), Category(*doc, 1), DISPLAY_PERCENTS);
    EXPECT_EQ(Category(*doc, 1).m_displayMode, DISPLAY_PERCENTS);
    EXPECT_FALSE(doc->IsModified());
    GradingOptions::SetDisplayMode(*doc, *doc->SubjectInFront(), Category(*doc, 1), DISPLAY_LETTERS);
    EXPECT_TRUE(doc->IsModified());
}

// One rule for every command that asks term weights (Grading Period Weights with a row per
// period, New Grading Period and Add Subject): the number of weights decides their total.
TEST(GradingOptions, TermWeightsTotalAHundredPerSemester)
{
    TestEnvironment env;
    auto doc = ThreeOptionCategories();
    CGBSubject& subject = *doc->SubjectInFront();
    // Turns true at the end of the test, where the weights held are a refused pair: having weights
    // does not mean that they total correctly.
    EXPECT_FALSE(GradingOptions::HasTermWeights(*doc));
    struct Case {
        std::vector<int> weights;
        bool accepted;
    };
    const Case cases[] = {
        {{70}, true},                // a single period takes any weight
        {{40, 60}, true},            // two periods: 100
        {{40, 50}, false},
        {{50, 50, 100}, true},       // three or more: two semesters, 200
        {{50, 50}, true},
        {{40, 60, 50}, false},
        {{50, 50, 50, 50}, true},
        {{25, 25, 25, 25}, false},
        {{-50, 150}, false},         // stored as 0 and 150: refused as stored
    };
    int refused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(GradingOptions::SetTermWeights(subject, c.weights, AppState::Global().prompt), c.accepted) << c.weights.size();
        EXPECT_EQ(subject.m_termWeights.size(), c.weights.size()); // kept even when refused
        // Judges the stored weights, not those passed in. -50 and 150 add up to 100, but are held
        // as 0 and 150.
        EXPECT_EQ(GradingOptions::TermWeightsReachTotal(subject.m_termWeights), c.accepted);
        refused += c.accepted ? 0 : 1;
    }
    EXPECT_EQ(subject.m_termWeights, (std::vector<std::uint32_t>{0, 150}));
    // One message for each refused case, and none for an accepted one.
    ASSERT_EQ(env.prompt().Messages().size(), std::size_t(refused));
    EXPECT_EQ(env.prompt().Messages()[0].text, QStringLiteral("Term Weights must total 100% for each semester"));
    EXPECT_TRUE(GradingOptions::HasTermWeights(*doc));
}

TEST(GradingOptions, TheGradingScaleCanBecomeTheDefault)
{
    TestEnvironment env;
    auto doc = ThreeOptionCategories();
    doc->SubjectInFront()->m_gradeScale[0]->Set(QStringLiteral("Top"), 95);
    // The first flag marks the class as modified; the second writes the scale to the profile as
    // the default. They are tried one at a time to show that the first leaves the profile alone.
    GradingOptions::GradingScaleEdited(*doc, doc->SubjectInFront(), true, false, doc->Program().profile);
    EXPECT_FALSE(env.profile().Contains(QStringLiteral("Grades"), QStringLiteral("GradeScale")));
    EXPECT_TRUE(doc->IsModified());
    GradingOptions::GradingScaleEdited(*doc, doc->SubjectInFront(), false, true, doc->Program().profile);
    // The profile text joins names and limits with tabs, each limit written with one decimal.
    EXPECT_TRUE(env.profile().GetString(QStringLiteral("Grades"), QStringLiteral("GradeScale")).startsWith(QStringLiteral("Top\t95.0\t")));

    doc->m_standardsBased = true;
    GradingOptions::PadRubricScale(*doc);
    EXPECT_EQ(doc->m_rubricScale.size(), 7u);
}

// ---- what-if projections

TEST(WhatIf, UnweightedPointsNeededForATarget)
{
    TestEnvironment env;
    auto doc = Make({{{"100", "100"}, {{"80", "90"}}}});
    doc->m_currentStudent = 0;
    // 0.9 x (200 + 50) = 225 points are needed and 170 are earned, which leaves 55. The result is
    // not capped at the 50 points on offer.
    EXPECT_FLOAT_EQ(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 0, 0.9f, 50), 55.0f);
    Category(*doc, 1).Cell(0, 0)->SetText(QStringLiteral("100"));
    Category(*doc, 1).Cell(0, 1)->SetText(QStringLiteral("100"));
    // Negative when the target is already passed: 0.6 x 250 = 150, less the 200 earned. The new
    // scores count without a separate recalculation.
    EXPECT_FLOAT_EQ(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 0, 0.6f, 50), -50.0f);
    // With no current student the projection gives 0.
    doc->m_currentStudent = -1;
    EXPECT_FLOAT_EQ(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 0, 0.6f, 50), 0.0f);
}

TEST(WhatIf, ADroppedScoreCountsNeitherEarnedNorPossible)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"10", "2"}}}});
    Category(*doc, 1).m_dropLowest = 1;
    Category(*doc, 1).m_dropCount = 1;
    doc->m_currentStudent = 0;
    // Without the dropped 2, 10 of 10 remain: 0.9 x 20 - 10 = 8. Counting it would give 0.9 x 30 -
    // 12 = 15.
    EXPECT_FLOAT_EQ(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 0, 0.9f, 10), 8.0f);
}

TEST(WhatIf, WeightedPointsNeededInTheChosenCategory)
{
    TestEnvironment env;
    auto doc = Make({{{"50"}, {{"45"}}}, {{"100"}, {{"80"}}}}, {60, 40});
    doc->m_currentStudent = 0;
    // The second category brings 0.4 x 80 = 32, so the first must bring 58 of its 60: 58 / 60 x
    // 100 points is 96.67, less the 45 earned.
    EXPECT_NEAR(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 1, 0.9f, 50), 51.67f, 0.01f);

    // Changing the category's own weight is enough, as the projection does not rely on the
    // subject's list here. No score could then move the average, so the result is 0 with a
    // message.
    Category(*doc, 2).m_weight = 0;
    EXPECT_FLOAT_EQ(WhatIfProjection::ProjectWhatIf(*doc, *doc->SubjectInFront(), doc->Program(), 2, 0.9f, 50), 0.0f);
    EXPECT_EQ(env.prompt().Messages().back().text, QStringLiteral(
        "The category you selected has not been assigned a weight and scores will not count toward your average."));
}

} // namespace
