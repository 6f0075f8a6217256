#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <vector>

class QPainter;

// The texts of one part of a grid, on screen or on a printed page, gathered and drawn as
// one glyph run per font and colour. Each distinct text is shaped once per font for as long as the object
// lives (scores repeat from cell to cell and page to page) and draws on devices of one
// pixel ratio and resolution: a window moved to another screen shapes its texts anew. A
// printed page holds one text object per font and colour instead of one per cell, with no
// change of pen or font between cells. Every glyph stands where QPainter::drawText would have put it.
class GridPageText
{
public:
    // A text in a font and colour whose baseline starts at a point of the painter's
    // coordinates; the painter is only asked how it would resolve the font.
    void Add(
        QPainter& painter, const QFont& font, const QColor& colour, QPointF baseline, const QString& text);
    // Draws what was added since the last drawing and forgets it; the painter's pen is
    // left as it was.
    void Draw(QPainter& painter);

private:
    // The texts of one font as drawn from a baseline starting at (0, 0).
    struct ShapedFont {
        QFont font;
        QFont resolved;
        QHash<QString, QList<QGlyphRun>> texts;
    };
    // What of a paint device changes how a text is shaped on it.
    struct Resolution {
        qreal pixelRatio = 0;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const Resolution&) const = default;
    };
    struct Batch {
        QRawFont font;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    const QList<QGlyphRun>& Shaped(QPainter& painter, const QFont& font, const QString& text);
    Batch& BatchFor(const QRawFont& font, const QColor& colour);

    Resolution m_resolution;
    std::vector<ShapedFont> m_fonts;
    std::vector<Batch> m_batches;
};
