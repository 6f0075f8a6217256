/*
 * Runs the category weights step against a scripted dialog and checks what the subject holds
 * afterwards. The dialog hands back queued answers and records the rows it was given, while the
 * test environment's prompt collects the refusal messages. Each test builds a small class, calls
 * the step on the subject in front and compares stored weights, messages and the number of
 * showings.
 */
#include "model/GradeTestClass.h"

#include "grading/CategoryWeightsStep.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <deque>

using namespace GradeTestClass;

namespace {

// Answers the weights dialog from a list (none = Cancel) and keeps the rows it was shown.
struct WeightsDialog {
    // Needs one entry for every expected showing: front() on an empty deque is undefined
    // behaviour, so a surplus question does not fail as an ordinary expectation.
    std::deque<std::optional<std::vector<int>>> answers;
    std::vector<std::vector<GradingOptions::WeightRow>> shown;

    // The callback holds this object's address, so the dialog must outlive it; its answers and
    // rows may be replaced between calls.
    CategoryWeightsStep::Ask Ask()
    {
        return [this](const std::vector<GradingOptions::WeightRow>& rows) {
            shown.push_back(rows);
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

std::vector<int> Percents(const std::vector<GradingOptions::WeightRow>& rows)
{
    std::vector<int> percents;
    for (const auto& row : rows)
        percents.push_back(row.percent);
    return percents;
}

// Three categories of one 10-point column; student 0 scores 8, 6 and 4.
std::unique_ptr<CGDoc> ThreeCategories(std::vector<int> weights = {})
{
    return Make({{{"10"}, {{"8"}}}, {{"10"}, {{"6"}}}, {{"10"}, {{"4"}}}}, std::move(weights));
}

TEST(CategoryWeightsStep, SwitchingWithoutWeightsAsksUntilTheyTotalAHundredOrCancel)
{
    TestEnvironment env;
    auto doc = ThreeCategories();
    const std::vector<std::uint32_t> before = doc->SubjectInFront()->m_weights;
    // Cancel after a refused OK: the subject stays unweighted with the weights it had.
    WeightsDialog dialog{{std::vector<int>{30, 30, 30}, std::nullopt}, {}};
    // 30 + 30 + 30 is 90, so the first OK brings a message and a second showing, where Cancel
    // undoes the stored 30s.
    CategoryWeightsStep::SwitchToWeighted(*doc, *doc->SubjectInFront(), dialog.Ask(), doc->Program().prompt);
    EXPECT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(doc->SubjectInFront()->m_weighted, 0);
    EXPECT_EQ(doc->SubjectInFront()->m_weights, before);
    EXPECT_EQ(doc->SubjectInFront()->Category(1)->m_weight, 0);
    EXPECT_EQ(env.prompt().Messages().size(), 1u);

    dialog = {{std::vector<int>{30, 30, 30}, std::vector<int>{40, 40, 20}}, {}};
    CategoryWeightsStep::SwitchToWeighted(*doc, *doc->SubjectInFront(), dialog.Ask(), doc->Program().prompt);
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(Percents(dialog.shown[0]), (std::vector<int>{0, 0, 0}));
    // The refused weights are stored: the next showing starts from them.
    EXPECT_EQ(Percents(dialog.shown[1]), (std::vector<int>{30, 30, 30}));
    // Messages add up over both runs: one refusal before, one now.
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
    // The subject keeps hundredths of a percent, so 40 is held as 4000.
    EXPECT_EQ(doc->SubjectInFront()->m_weights, (std::vector<std::uint32_t>{4000, 4000, 2000}));
    EXPECT_EQ(doc->SubjectInFront()->m_weighted, 1);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("64.0%")); // 0.4 x 80 + 0.4 x 60 + 0.2 x 40
}

TEST(CategoryWeightsStep, CancelKeepsWeightsThatAlreadyTotalAHundred)
{
    TestEnvironment env;
    auto doc = ThreeCategories({50, 30, 20});
    // Turned off by hand so that there is a switch to make. 50 + 30 + 20 is already 100, so the
    // dialog must stay closed.
    doc->SubjectInFront()->m_weighted = 0;
    WeightsDialog dialog;
    CategoryWeightsStep::SwitchToWeighted(*doc, *doc->SubjectInFront(), dialog.Ask(), doc->Program().prompt); // nothing asked
    EXPECT_TRUE(dialog.shown.empty());

    dialog.answers = {std::nullopt};
    CategoryWeightsStep::EditWeights(*doc, *doc->SubjectInFront(), dialog.Ask(), doc->Program().prompt);
    ASSERT_EQ(dialog.shown.size(), 1u);
    // Rows count from 0 but categories from 1, because category 0 is the summary.
    EXPECT_EQ(dialog.shown[0][1].name, Category(*doc, 2).GetName());
    EXPECT_EQ(doc->SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 3000, 2000}));
    EXPECT_TRUE(env.prompt().Messages().empty());

    GradingOptions::SwitchToUnweighted(*doc, *doc->SubjectInFront());
    // An unweighted subject has none to edit.
    CategoryWeightsStep::EditWeights(*doc, *doc->SubjectInFront(), dialog.Ask(), doc->Program().prompt);
    EXPECT_EQ(dialog.shown.size(), 1u);
}

TEST(CategoryWeightsStep, ChangedExclusionsOfAWeightedSubjectAskForItsWeightsOnce)
{
    TestEnvironment env;
    auto doc = ThreeCategories({50, 30, 20});
    WeightsDialog dialog{{std::vector<int>{50, 40}}, {}};
    CGBSubject& subject = *doc->SubjectInFront();
    CategoryWeightsStep::SetExcludedCategories(*doc, subject, {false, false, true}, dialog.Ask(), doc->Program().prompt);
    ASSERT_EQ(dialog.shown.size(), 1u); // refused (90), yet not shown again
    EXPECT_EQ(dialog.shown[0].size(), 2u);
    // With the third category excluded the dialog returns two percents. 50 and 40 are kept
    // although they miss 100, and the excluded slot becomes 0.
    EXPECT_EQ(doc->SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 4000, 0}));
    EXPECT_EQ(Category(*doc, 3).m_excluded, 1);

    // Repeating the same exclusions changes nothing, so the dialog, whose queue is now empty, must
    // not be called.
    CategoryWeightsStep::SetExcludedCategories(*doc, subject, {false, false, true}, dialog.Ask(), doc->Program().prompt);
    EXPECT_EQ(dialog.shown.size(), 1u);
}

} // namespace
