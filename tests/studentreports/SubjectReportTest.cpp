/*
 * Checks the report on one student in one subject, both as a layout of positioned text cells and
 * as a web page, under its three titles. Most tests build a small class, calculate its grades, lay
 * the report out with a fixed-width font and then look for cells by their exact text or read a
 * whole line of them. Where a test changes scores, drop rules or the grading system, it calculates
 * again before it reads the report. The last tests cover who receives a notice, the exact HTML,
 * and whether reading one row of a category gives the same sums as reading it whole.
 */
#include "studentreports/SubjectReport.h"

#include "document/CGDoc.h"
#include "model/CategoryScores.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/TextCellDrawing.h"
#include "studentreports/CutoffNotice.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/PageFixtures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Given both to the measurer and to CellDrawing, which must agree on the line height for a drawn
// position to match the layout.
constexpr int kLine = 15;
// A made-up fixed-width font keeps positions the same whatever fonts the machine has.
const FixedWidthMeasurer kSubjectFont(7, kLine);
using Title = SubjectReport::Title;

// Goes through all subjects, not just the one in front, since a report can be asked for on another
// subject.
void Calculate(CGDoc& doc)
{
    GradeOptions options;
    options.askQuestions = false;
    for (const auto& subject : doc.m_subjects)
        GradeCalculator::Calculate(doc, *subject, options, false);
}

// One category of three assignments (maxima 10, 10, 20) and three students:
// Student001 8, 9, 15; Student002 e, 5 late, nothing; Student003 nothing at all.
std::unique_ptr<CGDoc> PointsClass(std::vector<int> weights = {})
{
    ClassBuilder builder;
    builder.Students(3).Categories(1).Assignments(3).NoScores();
    // Without weights the class is graded by total points; a list such as {100} gives its one
    // category that weight.
    if (!weights.empty())
        builder.Weighted(weights);
    // Categories are numbered from 1, students and assignments from 0, so this is the first
    // category's first assignment.
    builder.Maximum(1, 0, "10").Maximum(1, 1, "10").Maximum(1, 2, "20");
    builder.Score(1, 0, 0, "8").Score(1, 0, 1, "9").Score(1, 0, 2, "15");
    // Row 1 gets no third score, which makes A3 its missing assignment. Row 2 gets none at all.
    builder.Score(1, 1, 0, "e").Score(1, 1, 1, "5");
    auto doc = builder.Build();
    // Row 1, assignment A2. The late mark is set on the built cell, next to its score of 5, and
    // shows in the report as "5-L".
    doc->SubjectInFront()->Category(1)->Cell(1, 1)->m_late = 1;
    Calculate(*doc);
    return doc;
}

// The choices are taken by value and their student is overwritten, so one set of choices can serve
// for several students. An index outside the class is passed on as it is, which the refusal test
// relies on.
ReportRequest StudentRequest(const CGDoc& doc, int student, ReportRequest choices = {})
{
    choices.student = student;
    return RequestOf(doc, choices);
}

// Lays out a report on the subject in front. The result is returned by value and does not depend
// on the temporary SubjectReport.
ReportLayout LayoutFor(const CGDoc& doc, int student, ReportRequest choices = {},
    Title title = Title::StudentReport, PageMetrics page = {})
{
    return SubjectReport(StudentRequest(doc, student, choices), title).Layout(kSubjectFont, page);
}

// Compares the whole text, trailing spaces included, and returns the first match or null. The
// pointer points into the given list, so the layout must outlive it.
const CGBTextCell* Item(const std::vector<CGBTextCell>& items, const QString& text)
{
    for (const CGBTextCell& item : items) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

// The texts of the body items on the line of the item with the text, left to right.
QStringList LineOf(const ReportLayout& layout, const QString& text)
{
    const CGBTextCell* anchor = Item(layout.body, text);
    if (!anchor)
        return {};
    std::vector<const CGBTextCell*> line;
    for (const CGBTextCell& item : layout.body) {
        // Tops up to 2 units apart count as one line, which is far less than the line height of
        // 15. Page breaks stand in the same list but carry no text of a line.
        if (!item.IsPageBreak() && std::abs(item.box.top - anchor->box.top) <= 2)
            line.push_back(&item);
    }
    // The order in the body need not be the order across the page, so the cells are sorted by
    // their left edge.
    std::sort(
        line.begin(), line.end(), [](const auto* a, const auto* b) { return a->box.left < b->box.left; });
    QStringList texts;
    for (const CGBTextCell* item : line)
        texts << item->text;
    return texts;
}

// Goes through the kind's WritePage, the route a caller takes who knows only the kind, rather than
// through WriteHtml on the report itself.
QString PageOf(const CGDoc& doc, int student, Title title = Title::StudentReport, ReportRequest choices = {})
{
    CGBHTMLFile html;
    SubjectReport::Kind(title).WritePage(html, StudentRequest(doc, student, choices));
    return html.GetHtml();
}

} // namespace

