/*
 * Checks the missing assignment report in both its forms, the laid-out pages and the web page, for
 * one student of a small class. Class() builds the shared class and MissingRequest asks for all
 * its subjects; the tests then compare texts or the full HTML. The late-and-incomplete section
 * depends on a profile setting, so a test that wants it sets that before making the report.
 */
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "studentreports/MissingAssignmentReport.h"
#include "support/PageFixtures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kMissingFont;

// The student is a zero-based row, so 0 is "Pupil Student001".
ReportRequest MissingRequest(const CGDoc& doc, int student)
{
    ReportRequest request = RequestOf(doc);
    // All subjects still means those selected for reports; the last test relies on this.
    request.subject = ReportRequest::kAllSubjects;
    request.student = student;
    return request;
}

// Leaves out the page break markers, so positions in the list count texts alone, wherever the
// pages happen to break.
QStringList BodyTexts(const ReportLayout& layout)
{
    QStringList texts;
    for (const CGBTextCell& cell : layout.body) {
        if (!cell.IsPageBreak())
            texts << cell.text;
    }
    return texts;
}

// Two students, two categories: student 0 has no score in column 1 ("A2") of category 1 (which
// student 1 scored) and every score of category 2; one score of category 2 is late.
std::unique_ptr<CGDoc> Class()
{
    // Score takes category, student, column and text. Student 1's "7" in column 1 of category 1
    // shows that the assignment was handed out; without it, nobody would have a score there and it
    // would not be missing for student 0.
    auto doc = ClassBuilder().Students(2).Categories(2).Assignments(2).NoScores()
        .Score(1, 0, 0, "5").Score(1, 1, 1, "7").Score(2, 0, 0, "8").Score(2, 0, 1, "9").Build();
    // Index 0 is the Summary, so 2 is the second category; the cell is student 0's "9" in column
    // 1. A late mark does not make scored work missing, so the category still reads as complete.
    doc->m_subjects[0]->m_categories[2]->Cell(0, 1)->m_late = 1;
    return doc;
}

TEST(MissingAssignmentReport, ListsEachCategoryMissingOrComplete)
{
    TestEnvironment env;
    auto doc = Class();
    const ReportLayout layout = MissingAssignmentReport(MissingRequest(*doc, 0)).Layout(kMissingFont, PageMetrics());
    // Column 1 is titled A2 and has a maximum of 15. The category with nothing missing keeps its
    // heading and says so.
    EXPECT_EQ(BodyTexts(layout), QStringList({"Subject", "Category 1", "Assignment: A2;  Points: 15", "Category 2", "[Complete]"}));
    EXPECT_EQ(layout.header.back().text, QStringLiteral("Missing Assignments:  Pupil Student001"));

    // The late-and-incomplete section follows when the teacher shows it.
    env.profile().Set(ProfileKey::ReportLateIncomplete, 1);
    const QStringList texts = BodyTexts(MissingAssignmentReport(MissingRequest(*doc, 0)).Layout(kMissingFont, PageMetrics()));
    // Skips the five texts of the missing section checked above. Here the roles swap: category 1
    // has nothing to list, and category 2 has the late A2.
    EXPECT_EQ(texts.mid(5), QStringList({"Late and Incomplete Assignments:", "Subject", "Category 1",
                                "[No Late or Incomplete Assignments]", "Category 2", "Late Assignment: A2;  Points: 15"}));
}

// A long list breaks its pages at the layout's markers, however short the page.
TEST(MissingAssignmentReport, PagesComeFromTheMarkers)
{
    TestEnvironment env;
    // In a class of one, every unscored assignment counts as missing, so this gives 3 x 30 = 90
    // lines.
    auto doc = ClassBuilder().Students(1).Categories(3).Assignments(30).NoScores().Build();
    const ReportLayout layout = MissingAssignmentReport(MissingRequest(*doc, 0)).Layout(kMissingFont, PageMetrics());
    EXPECT_GE(layout.PageCount(), 2);
    // Pages count from 1. An empty one would mean a marker with nothing after it, or two in a row.
    for (int page = 1; page <= layout.PageCount(); ++page)
        EXPECT_FALSE(layout.PageItems(page).empty()) << page;
}

