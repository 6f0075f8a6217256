/*
 * Converts a printable height to pixels and cuts a report's body into printed pages at its
 * page-break markers, which are counted but never handed out as items.
 */
#include "reports/ReportLayout.h"

#include <algorithm>

PageMetrics PageMetrics::FromInches(int wholeInches, int screenDpi)
{
    const int dpi = screenDpi > 0 ? screenDpi : kScreenDpi;
    // Ten inches at 96 dots give 960 pixels; zero or negative inches count as one and give 96.
    return {std::max(wholeInches, 1) * dpi};
}

int ReportLayout::PageCount() const
{
    return 1 + int(std::count_if(body.begin(), body.end(), [](const CGBTextCell& cell) { return cell.IsPageBreak(); }));
}

std::vector<CGBTextCell> ReportLayout::PageItems(int page) const
{
    std::vector<CGBTextCell> items;
    int current = 1;
    for (const CGBTextCell& cell : body) {
        if (cell.IsPageBreak()) {
            if (++current > page)
                break;
            continue;
        }
        if (current == page)
            items.push_back(cell);
    }
    if (page > 1 && !items.empty() && continuationTop) {
        // The first item in body order sets the shift for the whole page: at 1010 with a top of
        // 50, every item moves up 960 and the spacing stays.
        const int offset = items.front().box.top - *continuationTop;
        for (CGBTextCell& cell : items)
            cell.Shift(-offset);
    }
    return items;
}
