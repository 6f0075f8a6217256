/*
 * Grows a class of three students by two and checks that the student list, the subject's
 * categories and an attendance month all end with five rows, without disturbing a score already
 * there. A second, oversized append must then leave the counts alone.
 */
#include "document/CGDoc.h"
#include "document/RosterRows.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDate>

#include <gtest/gtest.h>

TEST(RosterRowsTest, AppendKeepsEveryGridAndSeatInStep)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(3).Categories(2).Assignments(2).Build();
    doc->m_attendanceMonths.push_back(std::make_unique<CGBAttendanceCategory>(
        EnglishDate::LocalMidnight(QDate(2024, 9, 1)), EnglishDate::LocalMidnight(QDate(2024, 9, 30)), doc.get()));
    const CGBSubject& subject = *doc->SubjectInFront();
    const QString kept = subject.Category(2)->Cell(2, 1)->m_text;

    RosterRows::Append(*doc, 2);
    ASSERT_EQ(doc->m_studentCount, 5);
    ASSERT_EQ(doc->m_students.size(), 5u);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(doc->m_students[std::size_t(row)]->m_seat, row + 1);
    EXPECT_EQ(doc->m_students[4]->m_commentFlags.size(), 35u);
    // Starts at 0 so that the summary is checked along with the two categories of assignments.
    for (int k = 0; k <= subject.m_categoryCount; ++k)
        EXPECT_EQ(subject.Category(k)->m_rowCount, 5) << k;
    EXPECT_EQ(doc->m_attendanceMonths[0]->m_rowCount, 5);
    EXPECT_EQ(subject.Category(2)->Cell(2, 1)->m_text, kept);
    // Rows 0 to 2 were there before, so row 3 is the first appended one and starts blank.
    EXPECT_EQ(subject.Category(2)->Cell(3, 0)->m_text, "");

    // A class file counts at most 32767 rows: a count past that adds none.
    RosterRows::Append(*doc, RosterRows::kMaxStudents - 4);
    // 5 + (kMaxStudents - 4) is kMaxStudents + 1, just one past the limit.
    EXPECT_EQ(doc->m_studentCount, 5);
    EXPECT_EQ(subject.Category(1)->m_rowCount, 5);
}
