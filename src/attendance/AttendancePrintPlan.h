#pragma once

#include "grid/GridPrintLayout.h"

#include <vector>

// What the printed pages of an attendance month are cut from. Sizes are screen pixels;
// the page is the printable page after any change to landscape.
struct AttendancePrintRequest {
    GridPrintPage page;
    int nameWidth = 125;
    int columnWidth = 80;      // the day column on the screen
    int printColumnWidth = 0;  // what the printed days' texts need; 0: the screen's width
    int rowHeight = 16;
    int students = 0;
    int columns = 0;   // day columns of the month
    int firstDay = -1; // first day column printed; -1 from the month's first
    int lastDay = -1;  // last day column printed, included; -1 to the month's last
};

// One printed page: day columns firstColumn to lastColumn (both printed) of student rows
// firstRow up to lastRow (not printed).
struct AttendancePrintPage {
    int page = 1;
    int across = 0;
    int down = 0;
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
};

// The pages of an attendance month: pages run across the chosen day columns first, then
// down to the next band of students, and every chosen day and every student is on a page.
// A page holds as many days as their texts leave room for beside the names on the
// printable width, the days are shared evenly among the pages across, so that no page is
// left with a day or two, and a page's days are spread over its width (never wider than
// on the screen).
class AttendancePrintPlan
{
public:
    static AttendancePrintPlan ForMonth(const AttendancePrintRequest& request);
    // Whether the names and the chosen days are wider than the page, so that landscape
    // printing is offered.
    static bool WantsLandscape(const AttendancePrintRequest& request);

    std::vector<AttendancePrintPage> pages;
    int rowsPerPage = 1;
    int columnsPerPage = 1;
    int pagesAcross = 1;
    int pagesDown = 1;
    int printHeight = 0; // the whole printed grid, in screen pixels
    int columnWidth = 0; // the printed day column, in screen pixels
};
