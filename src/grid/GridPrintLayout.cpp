/*
 * Works out how many rows and columns fit on a page and how many pages that takes. SetRows serves
 * both kinds of grid, while ForGrid and ForSummary differ in how they fit columns beside the
 * names. Sizes below 16 pixels are raised first, which also keeps the divisors above zero.
 */
#include "grid/GridPrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxColumnsPerPage = 20;
constexpr int kMinCellPixels = 16;

int CeilDiv(int a, int b)
{
    // 45 students at 20 rows a page give 64 / 20 = 3 pages.
    return b <= 0 ? 1 : (a + b - 1) / b;
}

// The rows of a page leave room for the header line, the corner and the column header.
void SetRows(GridPrintLayout& layout, const GridPrintPage& page, int rowHeight, int students)
{
    const int height = std::max(rowHeight, kMinCellPixels);
    layout.printHeight = (students + 4) * height + 6;
    // 10 inches at 96 dpi with 20-pixel rows hold 48 rows, less 4 for the headings: 44.
    layout.rowsPerPage = std::max(1, int(double(page.pageHeightInches) * page.screenDpiY / height - 4.0));
    // Enough pages down for every student, whatever the header rows take.
    layout.pagesDown = std::max(1, CeilDiv(students, layout.rowsPerPage));
}

} // namespace

bool GridPrintLayout::IsWiderThanPage(const GridPrintPage& page, int widthPixels)
{
    return double(widthPixels) / page.screenDpiX > page.pageWidthInches;
}

GridPrintLayout GridPrintLayout::ForGrid(const GridPrintPage& page, int columnWidth, int rowHeight, int nameWidth,
    int students, int columns, bool emptyGrid)
{
    GridPrintLayout layout;
    SetRows(layout, page, rowHeight, students);
    const int width = std::max(columnWidth, kMinCellPixels);
    const int across = int(double(page.pageWidthInches) * page.screenDpiX / width - 2.0);
    // The names take up whole columns: 100 pixels beside 48-pixel columns cost 3, so 8 inches at
    // 96 dpi leave 14 - 3 = 11.
    const int nameColumns = int(std::ceil(double(nameWidth) / width));
    layout.columnsPerPage = std::clamp(across - nameColumns, 1, kMaxColumnsPerPage);
    // Enough pages across for every printed column.
    layout.pagesAcross = emptyGrid ? 1 : std::max(1, CeilDiv(columns, layout.columnsPerPage));
    return layout;
}

GridPrintLayout GridPrintLayout::ForSummary(const GridPrintPage& page, int groupWidth, int groupColumns,
    int rowHeight, int nameWidth, int students, int columns)
{
    GridPrintLayout layout;
    SetRows(layout, page, rowHeight, students);
    const int width = std::max(groupWidth, kMinCellPixels);
    // Integer division counts whole inches of the names, so 100 pixels at 96 dpi take 1 inch.
    const int available = page.pageWidthInches - nameWidth / page.screenDpiX;
    const int fit = int(double(available) * groupColumns * page.screenDpiX / width - 2.0);
    // Rounds down to whole groups, 8 columns in groups of 3 becoming 6, but keeps one group even
    // when none fits.
    layout.columnsPerPage = std::max(groupColumns, fit - fit % groupColumns);
    layout.pagesAcross = std::max(1, CeilDiv(columns, layout.columnsPerPage));
    return layout;
}
