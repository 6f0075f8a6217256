/*
 * Lays out student reports and parent letters for small classes and checks where items stand,
 * which texts appear and what the web pages say. A test builds a class, changes it, has the grades
 * calculated through a request, and then gives that request to the report card or the letter.
 * Paper layouts are measured with fixed-width fonts, so column choices and positions do not depend
 * on installed fonts. Changes that affect grades must come before the calculation, while tests of
 * damaged grades remove rows after it.
 */
#include "bench/ClassGenerator.h"
#include "comments/ReportComments.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/TextCellDrawing.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/SubjectSelection.h"
#include "support/ClassBuilder.h"
#include "support/PageFixtures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Digits 7 pixels wide leave room for two columns; 8 pixels make the names too wide.
const FixedWidthMeasurer kNarrow(7, 16);
const FixedWidthMeasurer kWide(8, 16);
const PageMetrics kPage = PageMetrics::FromInches(10);

// Generates a class of four students with three assignments a category and no attendance marks, so
// a test varies only the arguments it passes.
std::unique_ptr<CGDoc> MakeClass(int subjects, int categories, bool weighted = false, bool standards = false)
{
    auto doc = ClassGenerator::Generate({.students = 4, .subjects = subjects, .categories = categories,
        .assignments = 3, .weighted = weighted, .standardsBased = standards, .attendanceMarks = 0});
    // Clears the modified flag, because the test of saved subject choices must see the flag change
    // through its own call and not through the generation.
    doc->SetModified(false, false);
    return doc;
}

// The report of a student, the class's grades calculated first as the window and the runs
// over the students calculate them.
ReportRequest RequestFor(CGDoc& doc, int student)
{
    ReportRequest request = ReportRequest::For(doc, ReportRequest::kAllSubjects, AppState::Global());
    request.student = student;
    ReportGrades::CalculateFor(doc, StudentReportCard::Kind(), request);
    return request;
}

// Searches the body only, not the header, and keeps the order of the layout, so an index into the
// result follows the order in which the items were placed. The cells are copies and stay valid
// without the layout.
std::vector<CGBTextCell> Items(const ReportLayout& layout, std::uint32_t kind)
{
    std::vector<CGBTextCell> items;
    std::copy_if(layout.body.begin(), layout.body.end(), std::back_inserter(items),
        [kind](const CGBTextCell& cell) { return cell.kind == kind; });
    return items;
}

// Matches the whole text exactly, double spaces and colons included, and returns the first match,
// header before body. The pointer leads into the layout's own lists, so the layout must outlive
// it; nullptr means that the text is absent.
const CGBTextCell* Find(const ReportLayout& layout, const QString& text)
{
    for (const auto* list : {&layout.header, &layout.body}) {
        for (const CGBTextCell& cell : *list) {
            if (cell.text == text)
                return &cell;
        }
    }
    return nullptr;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at 20
// and one starting at 20 are apart.
bool Overlap(const CellBox& a, const CellBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every printed page: no two items with text overlap, and every item lies on the page.
void ExpectPagesSound(const ReportLayout& layout, const PageMetrics& page)
{
    // Pages are numbered from 1, so the loop runs up to and including the page count.
    for (int p = 1; p <= layout.PageCount(); ++p) {
        const std::vector<CGBTextCell> items = layout.PageItems(p);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_LE(items[i].box.bottom, page.pageHeight) << "page " << p << ": " << items[i].text.toStdString();
            // Starting at i + 1 compares each pair once and never an item with itself.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                // Items without text may lie over others, but their bottom edge was still checked
                // against the page above.
                if (items[i].text.isEmpty() || items[j].text.isEmpty())
                    continue;
                EXPECT_FALSE(Overlap(items[i].box, items[j].box))
                    << "page " << p << ": " << items[i].text.toStdString() << " / " << items[j].text.toStdString();
            }
        }
    }
}

// One form of the report: the class to generate, the font to measure with, and whether a right
// block is expected. The font pointer does not own its measurer; it points at one of the constants
// above.
struct FormCase {
    const char* name;
    int subjects;
    bool standards;
    const TextMeasurer* font;
    bool rightBlock; // some subject stands in the right block
};

class StudentReportForms : public ::testing::TestWithParam<FormCase> {};

