/*
 * Checks two report-choice objects against classes built in memory. One is read from the document,
 * the subject in front and the profile, edited through plain fields, then applied back to those
 * same places, so the later assertions look at the model and the profile rather than at the
 * choice. The other is only read, from a subject whose header cells were blanked first.
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "reports/CustomizeReportChoice.h"
#include "reports/PrintCategoriesChoice.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(CustomizeReportChoice, OkWritesTheCategoriesTheSwitchesAndTheProfile)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Categories(3).Build();
    // Category() counts from 1 while choice.categories counts from 0, so the flag set here shows
    // up at index 1.
    doc->SubjectInFront()->Category(2)->m_reportMissingOnly = 1;
    CustomizeReportChoice choice = CustomizeReportChoice::FromClass(*doc, doc->SubjectInFront(), &env.profile());
    ASSERT_EQ(choice.categories.size(), 3u);
    EXPECT_EQ(choice.categories[1].show, CustomizeReportChoice::Show::Missing);
    EXPECT_TRUE(choice.letterGrade);
    EXPECT_TRUE(choice.studentAverage);

    choice.categories[0].show = CustomizeReportChoice::Show::Summary;
    // Moving from Missing to All must make Apply clear a flag that is already set, while row 0
    // makes it set one.
    choice.categories[1].show = CustomizeReportChoice::Show::All;
    choice.showIds = true;
    choice.subjectAverage = true;
    choice.letterGrade = false;
    choice.Apply(*doc, doc->SubjectInFront(), &env.profile());
    const CGBSubject& subject = *doc->SubjectInFront();
    EXPECT_EQ(subject.Category(1)->m_reportSummaryOnly, 1);
    EXPECT_EQ(subject.Category(1)->m_reportMissingOnly, 0);
    EXPECT_EQ(subject.Category(2)->m_reportMissingOnly, 0);
    EXPECT_EQ(doc->m_reports.showIdsOnReports, 1);
    // A traditional class keeps its subject-average switch.
    EXPECT_EQ(doc->m_reports.showSubjectAverages, 0);
    // The fallback of 1 differs from the expected 0, so a setting that was never written would
    // fail here.
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Preferences"), QStringLiteral("Display Letter"), 1), 0);

    // The choice still holds subjectAverage = true; only the kind of class changes between the two
    // Apply calls.
    doc->m_standardsBased = true;
    choice.Apply(*doc, doc->SubjectInFront(), &env.profile());
    EXPECT_EQ(doc->m_reports.showSubjectAverages, 1);
}

TEST(PrintCategoriesChoice, CountsTheColumnsWithAnIdOrAMaximum)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Categories(2).Assignments(4).Build();
    CGBCategory& first = *doc->SubjectInFront()->Category(1);
    for (int c = 0; c < 4; ++c) {
        first.HeaderCell(0, c)->m_text.clear();
        first.HeaderCell(1, c)->m_text.clear();
    }
    // One filled cell is enough: column 2 counts although its row 0 is blank, giving 1 out of 4
    // columns.
    first.HeaderCell(1, 2)->m_text = QStringLiteral("10");
    CGBCategory& second = *doc->SubjectInFront()->Category(2);
    for (int c = 0; c < 4; ++c) {
        second.HeaderCell(0, c)->m_text.clear();
        second.HeaderCell(1, c)->m_text.clear();
    }
    const PrintCategoriesChoice choice = PrintCategoriesChoice::FromSubject(doc->SubjectInFront());
    ASSERT_EQ(choice.rows.size(), 2u);
    EXPECT_EQ(choice.rows[0].assignments, 1);
    EXPECT_EQ(choice.rows[1].assignments, 0);
    EXPECT_FALSE(choice.rows[0].print);
}