// A subject without categories is skipped on the page; the subjects after it still show.
TEST(MissingAssignmentReport, PageGoesOnPastASubjectWithoutCategories)
{
    TestEnvironment env;
    auto doc = Class();
    // Has no categories at all, not even a Summary, so code that reaches for a category by index
    // must check first.
    auto empty = std::make_unique<CGBSubject>();
    empty->m_name = QStringLiteral("Homeroom");
    // Placed first, so that a report that stopped at it would lose the real subject behind it.
    doc->m_subjects.insert(doc->m_subjects.begin(), std::move(empty));
    CGBHTMLFile html;
    MissingAssignmentReport::Kind().WritePage(html, MissingRequest(*doc, 0));
    const QString page = html.Written();
    EXPECT_TRUE(page.contains(QStringLiteral("Category 2")));
    EXPECT_TRUE(page.contains(QStringLiteral("[Complete]")));
    // The page must also be closed properly after the skipped subject.
    EXPECT_TRUE(page.endsWith(QStringLiteral("</BODY></HTML>")));
    // Spaces in the student's name become underscores in the file name.
    EXPECT_EQ(MissingAssignmentReport::Kind().pageName(MissingRequest(*doc, 0)),
        QStringLiteral("Pupil_Student001_Missing_Assignment_Report.html"));
}

// Each subject's name is underlined in the missing section and in the late-and-incomplete
// section.
TEST(MissingAssignmentReport, PageUnderlinesTheSubjectsInBothSections)
{
    TestEnvironment env;
    env.profile().Set(ProfileKey::ReportLateIncomplete, 1);
    auto doc = Class();
    CGBHTMLFile html;
    MissingAssignmentReport::Kind().WritePage(html, MissingRequest(*doc, 0));
    // The comparison is exact, so blank rows and attributes count too. The two sections differ on
    // purpose in this text: the missing one shows A2 alone, without points, while the late one
    // adds them; and the line for a category with nothing to list is right-aligned in the first
    // section and left-aligned in the second.
    EXPECT_EQ(html.GetHtml().toStdString(),
        StudentPageStart() +
        "\n"
        "<TABLE  WIDTH = \"200\" ALIGN=\"LEFT\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"><U>Subject</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Category 1</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">    A2</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Category 2</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">[Complete]</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Late and Incomplete Assignments:</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"><U>Subject</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Category 1</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">[No Late or Incomplete Assignments]</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Category 2</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">Late Assignment: A2;  Points: 15</TD></TR>\n"
        "</TABLE>\n"
        "\n"
        + StudentPageEnd());
}

// The page lists only the subjects chosen for the report, as the printed one does.
TEST(MissingAssignmentReport, PageListsOnlyTheChosenSubjects)
{
    TestEnvironment env;
    auto doc = Class();
    // A second class is built only to supply another complete subject, with categories, rows and
    // scores.
    auto other = Class();
    other->m_subjects.front()->m_name = QStringLiteral("Geometry");
    // Moves ownership of the subject into this class and leaves a null pointer in the other, which
    // must not be used as a class after this.
    doc->m_subjects.push_back(std::move(other->m_subjects.front()));
    // The subject was built for the other class, so it has to be told which document it now
    // belongs to.
    doc->m_subjects.back()->SetDocument(doc.get());
    // Only the first subject is deselected; Geometry keeps the selection it was built with.
    doc->m_subjects.front()->m_selectedForReports = 0;
    CGBHTMLFile html;
    MissingAssignmentReport::Kind().WritePage(html, MissingRequest(*doc, 0));
    const QString page = html.Written();
    EXPECT_TRUE(page.contains(QStringLiteral("Geometry")));
    // The angle brackets limit the match to the name standing alone between tags, as in
    // <U>Subject</U>.
    EXPECT_FALSE(page.contains(QStringLiteral(">Subject<")));
}

} // namespace
