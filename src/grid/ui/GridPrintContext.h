#pragma once

#include "grid/GridPrintLayout.h"

class PageText;

// What every pane needs to print its part of one page of the grid. The painter draws in
// screen pixels; each pane's part starts at its own origin, set by the printer.
struct GridPrintContext {
    int page = 1; // 1-based
    GridPrintLayout layout;
    int printColumns = 0; // assignment columns the printed grid shows
    int firstColumn = 0; // the first of them (a week of attendance starts on its day)
    bool printIdNumbers = false; // the name column prints ID numbers
    bool emptyGrid = false; // a blank form of 15 columns of 50 pixels
    int bodyColumnWidth = 0;
    // Where a pane may gather its texts, to draw them once its part of the page is done.
    PageText* texts = nullptr;

    static constexpr int kEmptyGridColumns = 15;
    static constexpr int kEmptyGridColumnWidth = 50;

    int ColumnWidth(int paneColumnWidth) const
    {
        if (emptyGrid)
            return kEmptyGridColumnWidth;
        return layout.columnWidth > 0 ? layout.columnWidth : paneColumnWidth;
    }
    int ColumnsPerPage() const { return emptyGrid ? kEmptyGridColumns : layout.columnsPerPage; }
};
