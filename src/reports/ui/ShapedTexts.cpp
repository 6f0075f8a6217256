/*
 * Collects texts until Draw, then paints them either with one drawText each or merged into one
 * glyph run per font. Add fetches a text's glyphs from the cache, shaping them on first use, and
 * appends them to the lists of their font, moved to the text's origin. Draw empties those lists
 * but keeps the cache and the fonts. Font, device and direction are read in the constructor, so
 * later changes to the painter do not reach the shaping.
 */
#include "reports/ui/ShapedTexts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

ShapedTexts::ShapedTexts(const QPainter& painter, bool shapeOnce)
    : m_font(painter.font())
    , m_device(painter.device())
    , m_direction(painter.layoutDirection())
    , m_eachOnItsOwn(!shapeOnce || m_font.underline() || m_font.overline() || m_font.strikeOut())
{
}

const std::vector<ShapedTexts::Piece>& ShapedTexts::Shaped(const QString& text)
{
    const auto kept = m_shaped.constFind(text);
    if (kept != m_shaped.cend())
        return *kept;
    // Laid out as one line as wide as the text, in the painter's direction: the glyphs and
    // places the painter gives the text when it draws it on its own.
    QTextLayout layout(text, m_font, m_device);
    QTextOption option;
    option.setTextDirection(m_direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Glyph positions count from the top of the line: with an ascent of 12, a glyph at y 12 moves
    // to 0.
    const QPointF baseline(0, line.ascent());
    std::vector<Piece> pieces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        Piece piece{FontIndex(run.rawFont()), run.glyphIndexes(), run.positions()};
        for (QPointF& position : piece.positions)
            position -= baseline;
        pieces.push_back(std::move(piece));
    }
    // The reference points into the hash, where a later insert may move it, so it is used up
    // before another text is shaped.
    return *m_shaped.insert(text, std::move(pieces));
}

// One text can need several fonts, as when the main one lacks a character. Pieces keep an index
// because m_glyphs grows by appending, which leaves indexes valid but not pointers.
std::size_t ShapedTexts::FontIndex(const QRawFont& font)
{
    for (std::size_t k = 0; k < m_glyphs.size(); ++k) {
        if (m_glyphs[k].font == font)
            return k;
    }
    m_glyphs.push_back({font, {}, {}});
    return m_glyphs.size() - 1;
}

void ShapedTexts::Add(const QString& text, QPointF origin)
{
    if (text.isEmpty())
        return;
    if (m_eachOnItsOwn) {
        m_texts.emplace_back(text, origin);
        return;
    }
    for (const Piece& piece : Shaped(text)) {
        Glyphs& glyphs = m_glyphs[piece.font];
        glyphs.indexes.append(piece.indexes);
        for (const QPointF& position : piece.positions)
            glyphs.positions.append(origin + position);
    }
}

void ShapedTexts::Draw(QPainter& painter)
{
    // m_eachOnItsOwn never changes after construction, so only one of the two loops has anything
    // to draw.
    for (const auto& [text, origin] : m_texts)
        painter.drawText(origin, text);
    m_texts.clear();
    for (Glyphs& glyphs : m_glyphs) {
        if (glyphs.indexes.isEmpty())
            continue;
        {
            QGlyphRun run;
            run.setRawFont(glyphs.font);
            run.setGlyphIndexes(glyphs.indexes);
            run.setPositions(glyphs.positions);
            painter.drawGlyphRun(QPointF(), run);
        }
        // The run gone, the lists are no longer shared and keep their room for the next.
        glyphs.indexes.clear();
        glyphs.positions.clear();
    }
}
