/*
 * Tracks the page end while items are appended, so that text is split between lines and not across
 * a page edge.
 */
#include "reports/PageCursor.h"

#include <algorithm>

PageCursor::PageCursor(ReportLayout& layout, const PageMetrics& page, int startY)
    : y(startY)
    , m_layout(layout)
    , m_pageHeight(std::max(page.pageHeight, 2 * std::max(layout.lineHeight, 1) + ReportLayout::kContinuationTop))
    , m_pageEnd(m_pageHeight)
{
}

void PageCursor::Break()
{
    m_layout.body.push_back(CGBTextCell::PageBreak());
    // With y = 900, a continuation top of 100 and a page height of 1000, the new page ends at
    // 1800.
    m_pageEnd = y - m_layout.continuationTop.value_or(0) + m_pageHeight;
}

void PageCursor::BreakUnlessFits(int height)
{
    if (y + height > m_pageEnd)
        Break();
}

void PageCursor::PlaceLines(const CGBTextCell& cell, const QStringList& lines)
{
    const int lineHeight = std::max(m_layout.lineHeight, 1);
    const int total = int(lines.size()) * lineHeight;
    // Text that fits on a fresh page is kept whole; only longer text is split.
    if (total <= m_pageHeight - m_layout.continuationTop.value_or(0))
        BreakUnlessFits(total);
    qsizetype first = 0;
    while (first < lines.size()) {
        qsizetype fitting = std::max<qsizetype>((m_pageEnd - y) / lineHeight, 0);
        if (fitting == 0) {
            Break();
            // At least one line is taken, so the loop always advances.
            fitting = std::max<qsizetype>((m_pageEnd - y) / lineHeight, 1);
        }
        CGBTextCell part = cell;
        part.box.bottom += y - part.box.top;
        part.box.top = y;
        part.SetLines(lines.mid(first, fitting), lineHeight);
        m_layout.body.push_back(part);
        y += part.height;
        first += fitting;
    }
}
