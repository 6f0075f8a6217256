/*
 * Lays out student information sheets with a fixed-width font, so that every expected position can
 * be computed by hand. A request built from the class goes through StudentInfoSheet::Layout, and
 * the resulting cells are then searched by text or walked page by page. The cases cover the
 * two-column grid, blocks that grow with addresses and comments, page breaks, a single selected
 * student, and a job that is stopped halfway. A counting progress object stands in for the real
 * one in the last of these.
 */
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/JobProgress.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportHeader.h"
#include "reports/StudentInfoSheet.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kSheetFont(7, 15);
constexpr int L = 15;

// Returns the first cell at or after `from` whose whole text matches, or null. The pointer leads
// into `items`, so the layout must be kept in a variable while the result is used.
const CGBTextCell* FindOnSheet(const std::vector<CGBTextCell>& items, const QString& text, int from = 0)
{
    for (std::size_t i = std::size_t(from); i < items.size(); ++i) {
        if (items[i].text == text)
            return &items[i];
    }
    return nullptr;
}

ReportLayout SheetOf(const CGDoc& doc, bool selectedOnly = false, int student = 0, PageMetrics page = {})
{
    ReportRequest request = RequestOf(doc);
    // `student` is a zero-based index and is ignored unless selectedOnly is set.
    request.student = selectedOnly ? student : ReportRequest::kAllStudents;
    return StudentInfoSheet::Layout(request, kSheetFont, page);
}

// Counts the steps of a job and stops it before step `stopAt` (1-based; 0 never).
class CountingProgress : public JobProgress
{
public:
    explicit CountingProgress(int stopAt = 0)
        : m_stopAt(stopAt)
    {
    }
    void Begin(int steps) override { announced = steps; }
    bool Step() override
    {
        // The short circuit freezes `taken` once the job is stopped, so it holds the number of the
        // stopping step. With m_stopAt 0 the comparison never succeeds, because `taken` is already
        // 1 at the first test.
        m_stopped = m_stopped || ++taken == m_stopAt;
        return !m_stopped;
    }
    bool Stopped() const override { return m_stopped; }

    // Starts at -1 so that a missing Begin call differs from a job announced with 0 steps.
    int announced = -1;
    int taken = 0;

private:
    int m_stopAt;
    bool m_stopped = false;
};

} // namespace

TEST(StudentInfoSheet, StudentsStandTwoToARow)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(3).Build();
    const ReportLayout sheet = SheetOf(*doc);
    EXPECT_EQ(sheet.PageCount(), 1);
    const CGBTextCell* first = FindOnSheet(sheet.body, QStringLiteral("Student001, Pupil"));
    const CGBTextCell* second = FindOnSheet(sheet.body, QStringLiteral("Student002, Pupil"));
    const CGBTextCell* third = FindOnSheet(sheet.body, QStringLiteral("Student003, Pupil"));
    ASSERT_TRUE(first && second && third);
    // The longest labels checked here, such as "E-Mail Address:  ", have 17 characters, which
    // makes 119 pixels. Values start after that width, and the 3 taken off below is the left
    // margin that CGBTextCell::Set adds to a box.
    const int labelWidth = 17 * 7;
    EXPECT_EQ(first->box.left, StudentInfoSheet::kLeftColumn + labelWidth - 3);
    EXPECT_EQ(second->box.left, StudentInfoSheet::kRightColumn + labelWidth - 3);
    EXPECT_EQ(first->box.top, 7 * L);
    EXPECT_EQ(second->box.top, first->box.top);
    EXPECT_EQ(third->box.left, first->box.left);
    EXPECT_EQ(third->box.top, 7 * L + (6 + 1 + 1 + 2) * L); // 6 + right A + max(A + C) + 2 lines
    EXPECT_FALSE(sheet.continuationTop.has_value());
    EXPECT_FALSE(sheet.dateOnEveryPage);
}

