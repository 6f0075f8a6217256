/*
 * Builds small class documents in memory and checks the assignment report made from them, both as
 * positioned cells on pages and as HTML. The helpers turn a document and a mask of chosen items
 * into a request for category 1, then hand back the layout or the written page for the tests to
 * search. Each test creates its TestEnvironment before its document, so the environment is
 * destroyed after it. Expected positions are worked out from the fixed font's sizes, not from a
 * real font.
 */
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/AssignmentInfoReport.h"
#include "reports/CGBHTMLFile.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kInfoFont(7, 15);
// Expected heights below are multiples of kL, so it has to change together with the 15 given to
// kInfoFont.
constexpr int kL = 15;

// A class of one category of `columns` assignments, each described "Task n".
std::unique_ptr<CGDoc> InfoClass(int columns)
{
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(columns).NoScores().Build();
    CGBCategory& category = *doc->SubjectInFront()->Category(1);
    // Columns count from 0 but descriptions from 1: column 2 is "Task 3".
    for (int c = 0; c < columns; ++c)
        category.AssignRecord(c)->m_description = QStringLiteral("Task %1").arg(c + 1);
    return doc;
}

CGBCategory& FirstCategory(CGDoc& doc)
{
    return *doc.SubjectInFront()->Category(1);
}

ReportRequest InfoRequest(const CGDoc& doc, unsigned items = AssignmentInfoReport::kAllItems)
{
    ReportRequest choices;
    choices.category = 1;
    choices.items = items;
    return RequestOf(doc, choices);
}

// A request that gives an invalid report fails the calling test without stopping it, since
// EXPECT_TRUE does not return early.
ReportLayout InfoLayout(const CGDoc& doc, unsigned items = AssignmentInfoReport::kAllItems)
{
    const AssignmentInfoReport report(InfoRequest(doc, items));
    EXPECT_TRUE(report.IsValid());
    return report.Layout(kInfoFont);
}

// Gives the first cell whose whole text matches, or null. The pointer leads into the caller's
// vector, so the layout has to outlive it.
const CGBTextCell* FindItem(const std::vector<CGBTextCell>& items, const QString& text)
{
    for (const CGBTextCell& cell : items) {
        if (cell.text == text)
            return &cell;
    }
    return nullptr;
}

QString InfoHtml(const CGDoc& doc, unsigned items = AssignmentInfoReport::kAllItems)
{
    CGBHTMLFile html;
    AssignmentInfoReport(InfoRequest(doc, items)).WriteHtml(html);
    return html.Written();
}

} // namespace

// Every assignment column is listed, an empty ID among the first ones included; a column
// with no description, ID or maximum leaves its block empty and its partner its side.
TEST(AssignmentInfoReport, ListsEveryAssignmentInPairs)
{
    TestEnvironment env;
    auto doc = InfoClass(5);
    CGBCategory& category = FirstCategory(*doc);
    category.HeaderCell(0, 0)->SetText(QString()); // no ID
    // Column 2 loses all three texts and becomes the empty block, while column 0 lost only its ID
    // and is still found by "Task 1".
    category.AssignRecord(2)->m_description.clear();
    category.HeaderCell(0, 2)->SetText(QString());
    category.HeaderCell(1, 2)->SetText(QString());
    const ReportLayout layout = InfoLayout(*doc, AssignmentInfoReport::kName | AssignmentInfoReport::kId);

    const CGBTextCell* title = FindItem(layout.body, category.GetName());
    ASSERT_NE(title, nullptr);
    const CGBTextCell* first = FindItem(layout.body, QStringLiteral("Task 1"));
    const CGBTextCell* second = FindItem(layout.body, QStringLiteral("Task 2"));
    const CGBTextCell* fourth = FindItem(layout.body, QStringLiteral("Task 4"));
    const CGBTextCell* fifth = FindItem(layout.body, QStringLiteral("Task 5"));
    ASSERT_TRUE(first && second && fourth && fifth);
    EXPECT_EQ(FindItem(layout.body, QStringLiteral("Task 3")), nullptr);
    // The last column's ID shows that the listing does not stop at the empty ID of column 0.
    EXPECT_NE(FindItem(layout.body, QStringLiteral("A5")), nullptr);
    // Pairs side by side from the left and right columns, each pair below the one before.
    EXPECT_EQ(first->box.top, second->box.top);
    // The values stand a label's width (17 digits) right of the left and right columns.
    EXPECT_EQ(first->box.left + 3, 43 + 17 * 7);
    // 400 + 119 is 519, so the box itself starts at 516, three pixels to the left.
    EXPECT_EQ(second->box.left + 3, 400 + 17 * 7);
    EXPECT_EQ(fourth->box.left, second->box.left); // the empty third block keeps its side
    // Two chosen items of one line each make a pair 30 pixels high.
    EXPECT_EQ(fourth->box.top, first->box.top + 2 * kL);
    EXPECT_EQ(fifth->box.top, fourth->box.top + 2 * kL);
    EXPECT_EQ(title->box.top, 3 + 6 * kL);
    // Integer division makes the last term 22, so the title is at 93 and the first pair at 115.
    EXPECT_EQ(first->box.top, 3 + 6 * kL + kL * 3 / 2);
    EXPECT_EQ(layout.PageCount(), 1);
}

