#pragma once

#include <QString>
#include <QStringView>

// Widths of texts in the font that a grid or report uses. The UI measures with the
// font's metrics; headless code counts characters times a fixed width.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual int Width(const QString& text) const = 0;
    virtual int Height() const = 0;

    // The length of the longest start of `text` no wider than `width`. Starts are measured
    // at doubling lengths until one is too wide, then the range between is halved, so the
    // cost follows the length found, not the length of the text: a long text is cut piece
    // by piece in time that grows with its length, not its square.
    qsizetype FittingLength(QStringView text, int width) const;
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