TEST(SubjectReport, PointsBodyShowsEachScoredAssignmentTheTotalsAverageAndLetter)
{
    TestEnvironment env;
    auto doc = PointsClass();
    const ReportLayout layout = LayoutFor(*doc, 0);
    EXPECT_EQ(Item(layout.header, "Student Report:  Pupil Student001")->kind, CellKind::StudentTitle);
    for (const char* heading : { "Maximum Points", "Score", "Percent" })
        EXPECT_EQ(Item(layout.header, heading)->kind, CellKind::RightValue) << heading;
    // The column for class averages appears when the request asks for assignment averages, which
    // this one does not.
    EXPECT_EQ(Item(layout.header, "Class Ave."), nullptr);
    EXPECT_EQ(Item(layout.header, "Subject")->kind, CellKind::Label) << "the subject line";

    EXPECT_EQ(LineOf(layout, "A1"), QStringList({ "A1", "10", "8", "80.0%" }));
    EXPECT_EQ(LineOf(layout, "A3"), QStringList({ "A3", "20", "15", "75.0%" }));
    // 8 + 9 + 15 = 32 of 10 + 10 + 20 = 40, which gives the 80.0% on the next line. The two
    // trailing spaces belong to the label.
    EXPECT_EQ(LineOf(layout, "Total Points:  "), QStringList({ "Total Points:  ", "40", "32" }));
    EXPECT_EQ(LineOf(layout, "Percent:  "), QStringList({ "Percent:  ", "80.0%" }));
    const QStringList letter = LineOf(layout, "Letter Grade:  ");
    ASSERT_EQ(letter.size(), 2);
    // 80.0% falls in the band from 79.5 to 83.5.
    EXPECT_EQ(letter[1], "B-");
    // The category's totals under their rules, its percent from the summary.
    const CGBTextCell* possible = Item(layout.body, "40");
    ASSERT_NE(possible, nullptr);
    EXPECT_EQ(possible->kind, CellKind::Total);
    EXPECT_EQ(Item(layout.body, "32")->kind, CellKind::Total);
    // Searched by kind, because the text "80.0%" occurs more than once: the percent of A1, 8 of
    // 10, is the same.
    const auto percent = std::find_if(layout.body.begin(), layout.body.end(),
        [](const CGBTextCell& item) { return item.kind == CellKind::TotalPercent; });
    ASSERT_NE(percent, layout.body.end());
    EXPECT_EQ(percent->text, "80.0%");
    // The grading scale closes the page, below everything else.
    const CGBTextCell& scale = layout.body.back();
    EXPECT_EQ(scale.kind, CellKind::List);
    EXPECT_TRUE(scale.text.startsWith("Grading Scale: "));
    for (const CGBTextCell& item : layout.body)
        EXPECT_LE(item.box.top, scale.box.top) << item.text.toStdString();
    // The height of the content ends with the scale, so nothing may be placed below it without
    // moving this too.
    EXPECT_EQ(layout.contentHeight, scale.box.bottom);
}

TEST(SubjectReport, ExcusedLateMissingAndExtraCreditScores)
{
    TestEnvironment env;
    auto doc = PointsClass();
    // A maximum of 0 turns A3 into extra credit: the report shows those words in place of the
    // maximum, and the score of 3 has a percent of 0.0%.
    doc->SubjectInFront()->Category(1)->HeaderCell(1, 2)->SetText("0");
    doc->SubjectInFront()->Category(1)->Cell(1, 2)->SetText("3");
    Calculate(*doc);
    const ReportLayout layout = LayoutFor(*doc, 1);
    // The "e" typed in is shown as "E". The line has three cells, because an excused score has no
    // percent cell at all, not an empty one.
    EXPECT_EQ(LineOf(layout, "A1"), QStringList({ "A1", "10", "E" })) << "excused: no percent";
    EXPECT_EQ(LineOf(layout, "A2"), QStringList({ "A2", "10", "5-L", "50.0%" }));
    EXPECT_EQ(LineOf(layout, "A3"), QStringList({ "A3", "Extra Credit", "3", "0.0%" }));
}