// Two columns need two subjects and narrow digits; a standards-based class pairs its
// subjects by position; every layout keeps its items apart and on their pages.
TEST_P(StudentReportForms, ChoosesItsColumnsAndKeepsItemsApart)
{
    // Declared before the class, so it is destroyed after it.
    TestEnvironment env;
    const FormCase& c = GetParam();
    auto doc = MakeClass(c.subjects, 3, false, c.standards);
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 1)).Layout(*c.font, kPage);
    const std::vector<CGBTextCell> names = Items(layout, CellKind::SubjectName);
    // Stops the test here on a wrong count, since the checks below would pass without comparing
    // anything if no names were found.
    ASSERT_EQ(int(names.size()), c.subjects);
    EXPECT_EQ(std::any_of(names.begin(), names.end(), [](const CGBTextCell& n) { return n.rightBlock; }), c.rightBlock);
    ExpectPagesSound(layout, kPage);
    // Subjects: names ruled to their block's percent column.
    for (const CGBTextCell& name : names)
        EXPECT_GT(name.ruleRight, name.box.right);
}

// The first two rows differ only in the number of subjects: one subject has nothing to put in a
// right block. The wide font keeps three subjects in one column, yet the same font and count give
// a right block once the class is standards-based, because the pairing there does not depend on
// the digits.
const FormCase kForms[] = {
    {"TwoSubjectsNarrowFont", 2, false, &kNarrow, true},
    {"OneSubject", 1, false, &kNarrow, false},
    {"WideFont", 3, false, &kWide, false},
    {"StandardsBased", 3, true, &kWide, true},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(StudentReport, StudentReportForms, ::testing::ValuesIn(kForms),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(StudentReport, ThreeSubjectsMakeARowOfTwoAndALeftBlockBelow)
{
    TestEnvironment env;
    auto doc = MakeClass(3, 2);
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
    const std::vector<CGBTextCell> names = Items(layout, CellKind::SubjectName);
    ASSERT_EQ(names.size(), 3u);
    // Equal tops put the first two subjects in one row. The third must start strictly below the
    // second one's name and return to the left block.
    EXPECT_EQ(names[0].box.top, names[1].box.top);
    EXPECT_FALSE(names[0].rightBlock);
    EXPECT_TRUE(names[1].rightBlock);
    EXPECT_FALSE(names[2].rightBlock);
    EXPECT_GT(names[2].box.top, names[1].box.bottom);
}

// A left-block subject without categories leaves its place empty; the right-block subject
// beside it goes below the previous row, not over it.
TEST(StudentReport, ARightBlockSubjectWithoutItsLeftNeighbourStaysBelowThePreviousRow)
{
    TestEnvironment env;
    auto doc = MakeClass(4, 2);
    CGBSubject& empty = *doc->m_subjects[2];
    // One entry remains although the count is 0, because the count leaves out the Summary that
    // Category(0) returns. Both are changed together, and before RequestFor calculates the grades.
    empty.m_categories.resize(1);
    empty.m_categoryCount = 0;
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
    const std::vector<CGBTextCell> names = Items(layout, CellKind::SubjectName);
    // The third subject has no categories and is not listed, so index 2 is the fourth subject,
    // which keeps its place on the right.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(names[2].rightBlock);
    int previousRowBottom = 0;
    // Takes the lowest bottom edge of everything placed before the fourth subject's name. The loop
    // needs no end check, because that name was copied from this same body.
    for (auto cell = layout.body.begin(); cell->text != names[2].text; ++cell)
        previousRowBottom = std::max(previousRowBottom, cell->box.bottom);
    EXPECT_GT(names[2].box.top, previousRowBottom);
    ExpectPagesSound(layout, kPage);
}

// Many subjects of many categories run over several pages; no item reaches past the
// bottom of its page, in any form.
TEST(StudentReport, LongReportsBreakPagesBeforeAnythingRunsOffAPage)
{
    TestEnvironment env;
    for (const bool standards : {false, true}) {
        for (const TextMeasurer* font : {static_cast<const TextMeasurer*>(&kNarrow), static_cast<const TextMeasurer*>(&kWide)}) {
            auto doc = MakeClass(7, 6, false, standards);
            const ReportLayout layout = StudentReportCard(RequestFor(*doc, 2)).Layout(*font, kPage);
            // Without more than one page the check that follows would say nothing about page
            // breaks.
            EXPECT_GT(layout.PageCount(), 1);
            ExpectPagesSound(layout, kPage);
        }
    }
}

TEST(StudentReport, ListsOnlyTheSubjectsChosenForReports)
{
    TestEnvironment env;
    auto doc = MakeClass(3, 2);
    // One flag for each subject, in class order; the second subject is left out.
    ASSERT_TRUE(SubjectSelection::Apply(*doc, {true, false, true}));
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
    const std::vector<CGBTextCell> names = Items(layout, CellKind::SubjectName);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, QStringLiteral("Subject 1"));
    EXPECT_EQ(names[1].text, QStringLiteral("Subject 3"));
    // Pairing goes by the subjects listed and not by their place in the class: Subject 3 moves up
    // beside Subject 1 into the right block.
    EXPECT_TRUE(names[1].rightBlock);

    CGBHTMLFile html;
    StudentReportCard(RequestFor(*doc, 0)).WriteHtml(html);
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral("Subject 3")));
    EXPECT_FALSE(html.GetHtml().contains(QStringLiteral("Subject 2")));
}

