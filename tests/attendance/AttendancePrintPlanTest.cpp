#include "attendance/AttendancePrintPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every chosen day of every student is on exactly one page.
void ExpectEveryCellOnce(const AttendancePrintPlan& plan, int firstDay, int lastDay, int students)
{
    std::multiset<std::pair<int, int>> printed;
    for (const AttendancePrintPage& page : plan.pages) {
        for (int row = page.firstRow; row < page.lastRow; ++row) {
            for (int column = page.firstColumn; column <= page.lastColumn; ++column)
                printed.insert({row, column});
        }
    }
    ASSERT_EQ(printed.size(), std::size_t((lastDay - firstDay + 1) * students));
    for (int row = 0; row < students; ++row) {
        for (int column = firstDay; column <= lastDay; ++column)
            EXPECT_EQ(printed.count({row, column}), 1u) << row << "," << column;
    }
}

} // namespace

TEST(AttendancePrintPlan, WideMonthRunsAcrossFirstThenDownToTheNextStudents)
{
    AttendancePrintRequest request;
    request.students = 60;
    request.columns = 23;
    const AttendancePrintPlan plan = AttendancePrintPlan::ForMonth(request);
    // 8 inches at 96 pixels less the margin, the names and the edge: 7 days of 80 pixels fit,
    // so 4 pages across share the 23 days, 6 to a page; 10 inches of 16-pixel rows: 56 rows.
    EXPECT_EQ(plan.columnsPerPage, 6);
    EXPECT_EQ(plan.rowsPerPage, 56);
    EXPECT_EQ(plan.pagesAcross, 4);
    EXPECT_EQ(plan.pagesDown, 2);
    ASSERT_EQ(plan.pages.size(), 8u);
    const AttendancePrintPage& second = plan.pages[1];
    EXPECT_EQ(second.page, 2);
    EXPECT_EQ(second.across, 1);
    EXPECT_EQ(second.firstColumn, 6);
    EXPECT_EQ(second.lastColumn, 11);
    EXPECT_EQ(plan.pages[3].lastColumn, 22);
    const AttendancePrintPage& fifth = plan.pages[4];
    EXPECT_EQ(fifth.down, 1);
    EXPECT_EQ(fifth.across, 0);
    EXPECT_EQ(fifth.firstRow, 56);
    EXPECT_EQ(fifth.lastRow, 60);
    EXPECT_EQ(plan.printHeight, 62 * 16 + 6);
    ExpectEveryCellOnce(plan, 0, 22, 60);
    EXPECT_TRUE(AttendancePrintPlan::WantsLandscape(request));
}

TEST(AttendancePrintPlan, WeekPrintsOnlyItsDays)
{
    AttendancePrintRequest request;
    request.students = 1000;
    request.columns = 21;
    request.firstDay = 17;
    request.lastDay = 21; // runs past the month: the month's last day ends it
    const AttendancePrintPlan plan = AttendancePrintPlan::ForMonth(request);
    EXPECT_EQ(plan.pagesAcross, 1);
    EXPECT_EQ(plan.pages.front().firstColumn, 17);
    EXPECT_EQ(plan.pages.front().lastColumn, 20);
    ExpectEveryCellOnce(plan, 17, 20, 1000);
    EXPECT_FALSE(AttendancePrintPlan::WantsLandscape(request));
}

TEST(AttendancePrintPlan, DegenerateInputsStillGivePositivePages)
{
    struct Case {
        const char* what;
        GridPrintPage page;
        int columnWidth;
        int students;
        int columns;
    };
    const Case cases[] = {
        {"no printer", GridPrintPage{0, 0, 0, 0}, 80, 10, 20},
        {"a page narrower than one column", GridPrintPage{1, 1, 96, 96}, 400, 10, 20},
        {"a month without days", GridPrintPage{}, 80, 10, 0},
        {"a class without students", GridPrintPage{}, 80, 0, 20},
    };
    for (const Case& k : cases) {
        AttendancePrintRequest request;
        request.page = k.page;
        request.columnWidth = k.columnWidth;
        request.students = k.students;
        request.columns = k.columns;
        const AttendancePrintPlan plan = AttendancePrintPlan::ForMonth(request);
        EXPECT_GE(plan.columnsPerPage, 1) << k.what;
        EXPECT_GE(plan.rowsPerPage, 1) << k.what;
        EXPECT_FALSE(plan.pages.empty()) << k.what;
        if (k.columns > 0 && k.students > 0)
            ExpectEveryCellOnce(plan, 0, k.columns - 1, k.students);
    }
}

TEST(AttendancePrintPlan, DaysShareThePagesEvenlyAndSpreadOverThePrintableWidth)
{
    // December: 23 school days on landscape paper (10 inches across).
    // The days of a page then spread over the 805 pixels beside the names, up to the
    // screen's width.
    const struct {
        int printColumnWidth;
        int pagesAcross;
        int perPage;
        int printed;
    } cases[] = {
        {0, 3, 8, 80},   // the screen's 80 pixels: 10 fit, so 3 pages of 8, 8 and 7 days
        {56, 2, 12, 67}, // days that need 56 pixels: 14 fit, so 2 pages of 12 and 11
        {200, 3, 8, 80}, // never wider than on the screen
        {10, 1, 23, 35}, // at least 16 pixels: all 23 on one page
    };
    for (const auto& c : cases) {
        AttendancePrintRequest request;
        request.page = GridPrintPage{10, 7, 96, 96};
        request.students = 12;
        request.columns = 23;
        request.printColumnWidth = c.printColumnWidth;
        const AttendancePrintPlan plan = AttendancePrintPlan::ForMonth(request);
        EXPECT_EQ(plan.pagesAcross, c.pagesAcross) << c.printColumnWidth;
        EXPECT_EQ(plan.columnsPerPage, c.perPage) << c.printColumnWidth;
        EXPECT_EQ(plan.columnWidth, c.printed) << c.printColumnWidth;
        EXPECT_EQ(plan.pages.back().lastColumn, 22) << c.printColumnWidth;
        EXPECT_GE(plan.pages.back().lastColumn - plan.pages.back().firstColumn + 1, c.perPage - 1);
        ExpectEveryCellOnce(plan, 0, 22, 12);
    }
    // The printable width as it is, not cut to whole inches: 10.37 inches.
    AttendancePrintRequest request;
    request.page = GridPrintPage{10, 7, 96, 96, 995};
    request.students = 12;
    request.columns = 23;
    request.printColumnWidth = 56;
    EXPECT_EQ(AttendancePrintPlan::ForMonth(request).columnWidth, 70);
}
