#pragma once

#include <QString>

// Widths of texts in the font that a grid or report uses. The UI measures with the
// font's metrics; headless code counts characters times a fixed width.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual int Width(const QString& text) const = 0;
    virtual int Height() const = 0;
};

// Every character is the same width: for tests, tools and benchmarks.
class FixedWidthMeasurer : public TextMeasurer
{
public:
    explicit FixedWidthMeasurer(int charWidth = 8, int height = 16)
        : m_charWidth(charWidth)
        , m_height(height)
    {
    }
    int Width(const QString& text) const override { return int(text.size()) * m_charWidth; }
    int Height() const override { return m_height; }

private:
    int m_charWidth;
    int m_height;
};