TEST(AssignmentInfoReport, ItemsFollowTheChoices)
{
    TestEnvironment env;
    // Scores 10 and 5 lie 2.5 either side of their average 7.5, so the deviation over both
    // students is 2.5; dividing by one less than the count would give about 3.5.
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(2).NoScores().Score(1, 0, 0, QStringLiteral("10"))
                   .Score(1, 1, 0, QStringLiteral("5")).Maximum(1, 0, QStringLiteral("10")).Build();
    FirstCategory(*doc).AssignRecord(0)->m_date = QStringLiteral("May 3");
    FirstCategory(*doc).AssignRecord(0)->m_weightText = QStringLiteral("2");

    const ReportLayout all = InfoLayout(*doc);
    QStringList texts;
    for (const CGBTextCell& cell : all.body)
        texts << cell.text;
    // Skips the title, then takes ten label and value cells in turn. The missing description and
    // comment still hold a cell each, with empty text.
    const QStringList firstBlock = texts.mid(1, 20);
    EXPECT_EQ(firstBlock,
        (QStringList{QStringLiteral("Assignment:  "), QString(), QStringLiteral("Assignment ID:  "), QStringLiteral("A1"),
            QStringLiteral("Point Value:  "), QStringLiteral("10"), QStringLiteral("Weight:  "), QStringLiteral("2"),
            QStringLiteral("Date:  "), QStringLiteral("May 3"), QStringLiteral("Average:"), QStringLiteral("7.5"),
            QStringLiteral("Standard Deviation:"), QStringLiteral("2.5"), QStringLiteral("Maximum:"), QStringLiteral("10.0"),
            QStringLiteral("Minimum:"), QStringLiteral("5.0"), QStringLiteral("Comments:"), QString()}));

    // With no item chosen only the title is left.
    const ReportLayout none = InfoLayout(*doc, 0);
    ASSERT_EQ(none.body.size(), 1u);
    EXPECT_EQ(none.body[0].text, FirstCategory(*doc).GetName());
}

TEST(AssignmentInfoReport, CommentsMoveTheNextPairDownByTheirLines)
{
    TestEnvironment env;
    auto doc = InfoClass(4);
    CGBCategory& category = FirstCategory(*doc);
    category.AssignRecord(0)->m_reportText = QStringLiteral("Short note");
    // 200 pixels hold 29 characters of 7 pixels: three lines.
    category.AssignRecord(1)->m_reportText = QStringLiteral("Read chapters one to three,\r\nthen answer every question at the end of each chapter");
    const ReportLayout layout = InfoLayout(*doc, AssignmentInfoReport::kName | AssignmentInfoReport::kOtherInfo);
    const CGBTextCell* third = FindItem(layout.body, QStringLiteral("Task 3"));
    const CGBTextCell* first = FindItem(layout.body, QStringLiteral("Task 1"));
    const CGBTextCell* longNote = nullptr;
    // Searched by its start because the cell's text differs from the note as entered, so FindItem,
    // which wants an exact match, would not find it.
    for (const CGBTextCell& cell : layout.body) {
        if (cell.text.startsWith(QStringLiteral("Read")))
            longNote = &cell;
    }
    ASSERT_TRUE(first && third && longNote);
    EXPECT_FALSE(longNote->text.contains(QLatin1Char('\n')));
    // The position below rests on this 3: 15 for the name and 60 for four lines put the third
    // block 75 pixels under the first.
    ASSERT_EQ(longNote->lines.size(), 3);
    // The right-hand note is the longer: the next pair starts below it.
    EXPECT_EQ(third->box.top, first->box.top + kL + (3 + 1) * kL);
}

