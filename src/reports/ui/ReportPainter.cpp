#include "reports/ui/ReportPainter.h"

#include "reports/TextCellDrawing.h"

#include <QPainter>

ReportPainter::ReportPainter(QPainter& painter, const ReportFont& font)
    : m_painter(painter)
    , m_measurer(font.font)
{
    m_painter.setFont(font.font);
    m_painter.setPen(QPen(font.color, 1));
}

void ReportPainter::Paint(const std::vector<CellDrawing>& drawings)
{
    // Every white box first: a box reaches up to the line above, whose descenders would
    // otherwise be cut by the next line's background.
    for (const CellDrawing& drawing : drawings) {
        const CellBox& w = drawing.white;
        if (w.right > w.left && w.bottom > w.top)
            m_painter.fillRect(QRect(w.left, w.top, w.right - w.left, w.bottom - w.top), Qt::white);
    }
    for (const CellDrawing& drawing : drawings) {
        for (const CellDrawing::Rule& rule : drawing.rules)
            m_painter.drawLine(rule.x1, rule.y1, rule.x2, rule.y2);
        for (const CellDrawing::Text& text : drawing.texts)
            m_painter.drawText(text.x, text.top + m_measurer.Ascent(), text.text);
    }
}

void ReportPainter::PaintHeader(const ReportLayout& layout, bool secondLanguage)
{
    std::vector<CellDrawing> drawings;
    drawings.reserve(layout.header.size() + 1);
    for (const CGBTextCell& cell : layout.header)
        drawings.push_back(CellDrawing::Of(cell, CellDrawing::List::Header, m_measurer, layout.lineHeight));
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
    m_painter.drawText(ReportLayout::kDateX, y + m_measurer.Ascent(), date);
}