TEST(SubjectSelection, IsSavedWithTheClassAndMarksItModified)
{
    TestEnvironment env;
    auto doc = MakeClass(3, 1);
    // Two flags for three subjects are refused, and a refused choice must leave the class
    // unmodified.
    ASSERT_FALSE(SubjectSelection::Apply(*doc, {true, false}));
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(SubjectSelection::Apply(*doc, {false, true, false}));
    EXPECT_TRUE(doc->IsModified());
    // Reads the written class into a fresh document, so the choice can only have come from the
    // file data and not from memory shared with the first document.
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.ReadClassFile(doc->WriteClassFile()));
    EXPECT_EQ(SubjectSelection::Of(reopened), std::vector<bool>({false, true, false}));
}

// Each category: its missing count, maximum points, points earned and percent; a weighted
// subject its weights; the totals under it.
TEST(StudentReport, ShowsTheFiguresOfEachGradingSystem)
{
    TestEnvironment env;
    for (const bool weighted : {false, true}) {
        auto doc = MakeClass(1, 2, weighted);
        const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
        EXPECT_NE(Find(layout, QStringLiteral("Category 1")), nullptr);
        // With two categories each weight is 50%. Comparing the search result with the flag checks
        // both directions: the text is there when weighted and absent otherwise.
        EXPECT_EQ(Find(layout, QStringLiteral("Weight:  50%")) != nullptr, weighted);
        EXPECT_EQ(Find(layout, QStringLiteral("Total Points:  ")) != nullptr, !weighted);
        EXPECT_EQ(Find(layout, QStringLiteral("Percent:  ")) != nullptr, weighted);
        EXPECT_NE(Find(layout, QStringLiteral("Letter Grade:  ")), nullptr);
        EXPECT_NE(Find(layout, QStringLiteral("Maximum Points")), nullptr);
        const CGBSubject& subject = *doc->m_subjects[0];
        const CGBCategory& summary = *subject.Category(0);
        // The overall figure is read from column 0 of the Summary in a weighted class and from
        // column 1 in a points class. The report must show the very text stored in that cell.
        const int overall = weighted ? 0 : 1;
        ASSERT_NE(summary.Cell(0, overall), nullptr);
        EXPECT_NE(Find(layout, summary.Cell(0, overall)->m_text), nullptr);
    }
}

TEST(StudentReport, ClosesWithTheChosenCommentsNamesMerged)
{
    TestEnvironment env;
    auto doc = MakeClass(2, 1);
    doc->m_students[1]->SetName(QStringLiteral("Lopez, Ana"));
    doc->m_students[1]->EndEdit();
    // The text is stored as comment 4 of the class and then chosen for student 1 by that number.
    // Both first.name fields become "Ana" and last.name becomes "Lopez", so one comment covers a
    // repeated field and two fields side by side.
    ReportComments::SetText(*doc, 4, QStringLiteral("first.name helps; first.name last.name listens."));
    ReportComments::SetChosenList(*doc, 1, {4});
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 1)).Layout(kNarrow, kPage);
    const std::vector<CGBTextCell> comments = Items(layout, CellKind::Wrapped);
    ASSERT_FALSE(comments.empty());
    EXPECT_EQ(comments[0].text, QStringLiteral("Ana helps; Ana Lopez listens."));
    EXPECT_NE(Find(layout, QStringLiteral("Student Report:  Ana Lopez")), nullptr);
}

