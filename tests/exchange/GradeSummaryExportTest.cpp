/*
 * Compares whole grade summaries and category sheets, byte for byte, with the expected text. The
 * cases build a small class, change the part under test and export it through a new ExportClass.
 * They cover the columns of each grading system, the conditions for earlier-period headings, and
 * cells that are empty or missing.
 */
#include "exchange/ExportClass.h"
#include "exchange/GradeSummaryExport.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

namespace {

// The literal is split after \xED because a hex escape takes in every hex digit that follows, and
// the "a" would become part of it.
constexpr const char* kTitle = "March 05 2024\r\nAlgebra 1\r\n\"Geometr\xED" "a \"\"A\"\"\"\r\n";

// Makes a new ExportClass on each call, so a test can change the class between two calls and
// compare the results.
std::string Summary(CGDoc& doc, StudentField field)
{
    return GradeSummaryExport::SummaryCsv(ExportClass::Of(doc, doc.SubjectInFront()), field).toStdString();
}

struct SummaryCase {
    const char* what;
    GradingSystem system;
    StudentField field;
    // When set, the class gets two earlier periods filled from one shared list of cell values.
    bool earlierPeriods;
    const char* body;
};

} // namespace

TEST(GradeSummaryExportTest, SummaryOfEachGradingSystem)
{
    // The twelve values are used up row by row, and the row width depends on the grading system.
    // Weighted and total points take six per student, so the first row gets 88% to A-, the second
    // six empty cells, and the third finds none left and ends after its categories. Standards
    // takes three, so 88%, B+, 90% go to the first row, A-, 90.1%, A- to the second and three
    // empty cells to the third.
    const QStringList terms = {"88%", "B+", "90%", "A-", "90.1%", "A-", "", "", "", "", "", ""};
    const SummaryCase cases[] = {
        {"total points by name", GradingSystem::TotalPoints, StudentField::Names, false,
            "Student Name,,Points,Percent,Grade,\"Homework, daily\",(25 pts),Miss,Tests,(40 pts),Miss,Combined,\r\n"
            "Smith, John,30,92.5%,A-,9,100%,0,21,87.5%,1,\r\n"
            "\"O\"\"Brien\", Zo\xEB,0,0,0,0,0,0,0,0,0,\r\n"
            "Mary Ann Nu\xF1" "ez,20.5,51.3%,F,8.5,85%,1,12,40%,0,\r\n"},
        {"weighted by ID number", GradingSystem::Weighted, StudentField::IdNumbers, false,
            "Student ID Number,Percent,Grade,\"Homework, daily (60%)\",Miss,Tests (40%),Miss,Combined,\r\n"
            "101,91.5%,A-,95%,0,86.3%,1,\r\n"
            ",0,0,0,0,0,0,\r\n"
            "103,61%,D-,85%,1,25%,0,\r\n"},
        {"standards-based rows keep to their own cells", GradingSystem::Standards, StudentField::Names, false,
            "Student Name,,Average,\"Homework, daily\",Miss,Tests,Miss,Combined,\r\n"
            "Smith, John,3.5,4,0,3,1,\r\n"
            "\"O\"\"Brien\", Zo\xEB,0,0,0,0,0,\r\n"
            "Mary Ann Nu\xF1" "ez,2,2.5,1,1.5,0,\r\n"},
        {"weighted with earlier periods", GradingSystem::Weighted, StudentField::IdNumbers, true,
            "Student ID Number,Percent,Grade,\"Homework, daily (60%)\",Miss,Tests (40%),Miss,"
            "Term 1 (25%),,Term 2 (35%),,Combined,\r\n"
            "101,91.5%,A-,95%,0,86.3%,1,88%,B+,90%,A-,90.1%,A-,\r\n"
            ",0,0,0,0,0,0,,,,,,,\r\n"
            "103,61%,D-,85%,1,25%,0,\r\n"},
        {"total points with earlier periods", GradingSystem::TotalPoints, StudentField::IdNumbers, true,
            "Student ID Number,Points,Percent,Grade,\"Homework, daily\",(25 pts),Miss,Tests,(40 pts),Miss,"
            "Term 1 (25%),,Term 2 (35%),,Combined,\r\n"
            "101,30,92.5%,A-,9,100%,0,21,87.5%,1,88%,B+,90%,A-,90.1%,A-,\r\n"
            ",0,0,0,0,0,0,0,0,0,,,,,,,\r\n"
            "103,20.5,51.3%,F,8.5,85%,1,12,40%,0,\r\n"},
        {"standards-based with earlier periods", GradingSystem::Standards, StudentField::IdNumbers, true,
            "Student ID Number,Average,\"Homework, daily\",Miss,Tests,Miss,Term 1 (25%),Term 2 (35%),Combined,\r\n"
            "101,3.5,4,0,3,1,88%,B+,90%,\r\n"
            ",0,0,0,0,0,A-,90.1%,A-,\r\n"
            "103,2,2.5,1,1.5,0,,,,\r\n"},
    };
    for (const SummaryCase& c : cases) {
        TestEnvironment env;
        auto doc = SmallClass(c.system);
        if (c.earlierPeriods)
            AddEarlierPeriods(*doc, terms);
        EXPECT_EQ(Summary(*doc, c.field), std::string(kTitle) + c.body) << c.what;
    }
}