TEST(AssignmentInfoReport, ManyAssignmentsPrintOnSeveralPages)
{
    TestEnvironment env;
    auto doc = InfoClass(40);
    const ReportLayout layout = InfoLayout(*doc);
    int breaks = 0;
    for (const CGBTextCell& cell : layout.body)
        breaks += cell.IsPageBreak() ? 1 : 0;
    // At least three pages, so the loop below looks at more than one continued page.
    ASSERT_GT(breaks, 1);
    EXPECT_EQ(layout.PageCount(), breaks + 1);
    // A break as the last cell would count as one more page with nothing on it.
    EXPECT_FALSE(layout.body.back().IsPageBreak());
    EXPECT_FALSE(layout.continuationTop.has_value());
    // Page 1 is left out because its pairs start lower, under the title.
    for (int page = 2; page <= layout.PageCount(); ++page) {
        const std::vector<CGBTextCell> items = layout.PageItems(page);
        ASSERT_FALSE(items.empty());
        EXPECT_LE(items.front().box.top, 2 * kL) << page; // a pair near the top
    }
    // Ending exactly after a page's last pair leaves no empty page.
    for (int columns = 2; columns <= 40; columns += 2) {
        auto cut = InfoClass(columns);
        const ReportLayout cutLayout = InfoLayout(*cut);
        EXPECT_FALSE(cutLayout.body.back().IsPageBreak()) << columns;
    }
}

TEST(AssignmentInfoReport, WebPageWritesPairsWithSeparatorsAndShortNoteLines)
{
    TestEnvironment env;
    auto doc = InfoClass(3);
    doc->m_info.period = QStringLiteral("3rd");
    FirstCategory(*doc).AssignRecord(0)->m_reportText = QStringLiteral("Bring a calculator and graph paper to class");
    FirstCategory(*doc).AssignRecord(1)->m_reportText = QStringLiteral("Exactly twenty-five chars");
    const QString page = InfoHtml(*doc, AssignmentInfoReport::kName | AssignmentInfoReport::kOtherInfo);
    EXPECT_TRUE(page.contains(QStringLiteral("    3rd")));
    EXPECT_TRUE(page.contains(QStringLiteral("Task 1")));
    EXPECT_TRUE(page.contains(QStringLiteral("Task 3")));
    // A note cut at its last blank within 25 characters; one of 25 characters whole.
    EXPECT_TRUE(page.contains(QStringLiteral(">Bring a calculator and <")));
    // "graph" would bring the first line to 28 characters, so it ends after "and". The blank there
    // stays on the first line and the second starts without one.
    EXPECT_TRUE(page.contains(QStringLiteral(">graph paper to class<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Exactly twenty-five chars<")));
    // One separator between the pair and the third assignment, none after it.
    EXPECT_EQ(page.count(QStringLiteral("______")), 2);
    // indexOf gives the first match, which has to lie between the two tasks. The count above
    // includes overlapping matches, so a longer run of underscores would change its 2.
    const qsizetype separator = page.indexOf(QStringLiteral("______"));
    EXPECT_LT(separator, page.indexOf(QStringLiteral("Task 3")));
    EXPECT_GT(separator, page.indexOf(QStringLiteral("Task 2")));
}

TEST(AssignmentInfoReport, FileNameAndChosenItems)
{
    TestEnvironment env;
    auto doc = InfoClass(1);
    doc->m_info.className = QStringLiteral("Math, 7/8");
    doc->SubjectInFront()->m_name = QStringLiteral("Algebra");
    FirstCategory(*doc).m_name = QStringLiteral("Home work?");
    // "Math, 7/8" becomes "Math__78": the comma and the blank each leave an underscore, while the
    // slash drops out, as does the question mark of the category.
    EXPECT_EQ(AssignmentInfoReport(InfoRequest(*doc)).FileName(), QStringLiteral("Assign_Report__Math__78_Algebra_Home_work"));

    // Read before anything is written: a profile without stored choices means all items.
    EXPECT_EQ(AssignmentInfoReport::ReadItems(env.profile()), AssignmentInfoReport::kAllItems);
    const unsigned chosen = AssignmentInfoReport::kDate | AssignmentInfoReport::kOtherInfo;
    AssignmentInfoReport::WriteItems(env.profile(), chosen);
    EXPECT_EQ(AssignmentInfoReport::ReadItems(env.profile()), chosen);
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("AssignReportInfo"), QStringLiteral("Comments"), -1), 1);
    // The fallback -1 tells a stored 0 from a missing key, so an item left out has to be written
    // as 0.
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("AssignReportInfo"), QStringLiteral("Stats"), -1), 0);
}
