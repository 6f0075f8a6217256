/*
 * Divides the chosen days and the students of an attendance month among printed pages. The helpers
 * first fill in missing page sizes and clamp the day range and column width; WantsLandscape and
 * ForMonth both use them, so they judge the same measurements. ForMonth then settles rows per
 * page, days per page and column width, in that order, and lists the pages.
 */
#include "attendance/AttendancePrintPlan.h"

#include <algorithm>

namespace {

constexpr int kMinCellPixels = 16;
// Beside the days on a page: the printer's left margin, and the grid's right edge.
constexpr int kLeftMargin = 20;
constexpr int kEdge = 10;

int CeilDiv(int a, int b)
{
    // Rounds up for a positive b: 22 days at 10 to a page give (22 + 9) / 10 = 3 pages.
    return (a + b - 1) / b;
}

// Without a printer (or with a driver that reports nothing) the page is the default one.
GridPrintPage UsablePage(const GridPrintPage& page)
{
    const GridPrintPage fallback;
    GridPrintPage usable = page;
    if (usable.pageWidthInches <= 0)
        usable.pageWidthInches = fallback.pageWidthInches;
    if (usable.pageHeightInches <= 0)
        usable.pageHeightInches = fallback.pageHeightInches;
    if (usable.screenDpiX <= 0)
        usable.screenDpiX = fallback.screenDpiX;
    if (usable.screenDpiY <= 0)
        usable.screenDpiY = fallback.screenDpiY;
    // This comes last because it multiplies the width and resolution that may just have been
    // replaced by defaults.
    if (usable.widthPixels <= 0)
        usable.widthPixels = usable.pageWidthInches * usable.screenDpiX;
    return usable;
}

int FirstDay(const AttendancePrintRequest& request)
{
    return std::max(request.firstDay, 0);
}

int LastDay(const AttendancePrintRequest& request)
{
    const int last = request.columns - 1;
    return request.lastDay < 0 ? last : std::min(request.lastDay, last);
}

int PrintedDays(const AttendancePrintRequest& request)
{
    // A month without columns has last day -1, which gives 0 days here, as does a first day after
    // the last.
    return std::max(LastDay(request) - FirstDay(request) + 1, 0);
}

int PrintedColumnWidth(const AttendancePrintRequest& request)
{
    // With 80 pixels on the screen, texts that need 60 print at 60, and texts that need 10 print
    // at the minimum of 16.
    const int width = request.printColumnWidth > 0 ? std::min(request.printColumnWidth, request.columnWidth)
                                                   : request.columnWidth;
    return std::max(width, kMinCellPixels);
}

int PrintedWidth(const AttendancePrintRequest& request)
{
    return kLeftMargin + request.nameWidth + PrintedDays(request) * PrintedColumnWidth(request) + kEdge;
}

} // namespace

bool AttendancePrintPlan::WantsLandscape(const AttendancePrintRequest& request)
{
    return GridPrintLayout::IsWiderThanPage(UsablePage(request.page), PrintedWidth(request));
}

AttendancePrintPlan AttendancePrintPlan::ForMonth(const AttendancePrintRequest& request)
{
    const GridPrintPage page = UsablePage(request.page);
    const int width = PrintedColumnWidth(request);
    const int height = std::max(request.rowHeight, kMinCellPixels);
    const int students = std::max(request.students, 0);
    const int days = PrintedDays(request);

    AttendancePrintPlan plan;
    plan.printHeight = (students + 2) * height + 6;
    // Four rows' worth of height is held back: 11 inches at 96 dpi with 16-pixel rows give 66 - 4
    // = 62. The minimum of 1 keeps the later division by this number valid.
    plan.rowsPerPage = std::max(1, int(double(page.pageHeightInches) * page.screenDpiY / height - 4.0));
    const int beside = page.widthPixels - kLeftMargin - request.nameWidth - kEdge;
    // Long names can leave no room at all beside them; a page still takes one day then.
    const int fit = std::max(1, beside / width);
    plan.pagesAcross = std::max(1, CeilDiv(days, fit));
    // With 613 pixels beside the names, 60-pixel columns and 22 days, 10 fit, so 3 pages are
    // needed. Sharing gives 8, 8 and 6 days instead of 10, 10 and 2, and the columns can widen to
    // 613 / 8 = 76.
    plan.columnsPerPage = std::max(1, CeilDiv(days, plan.pagesAcross));
    // The days of a page spread over the printable width, never wider than on the screen.
    plan.columnWidth = std::clamp(beside / plan.columnsPerPage, width, std::max(width, request.columnWidth));
    plan.pagesDown = std::max(1, CeilDiv(students, plan.rowsPerPage));

    const int first = FirstDay(request);
    const int last = LastDay(request);
    for (int down = 0; down < plan.pagesDown; ++down) {
        for (int across = 0; across < plan.pagesAcross; ++across) {
            AttendancePrintPage info;
            info.page = int(plan.pages.size()) + 1;
            info.across = across;
            info.down = down;
            info.firstColumn = first + across * plan.columnsPerPage;
            // With no days to print there is still one page, and its last column lies before its
            // first.
            info.lastColumn = std::min(info.firstColumn + plan.columnsPerPage - 1, last);
            info.firstRow = std::min(down * plan.rowsPerPage, students);
            // The end row is not printed: 100 students at 62 rows a page give 0 to 62 and 62 to
            // 100.
            info.lastRow = std::min(info.firstRow + plan.rowsPerPage, students);
            plan.pages.push_back(info);
        }
    }
    return plan;
}
