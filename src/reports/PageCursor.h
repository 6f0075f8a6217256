#pragma once

#include "reports/ReportLayout.h"

// The layout cursor of a report whose later pages print moved up to the continuation top:
// it knows where the current page ends in laid-out pixels and appends the page-break
// markers. A later page's end is counted from where its first item will print.
class PageCursor
{
public:
    PageCursor(ReportLayout& layout, const PageMetrics& page, int y);

    int y = 0;

    // The laid-out y at which the current page ends.
    int PageEnd() const { return m_pageEnd; }
    // Ends the page at the cursor: the next item starts the next page.
    void Break();
    // Ends the page when something `height` high at the cursor would pass its end.
    void BreakUnlessFits(int height);
    // Places wrapped text as items at the cursor, a copy of `cell` per run of lines that
    // fits on a page, breaking pages between lines; the cursor moves below the last line.
    void PlaceLines(const CGBTextCell& cell, const QStringList& lines);

private:
    ReportLayout& m_layout;
    int m_pageHeight;
    int m_pageEnd;
};
