#include "model/GradeTestClass.h"

#include "grading/TermWeightsStep.h"
#include "model/CGBStudentRecord.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <deque>

using namespace GradeTestClass;

namespace {

// Two subjects of one category, one earlier period; student 0 averaged 80% before and
// scores 9 of 10 now.
std::unique_ptr<CGDoc> TwoSubjectsWithAnEarlierPeriod()
{
    auto doc = Make({{{"10"}, {{"9"}}}});
    doc->m_decimalPlaces = 0;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    auto second = Make({{{"10"}, {{"5"}}}});
    second->m_subjects[0]->m_name = QStringLiteral("Science");
    second->m_subjects[0]->m_termWeights = {50};
    doc->m_subjects.push_back(std::move(second->m_subjects[0]));
    doc->m_subjects[0]->m_name = QStringLiteral("Reading");
    doc->m_students[0]->SetTermAverage(QStringLiteral("80%"), 0, 0);
    return doc;
}

TEST(TermWeightsStep, EachSubjectUntilItsWeightsTotalOrTheTeacherCancels)
{
    TestEnvironment env;
    auto doc = TwoSubjectsWithAnEarlierPeriod();
    std::deque<std::optional<std::vector<int>>> answers
        = {std::vector<int>{30, 30}, std::vector<int>{40, 60}, std::vector<int>{10, 10}, std::nullopt};
    std::vector<TermWeightsStep::Form> shown;
    TermWeightsStep::Run(
        *doc, doc->SubjectInFront(),
        [&](const TermWeightsStep::Form& form) {
            shown.push_back(form);
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        },
        doc->Program().prompt);

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].subjectName, QStringLiteral("Reading"));
    EXPECT_EQ(shown[0].weights, (std::vector<QString>{QString(), QString()}));
    EXPECT_EQ(shown[1].weights, (std::vector<QString>{QStringLiteral("30"), QStringLiteral("30")}));
    EXPECT_EQ(shown[2].subjectName, QStringLiteral("Science"));
    EXPECT_EQ(shown[2].weights, (std::vector<QString>{QStringLiteral("50"), QString()}));
    EXPECT_EQ(shown[3].weights, (std::vector<QString>{QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
    EXPECT_EQ(env.prompt().Messages()[0].text, QStringLiteral("Term Weights must total 100% for each semester"));

    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{40, 60}));
    // Cancel keeps what was stored last, refused or not.
    EXPECT_EQ(doc->m_subjects[1]->m_termWeights, (std::vector<std::uint32_t>{10, 10}));
    // The class is recalculated with the first subject's new weights: 0.4 x 80 + 0.6 x 90.
    EXPECT_EQ(Category(*doc, 0).m_termCells[2]->m_text, QStringLiteral("86%"));
    EXPECT_TRUE(doc->IsModified());
}

// Weights of another count than the periods (only a script gives them) are refused with
// the message, as the dialog's empty boxes would be, instead of standing for fewer periods.
TEST(TermWeightsStep, WeightsOfAnotherCountThanThePeriodsAreRefused)
{
    for (const std::vector<int>& given : {std::vector<int>{}, std::vector<int>{100}, std::vector<int>{40, 60, 100}}) {
        SCOPED_TRACE(given.size());
        TestEnvironment env;
        auto doc = TwoSubjectsWithAnEarlierPeriod();
        int asked = 0;
        const bool accepted = TermWeightsStep::EditSubject(
            *doc, *doc->m_subjects[0],
            [&](const TermWeightsStep::Form&) { return ++asked == 1 ? std::optional(given) : std::nullopt; },
            doc->Program().prompt);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(asked, 2);
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(env.prompt().Messages()[0].text, QStringLiteral("Term Weights must total 100% for each semester"));
    }
}

} // namespace