// On the deficiency notice, as on the report, the "E" of an excused score ends where the
// scores above and below it end, on paper as on the screen.
TEST(SubjectReport, AnExcusedScoreIsDrawnInTheScoreColumnAsTheScoresAre)
{
    TestEnvironment env;
    auto doc = PointsClass();
    // Row 0, assignment A2: the 9 becomes excused and now stands between the 8 and the 15, whose
    // ends it is compared with.
    doc->SubjectInFront()->Category(1)->Cell(0, 1)->SetText("e");
    Calculate(*doc);
    const ReportLayout layout = LayoutFor(*doc, 0, {}, Title::Deficiency);
    ASSERT_EQ(LineOf(layout, "A2"), QStringList({ "A2", "10", "E" }));
    // Where the item's drawn text ends.
    const auto drawnEnd = [&layout](const QString& text) {
        const CGBTextCell* item = Item(layout.body, text);
        EXPECT_NE(item, nullptr) << text.toStdString();
        // An ASSERT returns without a value and so cannot be used in a lambda that returns a
        // number. The expectation above has already recorded the failure; this return avoids
        // reading through null.
        if (!item)
            return 0;
        const CellDrawing drawing = CellDrawing::Of(*item, CellDrawing::List::Body, kSubjectFont, kLine);
        EXPECT_EQ(drawing.texts.size(), 1u);
        // The x of a drawn text is its left edge, so adding the width gives its right end.
        // Comparing ends matters because "15" is wider than "E" and has to start further left to
        // end at the same place.
        return drawing.texts.empty() ? 0 : drawing.texts[0].x + kSubjectFont.Width(text);
    };
    EXPECT_EQ(drawnEnd("E"), drawnEnd("8"));
    EXPECT_EQ(drawnEnd("E"), drawnEnd("15"));
}

TEST(SubjectReport, ChoicesOfCustomizeReportShapeEachCategory)
{
    TestEnvironment env;
    auto doc = PointsClass();
    CGBCategory& category = *doc->SubjectInFront()->Category(1);

    // The summary and missing-only choices are flags on the category itself, so they are switched
    // one at a time and put back before the next. They change what is shown, not the grades, so
    // nothing is calculated again.
    category.m_reportSummaryOnly = 1;
    ReportLayout layout = LayoutFor(*doc, 1);
    EXPECT_EQ(Item(layout.body, "A1"), nullptr);
    // The count of missing work and, since the class has late marks, of late work.
    EXPECT_NE(Item(layout.body, "Missing Assignments:  1/1"), nullptr);
    // The maximum shown is the full 40, but the percent leaves out the excused A1 and counts the
    // missing A3 as nothing: 5 of 10 + 20 is 16.7%.
    EXPECT_EQ(LineOf(layout, "Points:  "), QStringList({ "Points:  ", "40", "5", "16.7%" }));

    category.m_reportSummaryOnly = 0;
    category.m_reportMissingOnly = 1;
    layout = LayoutFor(*doc, 1);
    EXPECT_NE(Item(layout.body, "Points.  "), nullptr);
    const CGBTextCell* missing = Item(layout.body, "A3");
    ASSERT_NE(missing, nullptr) << "the missing assignment by name";
    // A2 has a score, even though a late one, so it is not listed as missing.
    EXPECT_EQ(Item(layout.body, "A2"), nullptr);

    ReportRequest averages;
    averages.categoryAverages = true;
    averages.assignmentAverages = true;
    // With missing-only off the table of scores returns, and with it the column heading checked
    // next.
    category.m_reportMissingOnly = 0;
    layout = LayoutFor(*doc, 0, averages);
    EXPECT_NE(Item(layout.header, "Class Ave."), nullptr);
    // A1: 8 and e: the average of the scored is 8 of 10.
    EXPECT_EQ(LineOf(layout, "A1").last(), "80.0%");
}

