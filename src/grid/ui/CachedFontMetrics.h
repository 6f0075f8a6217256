#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

// The metrics of one font with each distinct text measured once: a grid's scores repeat
// from cell to cell, and shaping a text to measure it is the dearest part of drawing it.
class CachedFontMetrics
{
public:
    explicit CachedFontMetrics(const QFont& font = QFont());

    int Width(const QString& text) const;
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    const QFont& Font() const { return m_font; }

private:
    QFont m_font;
    QFontMetrics m_metrics;
    int m_ascent = 0;
    int m_descent = 0;
    mutable QHash<QString, int> m_widths;
};