// The archive mark is the teacher's: the title a parent reads names the student without it.
TEST(StudentReport, AnArchivedStudentsTitleHasNoArchiveMark)
{
    TestEnvironment env;
    auto doc = MakeClass(2, 1);
    doc->m_students[1]->SetName(QStringLiteral("Evans, Eve"));
    doc->m_students[1]->EndEdit();
    doc->m_students[1]->SetArchived(true);
    // Makes sure that the stored name really carries the mark, as the checks below would otherwise
    // prove nothing about removing it.
    ASSERT_EQ(doc->m_students[1]->GetName(), QStringLiteral("@Evans, Eve"));
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 1)).Layout(kNarrow, kPage);
    EXPECT_NE(Find(layout, QStringLiteral("Student Report:  Eve Evans")), nullptr);
    CGBHTMLFile page;
    StudentReportCard(RequestFor(*doc, 1)).WriteHtml(page);
    EXPECT_TRUE(page.GetHtml().contains(QStringLiteral("Student Report:  Eve Evans")));
}

// A dropped lowest score: a star after the maximum points, and the footnote in the page
// and at the foot of the letter.
TEST(StudentReport, DroppedScoresCarryTheFootnote)
{
    TestEnvironment env;
    auto doc = MakeClass(1, 1);
    CGBCategory& category = *doc->m_subjects[0]->Category(1);
    // The drop settings are written straight into the category, so the grades have to be
    // invalidated by hand before RequestFor calculates them.
    category.m_dropLowest = 1;
    category.m_dropCount = 1;
    doc->InvalidateGrades();
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
    const auto values = Items(layout, CellKind::Value);
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](const CGBTextCell& c) { return c.text.endsWith(QLatin1Char('*')); }));
    const QString footnote = QStringLiteral("*Lowest Score is not included in average.");
    CGBHTMLFile page;
    StudentReportCard(RequestFor(*doc, 0)).WriteHtml(page);
    EXPECT_TRUE(page.GetHtml().contains(footnote));

    const ReportLayout letter = ParentLetter::Kind().layout(RequestFor(*doc, 0), kNarrow, kPage);
    // Both pointers lead into the letter layout and are asserted before use, since Find returns
    // nullptr for a missing text.
    const CGBTextCell* foot = Find(letter, footnote);
    const CGBTextCell* parent = Find(letter, QStringLiteral("Parent Signature"));
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(parent, nullptr);
    EXPECT_LT(foot->box.top, parent->box.top);
}

// The drop marks of a category's score cells, row by row.
std::vector<bool> DropMarks(const CGBCategory& category)
{
    // A place without a cell counts as not dropped instead of being skipped, so the index stays
    // row times the number of assignments plus the assignment.
    std::vector<bool> marks;
    for (const auto& cell : category.m_cells)
        marks.push_back(cell && cell->m_dropped != 0);
    return marks;
}

