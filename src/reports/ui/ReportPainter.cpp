/*
 * Paints the pages of a laid out report with a QPainter. Cells become drawings of white boxes,
 * rules and texts, which Paint puts down in that order so that no background covers a text. When a
 * PageText is in use, texts are only collected until DrawTexts is called, so each painting step
 * ends with that call.
 */
#include "reports/ui/ReportPainter.h"

#include "reports/TextCellDrawing.h"
#include "shell/PageText.h"

#include <QPainter>

// A font with an underline, overline or strike-out gives up the PageText, and its texts are then
// drawn directly by the painter.
ReportPainter::ReportPainter(QPainter& painter, const ReportFont& font, PageText* texts)
    : m_painter(painter)
    , m_font(font)
    , m_pen(font.color, 1)
    , m_measurer(font.font)
    , m_texts(font.font.underline() || font.font.overline() || font.font.strikeOut() ? nullptr : texts)
{
    m_painter.setFont(font.font);
    m_painter.setPen(m_pen);
    m_painter.setBrush(Qt::NoBrush);
}

void ReportPainter::DrawText(const QString& text, QPointF baseline)
{
    if (m_texts)
        m_texts->Add(m_painter, m_font.font, m_font.color, baseline, text);
    else
        m_painter.drawText(baseline, text);
}

void ReportPainter::DrawTexts()
{
    if (m_texts)
        m_texts->Draw(m_painter);
}

void ReportPainter::Paint(const std::vector<CellDrawing>& drawings)
{
    QList<QRect> boxes;
    QList<QLine> rules;
    for (const CellDrawing& drawing : drawings) {
        const CellBox& w = drawing.white;
        // Empty or reversed boxes are skipped. The right and bottom edges are exclusive: 10 to 50
        // is a width of 40, covering pixels 10 to 49.
        if (w.right > w.left && w.bottom > w.top)
            boxes.append(QRect(w.left, w.top, w.right - w.left, w.bottom - w.top));
        for (const CellDrawing::Rule& rule : drawing.rules)
            rules.append(QLine(rule.x1, rule.y1, rule.x2, rule.y2));
    }
    // Every white box first: a box reaches up to the line above, whose descenders would
    // otherwise be cut by the next line's background.
    if (!boxes.isEmpty()) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::white);
        m_painter.drawRects(boxes);
        m_painter.setBrush(Qt::NoBrush);
        // The text pen must be back before the rules are drawn, as lines drawn with NoPen would
        // not appear.
        m_painter.setPen(m_pen);
    }
    if (!rules.isEmpty())
        m_painter.drawLines(rules);
    for (const CellDrawing& drawing : drawings) {
        // Cells give the top of a text but painting needs its baseline: a top of 100 with an
        // ascent of 11 is drawn at 111.
        for (const CellDrawing::Text& text : drawing.texts)
            DrawText(text.text, QPointF(text.x, text.top + m_measurer.Ascent()));
    }
    DrawTexts();
}

// Pages count from 1. The header belongs to the first page alone, while the body is painted for
// whichever page is asked for.
void ReportPainter::PaintPage(const ReportLayout& layout, int page, bool secondLanguage)
{
    if (!layout.date.isEmpty() && (page == 1 || layout.dateOnEveryPage))
        PaintDate(layout.date, layout.dateY);
    if (page == 1)
        PaintHeader(layout, secondLanguage);
    PaintBody(layout.PageItems(page), layout.lineHeight);
}

void ReportPainter::PaintHeader(const ReportLayout& layout, bool secondLanguage)
{
    std::vector<CellDrawing> drawings;
    drawings.reserve(layout.header.size() + 1);
    for (const CGBTextCell& cell : layout.header)
        drawings.push_back(CellDrawing::Of(cell, CellDrawing::List::Header, m_measurer, layout.lineHeight));
    // The signature lines are worked out from the last header cell, so an empty header has none;
    // back() must not be called on an empty list.
    if (!layout.header.empty())
        drawings.push_back(CellDrawing::SignatureLines(layout.header.back(), secondLanguage, m_measurer));
    Paint(drawings);
}

void ReportPainter::PaintBody(const std::vector<CGBTextCell>& items, int lineHeight)
{
    std::vector<CellDrawing> drawings;
    drawings.reserve(items.size());
    for (const CGBTextCell& cell : items)
        drawings.push_back(CellDrawing::Of(cell, CellDrawing::List::Body, m_measurer, lineHeight));
    Paint(drawings);
}

void ReportPainter::PaintDate(const QString& date, int y)
{
    DrawText(date, QPointF(ReportLayout::kDateX, y + m_measurer.Ascent()));
    // The date does not pass through Paint, so it has to send its collected text to the page
    // itself.
    DrawTexts();
}