TEST(SubjectReport, DroppedScoresBringTheStarAndTheFootnote)
{
    TestEnvironment env;
    auto doc = PointsClass();
    CGBCategory& category = *doc->SubjectInFront()->Category(1);
    category.m_dropLowest = 1;
    category.m_dropCount = 1;
    // PointsClass has already calculated the grades without a drop rule, so they are invalidated
    // before being calculated again.
    doc->InvalidateGrades();
    Calculate(*doc);
    const ReportLayout layout = LayoutFor(*doc, 0);
    // The shares are 80%, 90% and 75%, so A3 is dropped. Lowest goes by share, not by points: 15
    // is the largest score of the three. The star goes on the maximum, not on the score.
    const CGBTextCell* starred = Item(layout.body, "20*");
    ASSERT_NE(starred, nullptr) << "15 of 20 is the lowest share";
    const CGBTextCell* footnote = Item(layout.body, "*Lowest Score is not included in average.");
    ASSERT_NE(footnote, nullptr);
    EXPECT_GT(footnote->box.top, starred->box.top);
}

// Every dropped score stars its maximum, wherever the maximum falls in the report's list of
// items: the leading excused rows shift the maxima so that one of them is the last item
// before the list grows (the sanitizers catch a star put on an item the list has moved).
TEST(SubjectReport, EveryDroppedScoreStarsItsMaximum)
{
    TestEnvironment env;
    constexpr int kScored = 12;
    // Each excused row adds cells before the scored ones, so the starred maxima fall at different
    // places in the list from one pass to the next.
    for (int excused = 0; excused < 4; ++excused) {
        ClassBuilder builder;
        builder.Students(1).Categories(1).Assignments(excused + kScored).NoScores();
        for (int c = 0; c < excused + kScored; ++c) {
            builder.Maximum(1, c, "10");
            // The scored assignments get 1 to 12, all different, so there are no ties over which
            // are lowest. With two excused, columns 0 and 1 hold "e", column 2 holds 1 and column
            // 13 holds 12.
            builder.Score(1, 0, c, c < excused ? QStringLiteral("e") : QString::number(c - excused + 1));
        }
        auto doc = builder.Build();
        CGBCategory& category = *doc->SubjectInFront()->Category(1);
        category.m_dropLowest = 1;
        // Drops all but one: of twelve scores the 12 is kept and the other eleven must be starred.
        // The excused rows have the same maximum of 10 but get no star.
        category.m_dropCount = kScored - 1;
        Calculate(*doc);
        const ReportLayout layout = LayoutFor(*doc, 0);
        // Counting is needed because Item would stop at the first "10*" and miss a star lost
        // further on.
        const auto starred = std::count_if(layout.body.begin(), layout.body.end(),
            [](const CGBTextCell& item) { return item.text == QLatin1String("10*"); });
        EXPECT_EQ(starred, kScored - 1) << excused << " excused";
    }
}

TEST(SubjectReport, GradingSystemsTable)
{
    TestEnvironment env;
    const struct {
        const char* name;
        // A function rather than a finished class, so that each case builds its own when its turn
        // comes.
        std::function<std::unique_ptr<CGDoc>()> make;
        QStringList present;
        QStringList absent;
    } cases[] = {
        { "total points", [] { return PointsClass(); },
            { "Total Points:  ", "Percent:  ", "Letter Grade:  " }, { "Weight:  100%" } },
        { "weighted", [] { return PointsClass({ 100 }); }, { "Weight:  100%", "Percent:  " },
            { "Total Points:  " } },
        { "standards-based",
            [] {
                auto doc = PointsClass();
                // Set after PointsClass has calculated the grades by points, so they are
                // invalidated and calculated again before the class is returned.
                doc->m_standardsBased = true;
                doc->m_reports.showSubjectAverages = 1;
                doc->InvalidateGrades();
                Calculate(*doc);
                return doc;
            },
            { "Proficiency Level:  ", "Average:" },
            { "Total Points:  ", "Maximum Points", "Letter Grade:  " } },
    };
    for (const auto& c : cases) {
        auto doc = c.make();
        const ReportLayout layout = LayoutFor(*doc, 0);
        // A text may stand in the header, as the column headings do, or in the body, so both are
        // searched.
        for (const QString& text : c.present)
            EXPECT_TRUE(Item(layout.body, text) || Item(layout.header, text))
                << c.name << ": " << text.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(Item(layout.body, text) || Item(layout.header, text))
                << c.name << ": " << text.toStdString();
    }
}

