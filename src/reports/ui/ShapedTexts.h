#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

// Texts drawn on one painter in the painter's font. Shaped once, a text that recurs on the
// pages of a print job (the labels, marks and names) is shaped on its first page only, and
// the texts gathered for a group of items are drawn as one run of glyphs per font (one
// text object of a page, not one per text); the glyphs stand where drawing each text on
// its own puts them. Otherwise, and always in a font with lines (underline, overline,
// strike-out, which every text has of its own), each text is drawn on its own.
class ShapedTexts
{
public:
    // In the painter's font, for its device, in its layout direction.
    ShapedTexts(const QPainter& painter, bool shapeOnce);

    // Adds a text whose baseline starts at `origin` to the texts to draw.
    void Add(const QString& text, QPointF origin);
    // Draws the added texts and forgets them.
    void Draw(QPainter& painter);

private:
    // The glyphs of texts of one font, at their places on the page.
    struct Glyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    // The glyphs of a text in one font (the glyphs of m_glyphs[font]), placed with the
    // text's baseline starting at (0, 0).
    struct Piece {
        std::size_t font = 0;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    const std::vector<Piece>& Shaped(const QString& text);
    std::size_t FontIndex(const QRawFont& font);

    QFont m_font;
    const QPaintDevice* m_device;
    Qt::LayoutDirection m_direction;
    bool m_eachOnItsOwn;
    QHash<QString, std::vector<Piece>> m_shaped;
    std::vector<Glyphs> m_glyphs;
    std::vector<std::pair<QString, QPointF>> m_texts; // drawn each on its own
};
