/*
 * Builds one class through ClassBuilder, with a fixed maximum and a fixed score among otherwise
 * generated ones, and checks that the document's counts, cell owners and texts agree with each
 * other. The cell texts are then sorted into four kinds to show that the mix is varied. A second
 * build from the same builder is compared with the first, which stays alive for it.
 */
#include "support/ClassBuilder.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(ClassBuilder, BuildsAConsistentClassWithAMixOfScores)
{
    TestEnvironment env;
    ClassBuilder builder;
    builder.Students(40).Categories(2).Assignments(6).Maximum(1, 0, QStringLiteral("20")).Score(2, 3, 5, QStringLiteral("B"));
    auto doc = builder.Build();
    // An assertion, not an expectation, since the seat check below reads element 39.
    ASSERT_EQ(doc->m_students.size(), 40u);
    EXPECT_EQ(doc->m_studentCount, 40);
    EXPECT_EQ(doc->m_students[39]->m_seat, 40);
    const CGBSubject& subject = *doc->SubjectInFront();
    EXPECT_EQ(subject.m_categoryCount, 2);
    EXPECT_EQ(subject.Category(0)->m_columnCount, 9);

    int excused = 0, letters = 0, empty = 0, points = 0;
    for (int k = 1; k <= 2; ++k) {
        const CGBCategory& category = *subject.Category(k);
        // 40 students times 6 assignments.
        EXPECT_EQ(category.m_cells.size(), 240u);
        for (const auto& cell : category.m_cells) {
            EXPECT_EQ(cell->Owner(), &category);
            const QString& text = cell->m_text;
            EXPECT_EQ(cell->m_uncurvedText, text);
            // The order matters: the first character exists only in a non-empty text, and "e" is
            // itself a letter, so it must be taken out before the letter grades.
            if (text.isEmpty())
                ++empty;
            else if (text == QLatin1String("e"))
                ++excused;
            else if (text[0].isLetter())
                ++letters;
            else
                ++points;
        }
    }
    EXPECT_GT(excused, 0);
    EXPECT_GT(letters, 0);
    EXPECT_GT(empty, 0);
    EXPECT_GT(points, excused + letters + empty);

    const CGBCategory& first = *subject.Category(1);
    EXPECT_EQ(first.HeaderCell(0, 2)->m_text, QStringLiteral("A3"));
    EXPECT_EQ(first.HeaderCell(1, 0)->m_text, QStringLiteral("20"));
    EXPECT_EQ(first.HeaderCell(1, 1)->m_text, QStringLiteral("15"));
    const CGBCellRecord& given = *subject.Category(2)->Cell(3, 5);
    EXPECT_EQ(given.m_text, QStringLiteral("B"));
    EXPECT_EQ(given.m_percentText, QStringLiteral("85.5000"));

    // The same builder makes the same class.
    auto again = builder.Build();
    // The generated scores must repeat cell by cell, not merely in number.
    for (int k = 1; k <= 2; ++k) {
        for (std::size_t i = 0; i < 240; ++i)
            ASSERT_EQ(again->SubjectInFront()->Category(k)->m_cells[i]->m_text, subject.Category(k)->m_cells[i]->m_text);
    }
}
