/*
 * Fixes the default file name of each kind of export for one small class. The last table entries
 * call the two helpers, Clean and Short, directly to show which characters each one removes.
 */
#include "exchange/ExportClass.h"
#include "exchange/ExportFileNames.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

TEST(ExportFileNamesTest, DefaultNames)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    doc->m_info.className = QStringLiteral("Algebra 1");
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    // Clean drops the colon, slashes, double quote and angle brackets but keeps * and ?, while
    // Short drops * and ? and keeps the angle brackets. Short also removes lower-case vowels and
    // turns blanks into underscores, so "Algebra 1" becomes "Algbr_1". It cuts the name to 30
    // characters before the suffix: the 31 consonants lose their final M.
    const std::pair<QString, const char*> cases[] = {
        {ExportFileNames::Summary(cls), "Algebra 1  Geometr\u00eda A  Summary.csv"},
        {ExportFileNames::SummaryWebPage(cls), "Algebra 1_Summary.html"},
        {ExportFileNames::Category(cls, 1), "Algebra 1 Geometr\u00eda A Homework, daily.csv"},
        {ExportFileNames::Roster(cls), "Algebra 1 Student Information.csv"},
        {ExportFileNames::HandheldStudentList(cls), "Algbr_1-ClssLst.csv"},
        {ExportFileNames::HandheldAssignments(cls, 2), "Algbr_1-Tsts.csv"},
        {ExportFileNames::MailingLabels(cls), "3rd_Algbr_1-Mlng_Lbls.csv"},
        {ExportFileNames::PartnerClassSummary(cls), "Algebra 1 S-12 Fall .csv"},
        {ExportFileNames::PartnerStudentSummary(cls, 0), "Algebra 1 101 Fall .csv"},
        {ExportFileNames::DailyAttendance(cls, QStringLiteral("Ms. O/Hara: 4"), QStringLiteral("March 05, 2024")),
            "Ms. OHara 4_3rd_March 05 2024.csv"},
        {ExportFileNames::Clean(QStringLiteral("a:b/c\\d\"e<f>g*?")), "abcdefg*?"},
        {ExportFileNames::Short(QStringLiteral("BCDFGHJKLMNPQRSTVWXYZBCDFGHJKLM"), QStringLiteral("-Tsts.csv")),
            "BCDFGHJKLMNPQRSTVWXYZBCDFGHJKL-Tsts.csv"},
        {ExportFileNames::Short(QStringLiteral("AEIOU: x/y*z?\\\"<>"), QStringLiteral("-A B.csv")), "AEIOU_xyz<>-A_B.csv"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name, QString::fromUtf8(expected));
}