// A category dropping its lowest score with missing work excused: the figures are those of
// the calculation, which drops 3/15 and leaves 29 of the 35 points counted, and laying out
// the report, the letter and their pages leaves the calculation's drop marks as they were,
// a student without scores included.
TEST(StudentReport, FiguresAndDropMarksAreTheCalculations)
{
    TestEnvironment env;
    // The arguments of Score are category, student, assignment and score. Student 0 has no score
    // for assignment 2, which is the missing work to excuse, and student 2 has no scores at all.
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(4).NoScores()
                   .Score(1, 0, 0, QStringLiteral("9")).Score(1, 0, 1, QStringLiteral("3"))
                   .Score(1, 0, 3, QStringLiteral("20"))
                   .Score(1, 1, 0, QStringLiteral("10")).Score(1, 1, 1, QStringLiteral("10"))
                   .Score(1, 1, 2, QStringLiteral("18")).Score(1, 1, 3, QStringLiteral("20"))
                   .Build();
    CGBCategory& category = *doc->m_subjects[0]->Category(1);
    category.m_dropLowest = 1;
    category.m_dropCount = 1;
    doc->InvalidateGrades();
    // The request is built here and not by RequestFor, because excuseMissing must be set before
    // the calculation. It is also calculated just once, so a later change of the drop marks can
    // only come from the reports.
    ReportRequest request = ReportRequest::For(*doc, ReportRequest::kAllSubjects, AppState::Global());
    request.excuseMissing = true;
    ReportGrades::CalculateFor(*doc, StudentReportCard::Kind(), request);
    // A copy taken before any report is laid out, against which the marks are compared after each
    // student.
    const std::vector<bool> calculated = DropMarks(category);
    // Four assignments a row: index 1 is student 0's second score, index 5 (1 * 4 + 1) is student
    // 1's second score, and the last row, without scores, drops nothing.
    const std::vector<bool> expected = {false, true, false, false, false, true, false, false, false, false, false, false};
    ASSERT_EQ(calculated, expected);

    for (int student = 0; student < 3; ++student) {
        request.student = student;
        const ReportLayout report = StudentReportCard(request).Layout(kNarrow, kPage);
        const ReportLayout letter = ParentLetter::Kind().layout(request, kNarrow, kPage);
        CGBHTMLFile page;
        StudentReportCard(request).WriteHtml(page);
        CGBHTMLFile letterPage;
        ParentLetter::Kind().WritePage(letterPage, request);
        if (student == 0) {
            // The points earned are 9 + 20 = 29 without the dropped 3; a report that added the
            // scores up itself would show 9 + 3 + 20 = 32. The star on the 70 marks the dropped
            // score.
            for (const ReportLayout* layout : {&report, &letter}) {
                EXPECT_NE(Find(*layout, QStringLiteral("70*")), nullptr);
                EXPECT_NE(Find(*layout, QStringLiteral("29")), nullptr);
                EXPECT_EQ(Find(*layout, QStringLiteral("32")), nullptr);
            }
            EXPECT_TRUE(page.GetHtml().contains(QStringLiteral(">29</TD>")));
        }
        EXPECT_EQ(DropMarks(category), calculated) << "after the reports of student " << student;
    }
}

// One kind of letter: the student's language, the grading system and the texts expected.
// teacherLines tells whether the teacher's name and phone should appear.
struct LetterCase {
    const char* name;
    bool spanish;
    bool standards;
    const char* title;
    const char* parent;
    bool teacherLines;
};

class ParentLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(ParentLetters, OpenWithTheNameAndCloseWithTheSignatures)
{
    TestEnvironment env;
    const LetterCase& c = GetParam();
    auto doc = MakeClass(2, 2, false, c.standards);
    CGBStudentRecord& ana = *doc->m_students[0];
    ana.SetName(QStringLiteral("Lopez, Ana"));
    ana.EndEdit();
    // The language belongs to the student and not to the class, so the letter must take its
    // wording from this record.
    ana.m_secondLanguage = c.spanish ? 1 : 0;
    doc->m_info.contactPhone = QStringLiteral("555-0100");
    ReportRequest request = RequestFor(*doc, 0);
    // The header is changed after the calculation, which is early enough because the letter reads
    // it only when it is laid out.
    request.header.teacher = QStringLiteral("Ms. Smith");
    const ReportLayout layout = ParentLetter::Kind().layout(request, kNarrow, kPage);
    const CGBTextCell* title = Find(layout, QString::fromLatin1(c.title));
    ASSERT_NE(title, nullptr);
    // The item's width is that of the name alone, 9 characters of 7 pixels or 63, although its
    // text is the whole greeting.
    EXPECT_EQ(title->width, kNarrow.Width(QStringLiteral("Ana Lopez")));
    const CGBTextCell* parent = Find(layout, QString::fromLatin1(c.parent));
    ASSERT_NE(parent, nullptr);
    // The parent's signature line, "Date" in the student's language and the date line.
    const CellDrawing lines = CellDrawing::Of(*parent, CellDrawing::List::Body, kNarrow, kNarrow.Height());
    // One cell draws the whole signature line, so its drawing is examined: two rules to write on,
    // and two texts, the parent's label and the word for the date.
    EXPECT_EQ(lines.rules.size(), 2u);
    ASSERT_EQ(lines.texts.size(), 2u);
    EXPECT_EQ(lines.texts[1].text, c.spanish ? QStringLiteral("Fecha") : QStringLiteral("Date"));
    EXPECT_EQ(Find(layout, QStringLiteral("Ms. Smith")) != nullptr, c.teacherLines);
    EXPECT_EQ(Find(layout, QStringLiteral("555-0100")) != nullptr, c.teacherLines);
    EXPECT_EQ(layout.body.back().kind, CellKind::StudentSignature);
    ExpectPagesSound(layout, kPage);