TEST(SubjectReport, StandardsBasedMissingListSaysWhenNothingIsMissing)
{
    TestEnvironment env;
    auto doc = PointsClass();
    doc->m_standardsBased = true;
    doc->SubjectInFront()->Category(1)->m_reportMissingOnly = 1;
    doc->InvalidateGrades();
    Calculate(*doc);
    // The layout is a temporary that lives to the end of the statement. The pointer may be
    // compared with null here but not kept.
    EXPECT_NE(Item(LayoutFor(*doc, 0).body, "No missing assignments"), nullptr);
    EXPECT_NE(Item(LayoutFor(*doc, 1).body, "A3"), nullptr);
    // The flag belongs to the student and changes the language of the report, not the grades, so
    // the layout can be made again at once.
    doc->m_students[0]->m_secondLanguage = 1;
    const ReportLayout spanish = LayoutFor(*doc, 0);
    EXPECT_EQ(Item(spanish.body, "No missing assignments"), nullptr);
    EXPECT_NE(Item(spanish.body, "Tareas que no ha entregado:  "), nullptr);
}

TEST(SubjectReport, EdgeClassesLayOutWhole)
{
    TestEnvironment env;
    // A subject without categories: title, closing and scale.
    auto bare = ClassBuilder().Students(2).Categories(0).Build();
    // This class is laid out without having been calculated, so the report must also hold up
    // without grades.
    ReportLayout layout = LayoutFor(*bare, 0);
    EXPECT_NE(Item(layout.header, "Student Report:  Pupil Student001"), nullptr);
    EXPECT_TRUE(layout.body.back().text.startsWith("Grading Scale: "));

    // A student without scores: nothing graded, no made-up numbers.
    auto doc = PointsClass();
    layout = LayoutFor(*doc, 2);
    // A share of zero points would be a division by zero, which prints as "nan" or "inf". Neither
    // may reach the page.
    for (const CGBTextCell& item : layout.body)
        EXPECT_FALSE(item.text.contains("nan") || item.text.contains("inf")) << item.text.toStdString();
    // Columns others have scores in show the student's empty cell at 0 percent.
    EXPECT_EQ(LineOf(layout, "A1"), QStringList({ "A1", "10", "", "0.0%" }));
}

TEST(SubjectReport, LongCommentsWrapAndLongReportsBreakIntoPages)
{
    TestEnvironment env;
    // 75 assignments at one line of 15 each take about 1125 units, nearly two pages of 600 before
    // headings, remark and scale are added.
    auto doc = ClassBuilder().Students(2).Categories(3).Assignments(25).Build();
    Calculate(*doc);
    // Thirty characters twelve times over make 360, too long for one line.
    doc->m_students[0]->m_reportComments = QString("A long remark about the work. ").repeated(12);
    const PageMetrics page { 600 };
    const ReportLayout layout = LayoutFor(*doc, 0, {}, Title::StudentReport, page);
    // Page breaks are items in the body like the others, so there is one page more than there are
    // breaks.
    const auto breaks = std::count_if(
        layout.body.begin(), layout.body.end(), [](const auto& i) { return i.IsPageBreak(); });
    EXPECT_GE(breaks, 2);
    EXPECT_EQ(layout.PageCount(), breaks + 1);
    bool wrapped = false;
    for (const CGBTextCell& item : layout.body)
        wrapped = wrapped || (item.kind == CellKind::Wrapped && item.lines.size() > 1);
    EXPECT_TRUE(wrapped);
    // Every later page's items fit on it once moved up.
    for (int p = 2; p <= layout.PageCount(); ++p) {
        // PageItems returns boxes counted from the top of their own page, which is why they can be
        // compared with the page height directly.
        for (const CGBTextCell& item : layout.PageItems(p))
            EXPECT_LE(item.box.bottom, page.pageHeight) << p;
    }
}