TEST(StudentInfoSheet, AddressLinesAndWrappedCommentsTakeTheirLines)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(3).Build();
    doc->m_students[0]->m_address = QStringLiteral("1 Main St\r\nApt 2\r\nSpringfield");
    // 100 characters at 7 pixels are 700 pixels, enough to force the comment onto several lines.
    doc->m_students[0]->m_privateComments = QStringLiteral("word ").repeated(20);
    const ReportLayout sheet = SheetOf(*doc);
    const CGBTextCell* address = FindOnSheet(sheet.body, doc->m_students[0]->m_address);
    const CGBTextCell* mail = FindOnSheet(sheet.body, QStringLiteral("E-Mail Address:  "));
    const CGBTextCell* comment = FindOnSheet(sheet.body, doc->m_students[0]->m_privateComments);
    ASSERT_TRUE(address && mail && comment);
    EXPECT_EQ(address->lines.size(), 3);
    EXPECT_EQ(mail->box.top, address->box.top + 3 * L);
    EXPECT_GT(comment->lines.size(), 1);
    for (const QString& line : comment->lines)
        EXPECT_LE(kSheetFont.Width(line.trimmed()), StudentInfoSheet::kCommentWidth + 7);
    // The next pair starts below the taller block: (6 + right A + max(A + C) + 2) lines.
    const int extra = 3 + int(comment->lines.size()) - 1;
    EXPECT_EQ(FindOnSheet(sheet.body, QStringLiteral("Student003, Pupil"))->box.top,
        7 * L + (6 + 1 + extra + 2) * L);
}

TEST(StudentInfoSheet, PagesBreakAfterThePairThatPassesTheirEndAndRestartAtTheTop)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(60).Build();
    const ReportLayout sheet = SheetOf(*doc);
    ASSERT_GT(sheet.PageCount(), 2);
    int names = 0;
    for (int p = 1; p <= sheet.PageCount(); ++p) {
        const auto items = sheet.PageItems(p);
        ASSERT_FALSE(items.empty());
        if (p > 1) {
            // The sheet sets no continuation top, so later pages are not shifted: the layout
            // itself must restart at one line from the top.
            EXPECT_EQ(items.front().box.top, L);
        }
        for (const CGBTextCell& cell : items) {
            EXPECT_LE(cell.box.bottom, PageMetrics{}.pageHeight);
            names += cell.text.startsWith(QStringLiteral("Student0")) ? 1 : 0;
        }
    }
    // A name lost or repeated at a page break would change this total.
    EXPECT_EQ(names, 60);
}

TEST(StudentInfoSheet, APairTooTallForTheRestOfThePageStartsTheNext)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(8).Build();
    for (auto& student : doc->m_students)
        student->m_address = QStringLiteral("line\r\n").repeated(12);
    // The same metrics must go into the layout and into the check below, since this page need not
    // have the default height.
    const PageMetrics page = PageMetrics::FromInches(10);
    const ReportLayout sheet = SheetOf(*doc, false, 0, page);
    ASSERT_GT(sheet.PageCount(), 1);
    for (int p = 1; p <= sheet.PageCount(); ++p) {
        for (const CGBTextCell& cell : sheet.PageItems(p))
            EXPECT_LE(cell.box.bottom, page.pageHeight) << p;
    }
}

TEST(StudentInfoSheet, TheSelectedStudentAloneOrNothing)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(3).Build();
    // Index 1 is the second student, who moves to the left column when printed alone.
    const ReportLayout one = SheetOf(*doc, true, 1);
    EXPECT_EQ(one.PageCount(), 1);
    EXPECT_EQ(one.body.size(), 16u); // eight rows of label and value
    EXPECT_EQ(FindOnSheet(one.body, QStringLiteral("Student002, Pupil"))->box.left,
        StudentInfoSheet::kLeftColumn + 17 * 7 - 3);
    // An empty field still has its label.
    EXPECT_NE(FindOnSheet(one.body, QStringLiteral("Parents' Names:  ")), nullptr);

    // Index 7 is past the three students: the body stays empty but the header is still built,
    // unlike a stopped job, which loses both.
    EXPECT_TRUE(SheetOf(*doc, true, 7).body.empty());
    EXPECT_FALSE(SheetOf(*doc, true, 7).header.empty());
}

TEST(StudentInfoSheet, AllStudentsStepOncePerPairAndAStoppedJobGivesNoSheet)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(7).Build();
    ReportRequest request = RequestOf(*doc);

    CountingProgress whole;
    request.progress = &whole;
    const ReportLayout sheet = StudentInfoSheet::Layout(request, kSheetFont, {});
    // Seven students make four pairs, the last one with a single student.
    EXPECT_EQ(whole.announced, 4);
    EXPECT_EQ(whole.taken, 4);
    EXPECT_FALSE(whole.Stopped());
    EXPECT_NE(FindOnSheet(sheet.body, QStringLiteral("Student007, Pupil")), nullptr);

    // The third Step returns false, and the two pairs already passed are dropped with the rest.
    CountingProgress stopped(3);
    request.progress = &stopped;
    const ReportLayout none = StudentInfoSheet::Layout(request, kSheetFont, {});
    EXPECT_TRUE(stopped.Stopped());
    EXPECT_EQ(stopped.taken, 3);
    EXPECT_TRUE(none.body.empty());
    EXPECT_TRUE(none.header.empty());
}
