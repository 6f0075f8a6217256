/*
 * Checks reading and changing the averages of earlier grading periods, and the switch that shows
 * subject averages. A change has to reach three places: the summary's period cells, the student's
 * own record and the combined average worked out from them. The classes are calculated and marked
 * unmodified first, so the modified flag shows what the tested call did.
 */
#include "model/GradeTestClass.h"

#include "document/SubjectAveragesSwitch.h"
#include "grading/EarlierPeriodAverage.h"
#include "model/CGBStudentRecord.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace GradeTestClass;

namespace {

// Two students, two earlier periods weighted 50, 50 and 100 (out of 200).
std::unique_ptr<CGDoc> TwoEarlierPeriods(bool standards)
{
    auto doc = Make({{{"10"}, {{"9"}, {"7"}}}});
    if (standards)
        MakeStandardsBased(*doc);
    doc->m_decimalPlaces = 0;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 2;
    // One weight for each earlier period, then one for the current period, whose average comes
    // from the scores.
    doc->SubjectInFront()->m_termWeights = {50, 50, 100};
    doc->m_students[1]->SetTermAverage(QStringLiteral("70%"), 0, 0);
    doc->m_students[1]->SetTermAverage(QStringLiteral("60%"), 0, 1);
    Calculate(*doc);
    // Must follow the set-up and calculation, or their changes could hide whether the tested call
    // marks the class as modified.
    doc->SetModified(false, false);
    return doc;
}

TEST(EarlierPeriodAverage, ChangingAnAverageKeepsItWithTheStudentAndRecalculates)
{
    TestEnvironment env;
    auto doc = TwoEarlierPeriods(false);
    EXPECT_EQ(EarlierPeriodAverage::Text(*doc, *doc->SubjectInFront(), 1, 1), QStringLiteral("60%"));
    ASSERT_TRUE(EarlierPeriodAverage::Change(*doc, *doc->SubjectInFront(), 1, 1, QStringLiteral("90%")));

    const auto& cells = Category(*doc, 0).m_termCells; // per row: 2 periods and Combined, each with its letter
    // A row has six cells, so row 1 starts at 6 and its second period's text and letter are at
    // offsets 2 and 3.
    EXPECT_EQ(cells[6 + 2]->m_text, QStringLiteral("90%"));
    EXPECT_EQ(cells[6 + 3]->m_text, QStringLiteral("A-"));
    EXPECT_EQ(cells[6 + 4]->m_text, QStringLiteral("75%")); // (50 x 70 + 50 x 90 + 100 x 70) / 200
    EXPECT_EQ(doc->m_students[1]->GetTermAverage(0, 1), QStringLiteral("90%"));
    EXPECT_EQ(doc->m_students[0]->GetTermAverage(0, 1), QString());
    EXPECT_TRUE(doc->IsModified());
}

TEST(EarlierPeriodAverage, OnlyEarlierPeriodsOfExistingRowsChange)
{
    TestEnvironment env;
    auto doc = TwoEarlierPeriods(false);
    EXPECT_FALSE(EarlierPeriodAverage::Change(*doc, *doc->SubjectInFront(), 1, 2, QStringLiteral("90%"))); // "Combined"
    // The class has two students, so row 2 is one past the last.
    EXPECT_FALSE(EarlierPeriodAverage::Change(*doc, *doc->SubjectInFront(), 2, 0, QStringLiteral("90%")));
    EXPECT_FALSE(EarlierPeriodAverage::Text(*doc, *doc->SubjectInFront(), 0, -1));
    EXPECT_FALSE(doc->IsModified());

    auto plain = Make({{{"10"}, {{"9"}}}});
    // A class without earlier periods gives no text even for row 0, period 0.
    EXPECT_FALSE(EarlierPeriodAverage::Text(*plain, *plain->SubjectInFront(), 0, 0));
}

TEST(EarlierPeriodAverage, AStandardsBasedClassHasOneCellPerPeriod)
{
    TestEnvironment env;
    auto doc = TwoEarlierPeriods(true);
    ASSERT_TRUE(EarlierPeriodAverage::Change(*doc, *doc->SubjectInFront(), 1, 1, QStringLiteral("3.0")));
    // Without letters a row has three cells, two periods and Combined, so row 1 starts at 3.
    EXPECT_EQ(Category(*doc, 0).m_termCells[3 + 1]->m_text, QStringLiteral("3.0"));
    EXPECT_EQ(doc->m_students[1]->GetTermAverage(0, 1), QStringLiteral("3.0"));
}

TEST(SubjectAveragesSwitch, TogglesAndIsKeptWithTheClass)
{
    TestEnvironment env;
    auto doc = Make({{{"10"}, {{"9"}}}});
    doc->SetModified(false, false);
    SubjectAveragesSwitch::Toggle(*doc);
    EXPECT_TRUE(SubjectAveragesSwitch::Shown(*doc));
    EXPECT_TRUE(doc->IsModified());
    // A second toggle must bring back the hidden state the class started with.
    SubjectAveragesSwitch::Toggle(*doc);
    EXPECT_FALSE(SubjectAveragesSwitch::Shown(*doc));
}

} // namespace