    CGBHTMLFile html;
    ParentLetter::Kind().WritePage(html, request);
    EXPECT_TRUE(html.GetHtml().contains(QString::fromLatin1(c.title)));
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral(" ___________________________________  Date: _____________")));
    EXPECT_EQ(ParentLetter::Kind().pageName(request), QStringLiteral("Ana_Lopez_Report.html"));
}

// The first two rows differ in language only. The standards-based letter keeps the English wording
// and leaves out the teacher's lines.
const LetterCase kLetters[] = {
    {"English", false, false, "To the parents of Ana Lopez:", "Parent Signature", true},
    {"Spanish", true, false, "A los padres de Ana Lopez:", "Firma del Padre", true},
    {"StandardsBased", false, true, "To the parents of Ana Lopez:", "Parent Signature", false},
};

INSTANTIATE_TEST_SUITE_P(StudentReport, ParentLetters, ::testing::ValuesIn(kLetters),
    [](const ::testing::TestParamInfo<LetterCase>& info) { return std::string(info.param.name); });

// A letter whose grades could not be calculated for the student is refused, naming the
// student, rather than printed as if complete.
TEST(ParentLetter, MissingGradesRefuseTheLetterNamingTheStudent)
{
    TestEnvironment env;
    auto doc = MakeClass(2, 1);
    doc->m_students[3]->SetName(QStringLiteral("Lopez, Ana"));
    doc->m_students[3]->EndEdit();
    // The Summary of the second subject lost the student's row.
    CGBCategory& summary = *doc->m_subjects[1]->Category(0);
    // Called only for its calculation; the request is discarded. The grades must exist before the
    // row is deleted, so that the requests below meet a Summary that lacks it.
    RequestFor(*doc, 0);
    ASSERT_TRUE(summary.DeleteStudentRows(3, 1));
    const QString refusal = ParentLetter::Kind().RefusalOf(RequestFor(*doc, 3));
    EXPECT_TRUE(refusal.contains(QStringLiteral("Ana Lopez"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("Subject 2")));
    // The damage concerns one student only: student 0's letter is still allowed. Row 9 lies
    // outside the class of four and gets a different message from missing grades.
    EXPECT_TRUE(ParentLetter::Kind().RefusalOf(RequestFor(*doc, 0)).isEmpty());
    EXPECT_EQ(ParentLetter::Kind().RefusalOf(RequestFor(*doc, 9)), QStringLiteral("Please select a student."));
}

// A student missing from the first subject's Summary (a damaged class) still gets the
// whole report, on paper as on the page: the other subject with its figures, then the
// comment, in either points form and in a standards-based class.
TEST(StudentReport, AStudentMissingFromASummaryStillGetsTheWholeReportOnPageAndPaper)
{
    TestEnvironment env;
    const struct {
        const char* name;
        bool standards;
        const FixedWidthMeasurer* font;
    } cases[] = {{"two columns", false, &kNarrow}, {"one column", false, &kWide}, {"standards", true, &kNarrow}};
    for (const auto& c : cases) {
        // Adds the case's name to any failure in this pass of the loop, as the cases share their
        // assertions.
        SCOPED_TRACE(c.name);
        auto doc = MakeClass(2, 1, false, c.standards);
        // The comment stands at the end of the report, so finding it shows that the report did not
        // stop at the damaged subject.
        doc->m_students[3]->m_reportComments = QStringLiteral("Reads every evening.");
        // Calculated before the row is deleted and then used for both paper and page, so no second
        // calculation comes between the damage and the output.
        const ReportRequest request = RequestFor(*doc, 3);
        ASSERT_TRUE(doc->m_subjects[0]->Category(0)->DeleteStudentRows(3, 1));
        const StudentReportCard card(request);
        const ReportLayout paper = card.Layout(*c.font, kPage);
        CGBHTMLFile html;
        card.WriteHtml(html);
        for (const QString& shown : {QStringLiteral("Subject 1"), QStringLiteral("Subject 2"), QStringLiteral("Reads every evening.")}) {
            EXPECT_NE(Find(paper, shown), nullptr) << shown.toStdString();
            EXPECT_TRUE(html.GetHtml().contains(shown)) << shown.toStdString();
        }
    }
}

} // namespace

