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

// The texts of a pane or a printed page (a part of a grid, a report's page), gathered and
// drawn as one glyph run per font and colour. Each distinct text is shaped once per font
// and kept (scores, names and labels repeat from cell to cell and page to page, and a print
// job that keeps one for its pages shapes each once) for devices of one pixel ratio and
// resolution: a window moved to another screen shapes its texts anew. A pane that keeps its
// texts from paint to paint ends each paint with EndShowing, which bounds what is kept. A
// printed page holds one text object per font and colour instead of one per cell, with no
// change of pen or font between cells. Every glyph stands where QPainter::drawText would have put it.
class PageText
{
public:
    // A text in a font and colour whose baseline starts at a point of the painter's
    // coordinates; the painter is only asked how it would resolve the font.
    void Add(
        QPainter& painter, const QFont& font, const QColor& colour, QPointF baseline, const QString& text);
    // Draws what was added since the last drawing and forgets it; the painter's pen is
    // left as it was.
    void Draw(QPainter& painter);
    // Ends one paint of a pane that keeps its texts: when more than `keep` texts are kept,
    // those the paint did not draw are forgotten. An unchanged view keeps every text it shows.
    void EndShowing(qsizetype keep);
    // How many texts are kept shaped, over every font.
    qsizetype KeptTexts() const;

private:
    // A text as drawn from a baseline starting at (0, 0), and the paint that last drew it.
    struct ShapedText {
        QList<QGlyphRun> runs;
        quint64 showing = 0;
    };
    // The texts of one font.
    struct ShapedFont {
        QFont font;
        QFont resolved;
        QHash<QString, ShapedText> texts;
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
    quint64 m_showing = 0;
    std::vector<Batch> m_batches;
};