TEST(SubjectReport, RequestNamesTheSubjectAndStudentNotTheWindow)
{
    TestEnvironment env;
    auto doc = PointsClass();
    auto second = ClassBuilder().Students(3).Categories(2).Assignments(1).Build();
    second->m_subjects[0]->m_name = "Second";
    // The subject was built inside another document that goes away at the end of the test, so it
    // is pointed at its new one. This has to come before the move, which leaves the old slot
    // empty.
    second->m_subjects[0]->SetDocument(doc.get());
    doc->m_subjects.push_back(std::move(second->m_subjects[0]));
    // The count is kept apart from the list and does not follow a push_back, so it is set by hand.
    doc->m_subjectCount = 2;
    Calculate(*doc);
    ReportRequest request = StudentRequest(*doc, 0);
    // An index into the document's subjects, not a category number: 1 is the subject just added.
    request.subject = 1;
    request.header.subject = "Second";
    const ReportLayout layout = SubjectReport(request).Layout(kSubjectFont, {});
    // The first subject has one category, so a second one proves that the request's subject was
    // laid out.
    EXPECT_NE(Item(layout.body, "Category 2"), nullptr);
    // Laying out another subject must not change which one is in front.
    EXPECT_EQ(doc->SubjectInFront(), doc->m_subjects[0].get());
}

TEST(SubjectReport, RefusesWithoutAStudentOrWhenTheGridLacksTheRow)
{
    TestEnvironment env;
    auto doc = PointsClass();
    EXPECT_EQ(SubjectReport(StudentRequest(*doc, -1)).Refusal(), "Please select a student.");
    // An index past the end of the class is refused with a different message than -1, which means
    // that no student is chosen.
    EXPECT_EQ(SubjectReport(StudentRequest(*doc, 5), Title::Deficiency).Refusal(),
        "Please select a student with a mouse click.");
    // An empty refusal means that the report can be made. The same student is refused below, once
    // the row is gone.
    EXPECT_EQ(SubjectReport(StudentRequest(*doc, 2)).Refusal(), QString());
    // A damaged class whose category has fewer rows than students.
    doc->SubjectInFront()->Category(1)->m_cells.resize(3);
    const QString refusal = SubjectReport(StudentRequest(*doc, 2)).Refusal();
    // Checks that there is a reason, not its wording.
    EXPECT_FALSE(refusal.isEmpty());
    CGBHTMLFile html;
    SubjectReport(StudentRequest(*doc, 2)).WriteHtml(html);
    EXPECT_TRUE(html.Written().isEmpty()) << "a report that cannot be made writes nothing";
}

TEST(SubjectReport, NoticesAreTheReportUnderTheirTitle)
{
    TestEnvironment env;
    auto doc = PointsClass();
    doc->m_reports.showIdsOnReports = 1;
    doc->m_students[0]->m_idNumber = "1234";
    // Laid out after the ID is set, so that the report and the notices compared with it come from
    // the same state of the class.
    const ReportLayout report = LayoutFor(*doc, 0);
    for (const auto& [title, text] :
        { std::pair { Title::Proficiency, "Proficiency:  Pupil Student001 [1234]" },
            std::pair { Title::Deficiency, "Deficiency:  Pupil Student001 [1234]" } }) {
        const ReportLayout notice = LayoutFor(*doc, 0, {}, title);
        EXPECT_NE(Item(notice.header, text), nullptr) << text;
        // Stops the test when the sizes differ; otherwise the loop below could read past the end
        // of the shorter body.
        ASSERT_EQ(notice.body.size(), report.body.size());
        for (std::size_t i = 0; i < report.body.size(); ++i)
            EXPECT_EQ(notice.body[i].text, report.body[i].text);
    }
    // Compares addresses: the registry must hand out the very object that Kind returns, not an
    // equal copy. Kind without an argument is the one found as "subject".
    EXPECT_EQ(ReportKinds::Find("subject"), &SubjectReport::Kind());
    EXPECT_EQ(ReportKinds::Find("proficiency"), &SubjectReport::Kind(Title::Proficiency));
    EXPECT_EQ(ReportKinds::Find("deficiency"), &SubjectReport::Kind(Title::Deficiency));
}

