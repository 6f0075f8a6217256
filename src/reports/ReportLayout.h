#pragma once

#include "reports/CGBTextCell.h"

#include <optional>
#include <vector>

// The printable page as the layouts see it: its height in screen pixels. Layouts place
// their page-break markers by it; it is always at least one line.
struct PageMetrics {
    static constexpr int kScreenDpi = 96;
    static constexpr int kDefaultInches = 10; // Letter or A4 less half-inch margins

    int pageHeight = kDefaultInches * kScreenDpi;

    // A printable height of whole inches at the screen's vertical dots per inch; a height
    // below one inch or a missing DPI falls back to the defaults.
    static PageMetrics FromInches(int wholeInches, int screenDpi = kScreenDpi);
};

// A laid-out report: the header items (printed on page 1 only), the body items with their
// page-break markers, and where the date stands. Drawing, printing and tests all work
// from this list alone.
struct ReportLayout {
    // Later printed pages move their items up so that the first one starts here.
    static constexpr int kContinuationTop = 50;

    std::vector<CGBTextCell> header;
    std::vector<CGBTextCell> body;
    int lineHeight = 0;
    int bodyTop = 0;
    int contentHeight = 0;
    QString date;        // today's date, drawn by the date pane
    int dateY = 3;       // where the date stands (x 41), on the screen and on every printed page
    bool dateOnEveryPage = true;
    // The top of the first item of a later printed page; none: items keep their places
    // (the layout restarted its cursor on each page).
    std::optional<int> continuationTop = kContinuationTop;

    static constexpr int kDateX = 41;

    // Page-break markers + 1.
    int PageCount() const;
    // The body items of a printed page (1-based), in place on that page: page 1 as laid
    // out; a later page moved up to start at the continuation top. Empty past the last page.
    std::vector<CGBTextCell> PageItems(int page) const;
};