TEST(GradeSummaryExportTest, TermHeadingsNeedTermWeightsAndForPointsTheClassSwitch)
{
    TestEnvironment env;
    for (GradingSystem system : {GradingSystem::TotalPoints, GradingSystem::Weighted}) {
        auto doc = SmallClass(system);
        AddEarlierPeriods(*doc, {});
        // With the switch off, the weighted summary still shows the term headings and the total
        // points summary does not.
        doc->m_hasPreviousTerms = 0;
        const bool weighted = system == GradingSystem::Weighted;
        EXPECT_EQ(Summary(*doc, StudentField::IdNumbers).find("Term 1 (25%)") != std::string::npos, weighted);
        doc->m_hasPreviousTerms = 1;
        // Without term weights the headings go away in both systems, even with the switch on.
        doc->SubjectInFront()->m_termWeights.clear();
        EXPECT_EQ(Summary(*doc, StudentField::IdNumbers).find("Term "), std::string::npos);
    }
}

TEST(GradeSummaryExportTest, CategoryNamesAreWrittenAsTheyStand)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::Weighted);
    // The name holds QString::arg place markers. If the heading were built by chained arg calls
    // with the name put in first, the 40 of the percentage could land inside the name.
    doc->SubjectInFront()->Category(2)->m_name = QStringLiteral("Labs %1 %2");
    EXPECT_NE(Summary(*doc, StudentField::IdNumbers).find(",Miss,Labs %1 %2 (40%),Miss,"), std::string::npos);
}

TEST(GradeSummaryExportTest, CategoryWithSchoolNameAndMissingCells)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    CGBCategory& homework = *doc->SubjectInFront()->Category(1);
    // Takes away the header cell below the second assignment's label. The expected line ",,10,,"
    // shows that a missing cell still writes an empty field, so later columns do not shift.
    homework.m_headerCells[3].reset();
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    EXPECT_EQ(GradeSummaryExport::CategoryCsv(cls, 1, StudentField::Names, QStringLiteral("Hillside, \"North\"")).toStdString(),
        std::string("\"Hillside, \"\"North\"\"\"\r\n") + kTitle + "\"Homework, daily\"\r\n"
            "Student Name,,A1,\"Q \"\"2\"\"\",\r\n"
            ",,10,,\r\n"
            "Smith, John,9,e,\r\n"
            "\"O\"\"Brien\", Zo\xEB,,,\r\n"
            "Mary Ann Nu\xF1" "ez,B+,,\r\n");
    // Without a school name the sheet starts at the title lines. A student without an ID number
    // still gets a row, which begins with an empty field.
    EXPECT_EQ(GradeSummaryExport::CategoryCsv(cls, 2, StudentField::IdNumbers, QString()).toStdString(),
        std::string(kTitle) + "Tests\r\n"
            "Student ID Number,A1,A2,\r\n"
            ",10,15,\r\n"
            "101,,,\r\n"
            ",,12,\r\n"
            "103,,,\r\n");
    // The class has categories 1 and 2, so 3 is past the end and gives no bytes at all, not even a
    // heading.
    EXPECT_TRUE(GradeSummaryExport::CategoryCsv(cls, 3, StudentField::Names, QString()).isEmpty());
}
