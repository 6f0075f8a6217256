/*
 * Checks the sectioned text of the partner summaries for a whole class and for one student. Both
 * share the heading that Header builds and differ in how they quote the section. The rows follow
 * the column line, and an empty line closes them.
 */
#include "exchange/ExportClass.h"
#include "exchange/PartnerSummaryExport.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

namespace {

// The section comes in with its quotes, if any, because the class summary writes "S-12" quoted and
// the student summary writes it bare.
std::string Header(const char* section)
{
    return std::string("\"March 05 2024\"\r\n#Class Header\r\nSection Name,Section_id,Period,Grading Period\r\n"
                       "\"Algebra 1\",")
        + section + ",\"3rd\",\"Fall\"\r\n\r\n#Subject Header\r\n\"Geometr\xED" "a \"\"A\"\"\"\r\n#Student Header\r\n";
}

} // namespace

TEST(PartnerSummaryExportTest, ClassSummaryOfEachGradingSystem)
{
    TestEnvironment env;
    const std::string columns = "Student_id,Percent,Grade\r\n";
    // The class lives only inside the lambda, so the result is returned as a string of its own.
    const auto summary = [](GradingSystem system) {
        const auto doc = SmallClass(system);
        return PartnerSummaryExport::ClassSummary(ExportClass::Of(*doc, doc->SubjectInFront())).toStdString();
    };
    EXPECT_EQ(summary(GradingSystem::Weighted),
        Header("\"S-12\"") + columns + "101,91.5%,A-\r\n,0,0\r\n103,61%,D-\r\n\r\n");
    EXPECT_EQ(summary(GradingSystem::TotalPoints),
        Header("\"S-12\"") + columns + "101,92.5%,A-\r\n,0,0\r\n103,51.3%,F\r\n\r\n");
}

TEST(PartnerSummaryExportTest, EarlierPeriodsGiveNineValuesAndNoTrailingComma)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::Weighted);
    // Six values per student fill the first two rows, which makes nine with ID number, percent and
    // grade. None remain for 103, whose row stops after three values.
    AddEarlierPeriods(*doc, {"88%", "B+", "90%", "A-", "90.1%", "A-", "", "", "", "", "", ""});
    EXPECT_EQ(PartnerSummaryExport::ClassSummary(ExportClass::Of(*doc, doc->SubjectInFront())).toStdString(),
        Header("\"S-12\"")
            + "Student_id,Percent,Grade,Term 1 Percent,Term 1 Grade,Term 2 Percent,Term 2 Grade,Combined Percent,Combined Grade\r\n"
              "101,91.5%,A-,88%,B+,90%,A-,90.1%,A-\r\n"
              ",0,0,,,,,,\r\n"
              "103,61%,D-\r\n\r\n");
}

TEST(PartnerSummaryExportTest, StudentSummaryWritesTheSectionUnquotedAndStopsBeyondTheSummary)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    const std::string columns = "Student_id,Percent,Grade\r\n";
    EXPECT_EQ(PartnerSummaryExport::StudentSummary(cls, 2).toStdString(), Header("S-12") + columns + "103,51.3%,F\r\n\r\n");
    // Rows count from 0, so 3 is one past the last student. The heading and column line are still
    // written, but neither a row nor the closing empty line.
    EXPECT_EQ(PartnerSummaryExport::StudentSummary(cls, 3).toStdString(), Header("S-12") + columns);
}
