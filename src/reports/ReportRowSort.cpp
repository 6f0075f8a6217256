/*
 * Groups body items into student rows by their top coordinate, sorts the rows and hands them the
 * places of the old ones. Page-break markers are set aside first and put back last, so the steps
 * between can treat list positions as places. Rows are lists of item positions, which lets the
 * sort move indexes instead of cells. HasKey() splits off the rows that have nothing to sort by,
 * and Before() orders the rest.
 */
#include "reports/ReportRowSort.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool HasKey(const CGBTextCell& name, RowOrder order)
{
    switch (order) {
    case RowOrder::ByName:
        return !name.text.isEmpty();
    case RowOrder::ByNumber:
        return name.studentId != 0;
    case RowOrder::ByScore:
        return name.sortValue != 0;
    }
    return false;
}

// Equal keys give false both ways, so the stable sort leaves tied rows in their previous order.
bool Before(const CGBTextCell& a, const CGBTextCell& b, RowOrder order)
{
    switch (order) {
    case RowOrder::ByName:
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    case RowOrder::ByNumber:
        return a.studentId > b.studentId;
    case RowOrder::ByScore:
        return a.sortValue > b.sortValue;
    }
    return false;
}

} // namespace

void SortReportRows(std::vector<CGBTextCell>& body, RowOrder order)
{
    // A marker between the first and second item is stored as 1; two markers in a row store the
    // same number twice.
    std::vector<std::size_t> breaks; // positions counted without the markers
    std::vector<CGBTextCell> items;
    items.reserve(body.size());
    for (CGBTextCell& cell : body) {
        if (cell.IsPageBreak())
            breaks.push_back(items.size());
        else
            items.push_back(std::move(cell));
    }

    // Without a RowName item everything counts as a heading, and the list is rebuilt unchanged.
    const auto firstRow = std::find_if(items.begin(), items.end(), [](const CGBTextCell& c) { return c.kind == CellKind::RowName; });
    const std::size_t headings = std::size_t(firstRow - items.begin());
    std::vector<std::vector<std::size_t>> rows; // item positions of each row, its name first
    std::vector<bool> inRow(items.size(), false);
    std::unordered_map<int, std::size_t> rowAtTop;
    for (std::size_t i = headings; i < items.size(); ++i) {
        // emplace() fails for a top that is already taken, so a second name on that line joins the
        // row as an ordinary item.
        if (items[i].kind == CellKind::RowName && rowAtTop.emplace(items[i].box.top, rows.size()).second) {
            rows.push_back({i});
            inRow[i] = true;
        }
    }
    // A second pass, because an item may stand in the list before the name of its row.
    for (std::size_t j = headings; j < items.size(); ++j) {
        const auto row = rowAtTop.find(items[j].box.top);
        if (!inRow[j] && row != rowAtTop.end()) {
            rows[row->second].push_back(j);
            inRow[j] = true;
        }
    }

    const auto keyed = std::stable_partition(rows.begin(), rows.end(), [&](const auto& row) { return HasKey(items[row.front()], order); });
    std::stable_sort(rows.begin(), keyed, [&](const auto& a, const auto& b) { return Before(items[a.front()], items[b.front()], order); });

    std::vector<CGBTextCell> sorted(items.begin(), items.begin() + std::ptrdiff_t(headings));
    for (const auto& row : rows) {
        // Copied, not moved: items must still supply the old boxes below.
        for (std::size_t j : row)
            sorted.push_back(items[j]);
    }
    for (std::size_t j = headings; j < items.size(); ++j) {
        if (!inRow[j])
            sorted.push_back(items[j]);
    }
    // Item i of the new order takes the place item i had before, so places follow list position,
    // not row number.
    for (std::size_t i = headings; i < sorted.size(); ++i) {
        sorted[i].box = items[i].drawBox;
        sorted[i].drawBox = items[i].drawBox;
    }

    body.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        while (next < breaks.size() && breaks[next] == i) {
            body.push_back(CGBTextCell::PageBreak());
            ++next;
        }
        body.push_back(std::move(sorted[i]));
    }
    // Markers that stood after the last item have a position equal to the item count, which the
    // loop above does not reach.
    for (; next < breaks.size(); ++next)
        body.push_back(CGBTextCell::PageBreak());
}