TEST(SubjectReport, NoticesGoToTheStudentsOnTheirSideOfTheCutoff)
{
    TestEnvironment env;
    auto doc = PointsClass(); // averages 80.0%, 16.7% (5 of 30, the e excused), none
    const struct {
        const CutoffNotice& notice;
        // A proficiency notice includes the cut-off itself: 80 of 80 receives it, while 80.5 shuts
        // the student out. On the other side 5 of 30 is 16.67, so a deficiency cut-off of 16.7
        // reaches row 1 and 16.6 does not. Row 2 has no average and receives neither, even at 100.
        float cutoff;
        std::vector<bool> receives;
    } cases[] = {
        { CutoffNotice::Proficiency(), 80, { true, false, false } },
        { CutoffNotice::Proficiency(), 80.5f, { false, false, false } },
        { CutoffNotice::Deficiency(), 16.7f, { false, true, false } },
        { CutoffNotice::Deficiency(), 16.6f, { false, false, false } },
        { CutoffNotice::Deficiency(), 100, { true, true, false } },
    };
    for (const auto& c : cases) {
        for (int student = 0; student < 3; ++student)
            EXPECT_EQ(
                c.notice.Receives(StudentRequest(*doc, student), c.cutoff), c.receives[std::size_t(student)])
                << c.notice.IsProficiency() << " " << c.cutoff << " " << student;
    }
    // The summary's value counts, whether or not the report shows the average.
    ReportRequest hidden;
    // Hides the average from the report. The notice must still weigh the calculated 80%.
    hidden.studentAverage = false;
    EXPECT_TRUE(CutoffNotice::Proficiency().Receives(StudentRequest(*doc, 0, hidden), 80));
}

// The web page of a points class and of a standards-based one, byte for byte: the header
// lines, the title with the ID, the table, the merged comment with the teacher's text
// escaped and non-ASCII as references, and the scale.
TEST(SubjectReport, WebPagesOfBothGradingSystems)
{
    TestEnvironment env;
    auto doc = PointsClass();
    doc->m_reports.showIdsOnReports = 1;
    doc->m_students[0]->m_idNumber = "77";
    // Stored as last name, comma, first name, and printed the other way round. It holds an
    // apostrophe and an ë to show both becoming references, &#39; and &#235;.
    doc->m_students[0]->m_name = "O'Hara, Zo\u00EB";
    // Flag 0 selects standard comment 0, set on the next line. Its two fields are replaced by the
    // student's names, and its "&" becomes &amp;. None of this touches the grades, so nothing is
    // calculated again.
    doc->m_students[0]->m_commentFlags[0] = 1;
    doc->m_reports.standardComments[0] = "first.name & last.name";
    // The full text is compared, so a change to a space, a line break or an attribute in the page
    // writer fails here. The last row of scores is underlined because the totals follow it.
    EXPECT_EQ(PageOf(*doc, 0).toStdString(),
        StudentPageStart("Zo&#235; O&#39;Hara [77]") +
        "\n"
        "<TABLE  WIDTH = \"500\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "\n"
        "<TR ALIGN=\"RIGHT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">Maximum Points</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">Score</TD><TD "
        "ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">Percent</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"><U>Category 1</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">A1</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">10</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">8</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">80.0%</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">A2</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">10</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">9</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">90.0%</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">A3</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\"><U>20</U></TD><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\"><U>15</U></TD><TD "
        "ALIGN=\"RIGHT\"><FONT SIZE = \"-1\"><U>75.0%</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">40</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">32</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">80.0%</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Total Points:  </TD><TD "
        "ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">32</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Percent:  </TD><TD ALIGN=\"RIGHT\"><FONT "
        "SIZE = \"-1\">80.0%</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Letter Grade:  </TD><TD "
        "ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">B-</TD></TR>\n"
        "</TABLE>\n"
        "\n"
        "<BR>Zo&#235; &amp; O&#39;Hara<BR>\n"
        "<BR>Grading Scale: .  A+: 97.5 and above;  A: 93.5 to  97.5; A-: 89.5 to  93.5; B+: 87.5 to  89.5; "
        "B: 83.5<BR>\n"
        " to  87.5; B-: 79.5 to  83.5; C+: 77.5 to  79.5; C: 73.5 to  77.5; C-: 69.5 to  73.5; D+: 67.5 to  "
        "69.5;<BR>\n"
        " D: 63.5 to  67.5; D-: 59.5 to  63.5; F: 0.0 to  59.5.<BR>\n"
        "</LEFT></NORMAL></FONT>\n"
        "\n"
        "</BODY></HTML>");

    // The same class changes system, so the name, ID and comment stay and the differences come
    // from the grading system alone: a narrower table, no maxima or percents, and a scale without
    // bands.
    doc->m_standardsBased = true;
    doc->InvalidateGrades();
    Calculate(*doc);
    EXPECT_EQ(PageOf(*doc, 0).toStdString(),
        StudentPageStart("Zo&#235; O&#39;Hara [77]") +
        "\n"
        "<TABLE  WIDTH = \"200\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"><U>Category 1</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">A1</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">8</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">A2</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\">9</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">A3</TD><TD ALIGN=\"RIGHT\"><FONT SIZE = "
        "\"-1\"><U>15</U></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\">Proficiency Level:  </TD><TD "
        "ALIGN=\"RIGHT\"><FONT SIZE = \"-1\">11</TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "</TABLE>\n"
        "\n"
        "<BR>Zo&#235; &amp; O&#39;Hara<BR>\n"
        "<BR>Grading Scale:<BR>\n"
        + StudentPageEnd());
}

