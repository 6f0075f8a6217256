#include "model/GradeTestClass.h"

#include "grading/WhatIfQuestion.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace GradeTestClass;

namespace {

// The inputs are checked in the order the dialog asks for them; a value that reads as 0
// (nothing, a word, "0") counts as not given.
TEST(WhatIfQuestion, RefusesMissingInputsInOrder)
{
    TestEnvironment env;
    auto doc = Make({{{"50"}, {{"45"}}}, {{"100"}, {{"80"}}}}, {60, 40});
    struct Case {
        const char* points;
        const char* target;
        int category;
        const QString& refusal;
    };
    const Case cases[] = {
        {"", "", 0, WhatIfQuestion::kNoPoints},
        {"0", "90", 1, WhatIfQuestion::kNoPoints},
        {"ten", "90", 1, WhatIfQuestion::kNoPoints},
        {"50", "", 0, WhatIfQuestion::kNoTarget},
        {"50", "0.0", 1, WhatIfQuestion::kNoTarget},
        {"50", "90", 0, WhatIfQuestion::kNoCategory},
    };
    for (const Case& c : cases) {
        const WhatIfQuestion question{QString::fromLatin1(c.points), QString::fromLatin1(c.target), c.category};
        const WhatIfQuestion::Answer answer = question.Calculate(*doc, *doc->SubjectInFront(), doc->Program(), true);
        EXPECT_EQ(answer.refusal, c.refusal) << c.points << " / " << c.target;
        EXPECT_TRUE(answer.sentence.isEmpty());
    }
    EXPECT_EQ(WhatIfQuestion::kNoTarget, QStringLiteral("Please enter the percent grade you want ot acheive."));
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST(WhatIfQuestion, AnswersWithTheTargetAsTypedAndOneDecimal)
{
    TestEnvironment env;
    auto weighted = Make({{{"50"}, {{"45"}}}, {{"100"}, {{"80"}}}}, {60, 40});
    weighted->m_currentStudent = 0;
    const WhatIfQuestion::Answer answer
        = WhatIfQuestion{"50.9", "90%", 1}.Calculate(*weighted, *weighted->SubjectInFront(), weighted->Program(), true);
    EXPECT_TRUE(answer.refusal.isEmpty());
    EXPECT_EQ(answer.sentence,
        QStringLiteral("To achieve an average of 90%, you must score 51.7 points on the next assignment"));

    // The unweighted dialog asks for no category.
    auto unweighted = Make({{{"100", "100"}, {{"80", "90"}}}});
    unweighted->m_currentStudent = 0;
    const WhatIfQuestion question{"50", "90", 0};
    EXPECT_EQ(question.Calculate(*unweighted, *unweighted->SubjectInFront(), unweighted->Program(), false).sentence,
        QStringLiteral("To achieve an average of 90, you must score 55.0 points on the next assignment"));
}

// A point value too large for a whole number is held at the largest one, not wrapped
// into a negative count.
TEST(WhatIfQuestion, AHugePointValueStaysPositive)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"80"}}}});
    doc->m_currentStudent = 0;
    const WhatIfQuestion question{"99999999999", "90", 0};
    EXPECT_GT(question.Calculate(*doc, *doc->SubjectInFront(), doc->Program(), false).needed, 1e9f);
}

} // namespace
