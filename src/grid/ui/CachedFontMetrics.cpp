/*
 * Measures texts in one font and keeps each width under its text; m_metrics must be initialised
 * before the ascent and descent read from it.
 */
#include "grid/ui/CachedFontMetrics.h"

CachedFontMetrics::CachedFontMetrics(const QFont& font)
    : m_font(font)
    , m_metrics(font)
    , m_ascent(m_metrics.ascent())
    , m_descent(m_metrics.descent())
{
}

int CachedFontMetrics::Width(const QString& text) const
{
    const auto known = m_widths.constFind(text);
    if (known != m_widths.cend())
        return *known;
    const int width = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}
