/*
 * Gathers texts as glyphs and draws them in batches. Add gets a text's glyph runs from Shaped,
 * which shapes it or finds it kept, and appends them to the batch of their raw font and colour;
 * Draw paints the batches and empties them. The shaped texts outlive Draw: they go when the
 * device's resolution changes, or when EndShowing finds too many and drops those without the
 * current showing number.
 */
#include "shell/PageText.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

const QList<QGlyphRun>& PageText::Shaped(QPainter& painter, const QFont& font, const QString& text)
{
    const QPaintDevice* device = painter.device();
    const Resolution resolution{device->devicePixelRatioF(), device->logicalDpiX(), device->logicalDpiY()};
    if (resolution != m_resolution) {
        m_fonts.clear();
        m_resolution = resolution;
    }
    auto known = std::find_if(
        m_fonts.begin(), m_fonts.end(), [&](const ShapedFont& shaped) { return shaped.font == font; });
    if (known == m_fonts.end()) {
        // The font as the painter would draw with it on its device.
        const QFont previous = painter.font();
        painter.setFont(font);
        // The font asked for stays beside the resolved one as the lookup key: the resolved font
        // may differ from it, and the next search would then miss the entry.
        m_fonts.push_back({ font, painter.font(), {} });
        painter.setFont(previous);
        known = std::prev(m_fonts.end());
    }
    const auto found = known->texts.find(text);
    if (found != known->texts.end()) {
        // A text found again gets the current number too, or EndShowing could drop it although it
        // was just drawn.
        found->showing = m_showing;
        return found->runs;
    }
    QTextLayout layout(text, known->resolved, painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // The layout measures glyph positions from the top of the line. With an ascent of 12, a glyph
    // at y 12 moves to y 0, so that Add only has to add the baseline point.
    const QPointF baseline(0, line.isValid() ? line.ascent() : 0);
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position -= baseline;
        run.setPositions(positions);
    }
    return known->texts.insert(text, { runs, m_showing })->runs;
}

PageText::Batch& PageText::BatchFor(const QRawFont& font, const QColor& colour)
{
    const auto batch = std::find_if(m_batches.begin(), m_batches.end(),
        [&](const Batch& each) { return each.font == font && each.colour == colour; });
    if (batch != m_batches.end())
        return *batch;
    m_batches.push_back({ font, colour, {}, {} });
    return m_batches.back();
}

void PageText::Add(
    QPainter& painter, const QFont& font, const QColor& colour, QPointF baseline, const QString& text)
{
    if (text.isEmpty())
        return;
    for (const QGlyphRun& run : Shaped(painter, font, text)) {
        // One text can give several runs, as when a fallback font supplies some glyphs, so the
        // batch goes by the run's raw font and not by the font asked for.
        Batch& batch = BatchFor(run.rawFont(), colour);
        batch.glyphs.append(run.glyphIndexes());
        for (const QPointF& position : run.positions())
            batch.positions.append(baseline + position);
    }
}

void PageText::Draw(QPainter& painter)
{
    if (m_batches.empty())
        return;
    const QPen pen = painter.pen();
    for (const Batch& batch : m_batches) {
        QGlyphRun run;
        run.setRawFont(batch.font);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        painter.setPen(batch.colour);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.setPen(pen);
    m_batches.clear();
}

void PageText::EndShowing(qsizetype keep)
{
    // With `keep` at 100, a hundred texts all stay, drawn or not; the 101st makes every text not
    // drawn in this showing go.
    if (KeptTexts() > keep) {
        for (ShapedFont& shaped : m_fonts)
            shaped.texts.removeIf(
                [this](QHash<QString, ShapedText>::iterator text) { return text->showing != m_showing; });
        std::erase_if(m_fonts, [](const ShapedFont& shaped) { return shaped.texts.isEmpty(); });
    }
    ++m_showing;
}

qsizetype PageText::KeptTexts() const
{
    qsizetype kept = 0;
    for (const ShapedFont& shaped : m_fonts)
        kept += shaped.texts.size();
    return kept;
}
