#include "support/ClassBuilder.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "studentreports/MissingAssignmentChoice.h"

#include <gtest/gtest.h>

namespace {

using State = MissingAssignmentChoice::State;

std::vector<int> Columns(const std::vector<MissingAssignmentChoice::Assignment>& list)
{
    std::vector<int> columns;
    for (const auto& a : list)
        columns.push_back(a.column);
    return columns;
}

CGBCategory& First(CGDoc& doc)
{
    return *doc.m_subjects[0]->m_categories[1];
}

// Of four columns, 0 is scored by another student only, 1 by the student, 2 and 3 by
// nobody: only 0 is missing in a class of three; in a class of one every unscored column is.
TEST(MissingAssignmentChoice, ListsHandedOutAssignmentsWithoutAScore)
{
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(4).NoScores()
        .Score(1, 1, 0, "8").Score(1, 0, 1, "9").Build();
    EXPECT_EQ(Columns(MissingAssignmentChoice(First(*doc), 0, 3).Missing()), std::vector<int>({0}));
    EXPECT_EQ(Columns(MissingAssignmentChoice(First(*doc), 2, 3).Missing()), std::vector<int>({0, 1}));

    auto alone = ClassBuilder().Students(1).Categories(1).Assignments(3).NoScores().Score(1, 0, 1, "9").Build();
    EXPECT_EQ(Columns(MissingAssignmentChoice(First(*alone), 0, 1).Missing()), std::vector<int>({0, 2}));
    // A row outside the category is no student of it.
    EXPECT_TRUE(MissingAssignmentChoice(First(*alone), 5, 1).Missing().empty());
}

TEST(MissingAssignmentChoice, ExaminesTheLeadingColumnsWithAnIdOrMaximum)
{
    auto doc = ClassBuilder().Students(1).Categories(1).Assignments(4).NoScores().Build();
    CGBCategory& category = First(*doc);
    for (int row : {0, 1}) {
        category.HeaderCell(row, 2)->SetText(QString());
        category.HeaderCell(row, 2)->m_length = 0;
    }
    EXPECT_EQ(MissingAssignmentChoice::ExaminedColumns(category), 2);
    EXPECT_EQ(Columns(MissingAssignmentChoice(category, 0, 1).Missing()), std::vector<int>({0, 1}));
}

// Late and incomplete marks count on handed-out assignments whatever the class's size;
// an incomplete one that is also late is listed as incomplete.
TEST(MissingAssignmentChoice, LateAndIncompleteAssignments)
{
    auto doc = ClassBuilder().Students(1).Categories(1).Assignments(4).NoScores()
        .Score(1, 0, 0, "5").Score(1, 0, 1, "6").Score(1, 0, 2, "7").Build();
    CGBCategory& category = First(*doc);
    category.Cell(0, 0)->m_late = 1;
    category.Cell(0, 1)->m_late = 1;
    category.Cell(0, 1)->m_incomplete = 1;
    category.Cell(0, 3)->m_late = 1; // nobody scored it: not handed out
    const auto marked = MissingAssignmentChoice(category, 0, 1).LateOrIncomplete();
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].column, 0);
    EXPECT_EQ(marked[0].state, State::Late);
    EXPECT_EQ(marked[1].column, 1);
    EXPECT_EQ(marked[1].state, State::Incomplete);
}

TEST(MissingAssignmentChoice, DescribesAnAssignment)
{
    auto doc = ClassBuilder().Students(1).Categories(1).Assignments(2).NoScores().Build();
    CGBCategory& category = First(*doc);
    category.HeaderCell(0, 0)->SetText(QStringLiteral("Q1"));
    category.HeaderCell(0, 1)->SetText(QStringLiteral("Q2"));
    category.AssignRecord(1)->SetDescription(QStringLiteral("Fractions quiz"));
    category.AssignRecord(1)->SetDate(QStringLiteral("09/12/24"));
    const MissingAssignmentChoice choice(category, 0, 1);
    EXPECT_EQ(choice.Describe(0, true), QStringLiteral("Q1;  Points: 10"));
    EXPECT_EQ(choice.Describe(1, true), QStringLiteral("Fractions quiz;  Date: 09/12/24;  Points: 15"));
    EXPECT_EQ(choice.Describe(1, false), QStringLiteral("Fractions quiz;  Date: 09/12/24"));
}

} // namespace