// A standards-based subject without categories keeps its table and the closing section,
// as a traditional one does.
TEST(SubjectReport, StandardsBasedPageOfASubjectWithoutCategoriesKeepsItsClosing)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(0).Build();
    // Set before the first calculation, so there are no earlier grades to invalidate.
    doc->m_standardsBased = true;
    doc->m_students[0]->m_reportComments = "Reads every day.";
    Calculate(*doc);
    const QString page = PageOf(*doc, 0);
    // With no categories the table still opens, holds the closing rows and is closed again, and
    // the teacher's remark and the scale heading follow it.
    EXPECT_EQ(page.toStdString(),
        StudentPageStart() +
        "\n"
        "<TABLE  WIDTH = \"200\" ALIGN=\"\" BORDER = \"0\" CELLPADDING = \"0\">\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"><TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD></TR>\n"
        "\n"
        "<TR ALIGN=\"LEFT\"></TR>\n"
        "</TABLE>\n"
        "\n"
        "<BR><BR>Reads every day.<BR>\n"
        "<BR>Grading Scale:<BR>\n"
        + StudentPageEnd());
}

// A report reads one student's row of each category; its sums are the whole read's.
TEST(SubjectReport, OneRowReadSumsAsTheWholeCategory)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(12).Categories(2).Assignments(6).Variant(7).Build();
    const CGBSubject& subject = *doc->SubjectInFront();
    for (int k = 1; k <= 2; ++k) {
        const CGBCategory& category = *subject.Category(k);
        // Both settings are tried because the excuse rule affects which cells count, and a one-row
        // read has to apply it as the full read does.
        for (const bool excuse : {false, true}) {
            // Read once for each category and setting and used for all rows, while the one-row
            // read below is made anew for each student.
            const CategoryScores whole(category, &subject, excuse);
            for (int row = 0; row < 12; ++row) {
                const CategoryScores one = CategoryScores::OfRow(category, &subject, excuse, row);
                const StudentTotals a = category.GetStudentTotals(row, whole, true);
                const StudentTotals b = category.GetStudentTotals(row, one, true);
                // Compared exactly, without a tolerance, so both reads have to arrive at the very
                // same value.
                EXPECT_EQ(a.earned, b.earned) << k << row;
                EXPECT_EQ(a.scored, b.scored) << k << row;
                EXPECT_EQ(a.excusedCount, b.excusedCount) << k << row;
                // The possible points belong to the category, not to a student, so they must come
                // out right even when a single row was read.
                EXPECT_EQ(category.GetPointsPossible(whole).total, category.GetPointsPossible(one).total);
                // Picks a row other than the one read: row 1 when row 0 was read, otherwise row 0.
                // Its cells look missing whatever they hold, so a one-row read must not be used
                // for another student's totals.
                EXPECT_EQ(one.CellAt(row == 0 ? 1 : 0, 0).kind, CategoryScores::Kind::Missing) << "other rows are not read";
            }
        }
    }
}
