#pragma once

// How a grid is cut into printed pages. The panes draw in screen pixels and the page
// maps a screen inch to a paper inch, so the page size is taken in whole inches and
// the cell sizes in screen pixels.
struct GridPrintPage {
    int pageWidthInches = 8;
    int pageHeightInches = 10;
    int screenDpiX = 96;
    int screenDpiY = 96;
    // The printable width in screen pixels, not cut to whole inches, for a grid that
    // spreads its columns over the page (an attendance month); 0: the whole inches.
    int widthPixels = 0;
};

struct GridPrintLayout {
    int rowsPerPage = 1;
    int columnsPerPage = 1;
    int pagesAcross = 1;
    int pagesDown = 1;
    int printHeight = 0;  // height in screen pixels of the whole printed grid
    int columnWidth = 0;  // the printed column when narrower than the screen's; 0: the screen's
    bool titleOnEveryPage = false; // each page, not only the first, names the class

    int PageCount() const { return pagesAcross * pagesDown; }
    // First student row and first column of a 1-based page: pages run across the
    // columns first, and every page of a band of rows repeats the same names.
    int FirstRow(int page) const { return ((page - 1) / pagesAcross) * rowsPerPage; }
    int FirstColumn(int page) const { return ((page - 1) % pagesAcross) * columnsPerPage; }
    bool IsLastAcross(int page) const { return (page - 1) % pagesAcross == pagesAcross - 1; }

    // A score grid of `columns` printed columns; an empty grid (a blank form of 15
    // columns) prints one column of pages.
    static GridPrintLayout ForGrid(const GridPrintPage& page, int columnWidth, int rowHeight, int nameWidth,
        int students, int columns, bool emptyGrid);
    // A summary grid whose columns come in groups of `groupColumns` (3 for total
    // points, 2 otherwise) of `groupWidth` pixels; the page holds whole groups.
    static GridPrintLayout ForSummary(const GridPrintPage& page, int groupWidth, int groupColumns, int rowHeight,
        int nameWidth, int students, int columns);

    // Whether a printed width in screen pixels is wider than the page.
    static bool IsWiderThanPage(const GridPrintPage& page, int widthPixels);
};