namespace {

// A standards-based class lists every subject with categories, chosen or not: missing
// work and levels, the averages when the class shows them. A category excluded from
// grading leaves a gap in the left block, stands in the right block, and is left out of the
// web page.
TEST(StudentReport, StandardsBasedReportsShowLevelsAndSkipExcludedCategoriesOnTheLeft)
{
    TestEnvironment env;
    auto doc = MakeClass(2, 2, false, true);
    doc->m_reports.showSubjectAverages = 1;
    // Not chosen for reports, yet both names are expected below, as this form does not follow the
    // choice.
    doc->m_subjects[1]->m_selectedForReports = 0;
    for (const auto& subject : doc->m_subjects) {
        // The subject's name goes into the category's name, so the searches below can tell the
        // left block's excluded category from the right block's.
        subject->Category(2)->SetName(subject->m_name + QStringLiteral(" Excluded"));
        subject->Category(2)->m_excluded = 1;
    }
    doc->InvalidateGrades();
    const ReportLayout layout = StudentReportCard(RequestFor(*doc, 0)).Layout(kNarrow, kPage);
    EXPECT_EQ(Items(layout, CellKind::SubjectName).size(), 2u);
    EXPECT_EQ(Find(layout, QStringLiteral("Subject 1 Excluded")), nullptr);
    EXPECT_NE(Find(layout, QStringLiteral("Subject 2 Excluded")), nullptr);
    EXPECT_NE(Find(layout, QStringLiteral("Proficiency Level:")), nullptr);
    const auto averages = std::count_if(layout.body.begin(), layout.body.end(),
        [](const CGBTextCell& c) { return c.text == QStringLiteral("Average:"); });
    // One average for each of the two subjects.
    EXPECT_EQ(averages, 2);
    EXPECT_EQ(Find(layout, QStringLiteral("Maximum Points")), nullptr);

    CGBHTMLFile html;
    StudentReportCard(RequestFor(*doc, 0)).WriteHtml(html);
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral("Subject 2")));
    // The bare word matches the excluded category of either subject, so neither may reach the web
    // page.
    EXPECT_FALSE(html.GetHtml().contains(QStringLiteral("Excluded")));
    EXPECT_TRUE(html.GetHtml().contains(QStringLiteral("Proficiency Level: ")));
}

// The standards-based page: each subject with categories in its table, then an empty
// table, then the closing section.
TEST(StudentReport, StandardsBasedPageEndsItsSubjectsWithAnEmptyTable)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(2).NoScores()
        .Score(1, 0, 0, QStringLiteral("3")).Score(1, 0, 1, QStringLiteral("4")).Build();
    // The builder made an ordinary class, so the grades are invalidated and calculated again once
    // the grading system has changed.
    doc->m_standardsBased = true;
    doc->InvalidateGrades();
    doc->CalculateGrades(false);
    CGBHTMLFile html;
    StudentReportCard::Kind().WritePage(html, RequestFor(*doc, 0));
    // Compares the whole page character for character, blank lines and spacing included.
    // StudentPageStart and StudentPageEnd supply what surrounds the subjects, so only the subject
    // tables and the closing section are spelled out here.
    EXPECT_EQ(html.GetHtml().toStdString(),
        StudentPageStart() +
        "<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>Subject<BR>\n"
        "<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>\n"
        "<TABLE  WIDTH = \"500\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"><U>Category 1</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Missing Assignments:  0</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Proficiency Level: 4</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TABLE>\n"
        "\n"
        "\n"
        "<TABLE  WIDTH = \"500\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "</TR>\n"
        "</TABLE>\n"
        "\n"
        "<BR><BR>Grading Scale: <BR>\n"
        + StudentPageEnd());
}

// The text up to the colon becomes the heading, and each piece up to a semicolon becomes a line
// that keeps its leading space. What follows the last semicolon, here "tail", is dropped, and a
// text without a colon gives no lines at all.
TEST(StudentReport, GradingScaleLinesEndAtTheLastSemicolon)
{
    EXPECT_EQ(StudentReportCard::GradingScaleLines(QStringLiteral("Grading Scale: 4 Advanced; 3 Proficient; tail")),
        QStringList({QStringLiteral("Grading Scale:"), QStringLiteral(" 4 Advanced"), QStringLiteral(" 3 Proficient")}));
    EXPECT_TRUE(StudentReportCard::GradingScaleLines(QStringLiteral("no colon; here")).isEmpty());
}

} // namespace
