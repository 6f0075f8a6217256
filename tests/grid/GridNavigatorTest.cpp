/*
 * Tests where the Tab, Enter and arrow moves lead from a cell in each kind of pane. A navigator
 * knows its own pane and size as well as the kind and column count of the body beside it, and Step
 * answers with a target pane and a cell in it. Cells are numbered from 1, row by row.
 */
#include "grid/GridNavigator.h"

#include "grid/PaneKind.h"

#include <gtest/gtest.h>

namespace {

using Target = GridNavigator::Target;
using Move = GridNavigator::Move;

// A category of 3 students and 4 assignments, its header and its names.
const GridNavigator kGrid({PANE_KIND_GRADE, 3, 4}, PANE_KIND_GRADE, 4);
// The header has two rows: cells 1 to 4 are the assignment IDs and 5 to 8 the maximum points.
// Going up from body cell 3 therefore lands on header cell 4 + 3 = 7.
const GridNavigator kHeader({PANE_KIND_ASSIGN, 2, 4}, PANE_KIND_GRADE, 4);
const GridNavigator kNames({PANE_KIND_NAME, 3, 1}, PANE_KIND_GRADE, 4);
// The same names as above, but beside a summary, where a move to the right finds no cell to enter.
const GridNavigator kNamesBesideSummary({PANE_KIND_NAME, 3, 1}, PANE_KIND_SUMMARY_T, 12);
const GridNavigator kAttendance({PANE_KIND_ATTEND, 3, 4}, PANE_KIND_ATTEND, 4);

} // namespace

TEST(GridNavigator, MovesAndAnswersTheEdges)
{
    // Some answers worked out for four columns: Enter from 2 goes to 2 + 4 = 6. Enter from 10, the
    // bottom of the second column, goes to 3, the top of the third. Right from name 2 goes to (2 -
    // 1) x 4 + 1 = 5, the first cell of that student's row. From cell 12 both Tab and Enter start
    // over at 1.
    const struct {
        const char* what;
        const GridNavigator& pane;
        int current;
        int columns;
        int rows;
        Move expected;
    } cases[] = {
        {"tab along a row", kGrid, 2, 1, 0, {Target::Self, 3}},
        {"tab wraps to the next row", kGrid, 4, 1, 0, {Target::Self, 5, 1, true}},
        {"tab from the last cell", kGrid, 12, 1, 0, {Target::Self, 1, 2, true}},
        {"left from the first column", kGrid, 5, -1, 0, {Target::Names, 2}},
        {"left from cell 1", kGrid, 1, -1, 0, {Target::Names, 1}},
        {"enter down a column", kGrid, 2, 0, 1, {Target::Self, 6}},
        {"enter at the bottom", kGrid, 10, 0, 1, {Target::Self, 3, 1, false, true}},
        {"enter at the last cell", kGrid, 12, 0, 1, {Target::Self, 1, 1, false, true}},
        {"up from the first row", kGrid, 3, 0, -1, {Target::Header, 7}},
        {"right from a name", kNames, 2, 1, 0, {Target::Body, 5}},
        {"right from a name beside the summary", kNamesBesideSummary, 2, 1, 0, {Target::None, 0, 1}},
        {"left from a name", kNames, 2, -1, 0, {}},
        {"down the names", kNames, 2, 0, 1, {Target::Self, 3}},
        {"down from the last name", kNames, 3, 0, 1, {Target::None, 0, 1}},
        {"up from the first name", kNames, 1, 0, -1, {Target::None, 0, 1}},
        {"header stays in its row", kHeader, 4, 1, 0, {}},
        {"header left at its start", kHeader, 5, -1, 0, {}},
        {"header along its row", kHeader, 5, 1, 0, {Target::Self, 6}},
        {"down from the maximum points", kHeader, 7, 0, 1, {Target::Body, 3}},
        {"down from an assignment ID", kHeader, 3, 0, 1, {Target::Self, 7}},
        {"up from an assignment ID", kHeader, 3, 0, -1, {Target::None, 0, 1}},
        {"up in the attendance grid", kAttendance, 2, 0, -1, {Target::None, 0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pane.Step(c.current, c.columns, c.rows), c.expected) << c.what;
}
