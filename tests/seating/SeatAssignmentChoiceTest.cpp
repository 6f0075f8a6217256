/*
 * Tests which columns of a category are offered for scoring and which column a new assignment goes
 * into. Each test builds a small class whose leftmost columns hold a score and hands its category
 * straight to SeatAssignmentChoice. Preparing a column can enlarge the category, so the dialog's
 * opening contents are read before that call.
 */
#include "seating/SeatAssignmentChoice.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Category 1 of three columns; `scored` of them, from the left, hold a score.
std::unique_ptr<CGDoc> Class(int scored)
{
    ClassBuilder builder;
    builder.Students(3).Categories(1).Assignments(3).NoScores();
    // A single score, in the first student's row, is enough for a column to count as scored.
    for (int column = 0; column < scored; ++column)
        builder.Score(1, 0, column, QStringLiteral("7"));
    return builder.Build();
}

CGBCategory& Category(CGDoc& doc)
{
    // Index 0 holds the summary, so the first real category is at 1.
    return *doc.SubjectInFront()->m_categories[1];
}

} // namespace

TEST(SeatAssignmentChoice, ListsScoredColumnsWithADescriptionOrAnId)
{
    TestEnvironment env;
    auto doc = Class(3);
    CGBCategory& category = Category(*doc);
    category.AssignRecord(0)->SetDescription(QStringLiteral("Fractions quiz"));
    category.AssignRecord(1)->SetDescription(QString());
    category.HeaderCell(0, 1)->SetText(QStringLiteral("Q2"));
    category.AssignRecord(2)->SetDescription(QString());
    category.HeaderCell(0, 2)->SetText(QString());
    const auto entries = SeatAssignmentChoice::Entries(category);
    // Column 2 has a score but neither description nor id, so it is left out: the entries are
    // columns 0 and 1 and then the one for a new assignment.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Fractions quiz"));
    EXPECT_EQ(entries[1].text, QStringLiteral("Q2"));
    EXPECT_EQ(entries[1].column, 1);
    EXPECT_EQ(entries[2].text, SeatAssignmentChoice::kAddNewAssignment);
    EXPECT_TRUE(entries[2].newAssignment);
}

TEST(SeatAssignmentChoice, ANewAssignmentTakesTheFirstUnscoredColumnOrANewOne)
{
    TestEnvironment env;
    auto full = Class(3);
    // The dialog opens empty but for the weight when a column is to be added, and with what
    // the column holds when one is free.
    const AssignmentInfo fresh = SeatAssignmentChoice::NewAssignmentInfo(Category(*full));
    EXPECT_EQ(fresh.weight, QStringLiteral("1.0"));
    EXPECT_TRUE(fresh.id.isEmpty() && fresh.description.isEmpty() && fresh.maxPoints.isEmpty());
    // All three columns are scored, so one is appended: its index is the old count, 3, and the
    // count becomes 4.
    EXPECT_EQ(SeatAssignmentChoice::PrepareNewColumn(Category(*full)), 3);
    EXPECT_EQ(Category(*full).m_columnCount, 4);

    auto partly = Class(1);
    Category(*partly).HeaderCell(0, 1)->SetText(QStringLiteral("HW2"));
    EXPECT_EQ(SeatAssignmentChoice::NewAssignmentInfo(Category(*partly)).id, QStringLiteral("HW2"));
    // Only column 0 is scored. Of the free columns 1 and 2 the lower one is taken, and the count
    // stays at 3.
    const int column = SeatAssignmentChoice::PrepareNewColumn(Category(*partly));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(Category(*partly).m_columnCount, 3);
    AssignmentInfo mapWork;
    mapWork.date = QStringLiteral("March 05, 2024");
    mapWork.description = QStringLiteral("Map work");
    mapWork.weight = QStringLiteral("2");
    mapWork.id = QStringLiteral("MW");
    mapWork.maxPoints = QStringLiteral("25");
    SeatAssignmentChoice::FillColumn(Category(*partly), column, mapWork);
    EXPECT_EQ(Category(*partly).AssignRecord(1)->m_description, QStringLiteral("Map work"));
    EXPECT_EQ(Category(*partly).AssignRecord(1)->m_weight, 2.0f);
    // The id goes into header row 0 and the maximum into header row 1.
    EXPECT_EQ(Category(*partly).HeaderCell(0, 1)->m_text, QStringLiteral("MW"));
    EXPECT_EQ(Category(*partly).HeaderCell(1, 1)->m_text, QStringLiteral("25"));
}
