/*
 * Compares the whole summary web page, byte by byte, with a page put together from the helpers
 * below. Headings and Row build the table rows, Page wraps them, and the test passes the finished
 * string to one comparison, so a changed space or line end is enough to fail. The class comes from
 * SmallClass with some names changed to need escaping, and the summary cells are fixed texts, so
 * no grades are computed here.
 */
#include "exchange/ExportClass.h"
#include "exchange/SummaryWebPage.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

namespace {

// The text goes in as it is, so callers must pass it already escaped, as in "Tests &amp; Quizzes".
std::string Cell(const char* align, const std::string& text)
{
    return std::string("<TD ALIGN=\"") + align + "\"><FONT SIZE = \"-1\">" + text + "</TD>";
}

// A row of cells: the first left-aligned, the others right-aligned but for the letter
// grade at `letter` (counted among the summary cells).
std::string Row(const std::vector<std::string>& texts, int letter)
{
    std::string row = "\r\n<TR ALIGN=\"RIGHT\">" + Cell("LEFT", texts[0]);
    // Index 0 is the student, so a summary cell's number is its index less one: with letter 1 the
    // left-aligned cell is texts[2], the grade after the percent.
    for (std::size_t i = 1; i < texts.size(); ++i)
        row += Cell(int(i) - 1 == letter ? "LEFT" : "RIGHT", texts[i]);
    return row + "</TR>\r\n";
}

std::string Headings(const std::vector<std::string>& texts)
{
    std::string row = "\r\n<TR ALIGN=\"LEFT\">";
    for (const std::string& text : texts)
        row += Cell("CENTER", text);
    return row + "</TR>\r\n";
}

// The date and the class name are written into the page, so it fits only a class from
// ClassToEscape on 5 March 2024. The width is passed in because it differs between the two pages
// tested.
std::string Page(int width, const std::string& rows)
{
    return "<HTML><BODY>\r\n\r\n<LEFT><NORMAL><FONT face=\"Arial, Helvetica, sans-serif\"SIZE = \"-1\">\r\n"
           "March 05, 2024<BR>\r\nAlgebra &amp; &lt;1&gt;<BR>\r\n<BR>\r\n<TABLE  WIDTH = \""
        + std::to_string(width) + "\" ALIGN=\"LEFT\" BORDER = \"4\" CELLPADDING = \"3\">\r\n" + rows
        + "</TABLE>\r\n\r\n</LEFT></NORMAL></FONT>\r\n\r\n</BODY></HTML>";
}

// The small class with the teacher's texts that need escaping: & < > in the class, a
// student and a category name, a double quote and a character above 127 in another name.
std::unique_ptr<CGDoc> ClassToEscape(GradingSystem system)
{
    // Only names are changed, after the class is built; the summary cells, weights and point
    // totals stay those of SmallClass.
    auto doc = SmallClass(system);
    doc->m_info.className = QStringLiteral("Algebra & <1>");
    doc->m_students[0]->m_name = QStringLiteral("Smith & Sons <Jr>, John");
    doc->SubjectInFront()->Category(2)->m_name = QStringLiteral("Tests & Quizzes");
    return doc;
}

} // namespace

TEST(SummaryWebPageTest, WeightedByNameEscapesTheTeachersTexts)
{
    TestEnvironment env;
    auto doc = ClassToEscape(GradingSystem::Weighted);
    // The weights 60 and 40 appear in the category headings. The second student's summary cells
    // are empty and the third student's last one does not exist; both are written as "0". The
    // characters ë and ñ become the numeric references 235 and 241.
    const std::string rows = Headings({"Student Name", "Percent", "Grade", "Homework, daily (60%)", "Miss",
                                 "Tests &amp; Quizzes (40%)", "Miss"})
        + Row({"Smith &amp; Sons &lt;Jr&gt;, John", "91.5%", "A-", "95%", "0", "86.3%", "1"}, 1)
        + Row({"O&quot;Brien, Zo&#235;", "0", "0", "0", "0", "0", "0"}, 1)
        + Row({"Mary Ann Nu&#241;ez", "61%", "D-", "85%", "1", "25%", "0"}, 1);
    EXPECT_EQ(SummaryWebPage::Bytes(ExportClass::Of(*doc, doc->SubjectInFront()), StudentField::Names).toStdString(), Page(600, rows));
}

TEST(SummaryWebPageTest, PointsByIdNumberWithEarlierPeriods)
{
    TestEnvironment env;
    auto doc = ClassToEscape(GradingSystem::TotalPoints);
    // A row has six term cells, so these twelve texts cover the first two students. The second
    // student's six are empty but exist, and so they are written as "0", like the missing ID
    // number.
    AddEarlierPeriods(*doc, {"88%", "B+", "90%", "A-", "90.1%", "A-", "", "", "", "", "", ""});
    // The third row has no term cells: they are left out, not written as "0".
    const std::string rows = Headings({"Student ID Number", "Points", "Percent", "Grade", "Homework, daily",
                                 "(25 pts)", "Miss", "Tests &amp; Quizzes", "(40 pts)", "Miss", "Term 1", "(25%)",
                                 "Term 2", "(35%)", "Combined", "Grade"})
        + Row({"101", "30", "92.5%", "A-", "9", "100%", "0", "21", "87.5%", "1", "88%", "B+", "90%", "A-", "90.1%",
                  "A-"},
            2)
        + Row({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 2)
        + Row({"103", "20.5", "51.3%", "F", "8.5", "85%", "1", "12", "40%", "0"}, 2);
    // The letter index 2 picks the grade of the current period. The letters in the term cells,
    // such as B+, stay right-aligned like the numbers.
    EXPECT_EQ(SummaryWebPage::Bytes(ExportClass::Of(*doc, doc->SubjectInFront()), StudentField::IdNumbers).toStdString(), Page(750, rows));
}

TEST(SummaryWebPageTest, NothingWithoutASubject)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::Weighted);
    ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    // The class itself still has its subject; only the export's pointer is cleared, and the result
    // must be empty rather than a page without a table.
    cls.currentSubject = nullptr;
    EXPECT_TRUE(SummaryWebPage::Bytes(cls, StudentField::Names).isEmpty());
}
