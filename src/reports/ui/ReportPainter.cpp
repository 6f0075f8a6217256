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

void ReportPainter::Paint(const CellDrawing& drawing)
{
    const CellBox& w = drawing.white;
    if (w.right > w.left && w.bottom > w.top)
        m_painter.fillRect(QRect(w.left, w.top, w.right - w.left, w.bottom - w.top), Qt::white);
    for (const CellDrawing::Rule& rule : drawing.rules)
        m_painter.drawLine(rule.x1, rule.y1, rule.x2, rule.y2);
    for (const CellDrawing::Text& text : drawing.texts)
        m_painter.drawText(text.x, text.top + m_measurer.Ascent(), text.text);
}

void ReportPainter::PaintHeader(const ReportLayout& layout, bool secondLanguage)
{
    for (const CGBTextCell& cell : layout.header)
        Paint(CellDrawing::Of(cell, CellDrawing::List::Header, m_measurer, layout.lineHeight));
    if (!layout.header.empty())
        Paint(CellDrawing::SignatureLines(layout.header.back(), secondLanguage, m_measurer));
}

void ReportPainter::PaintBody(const std::vector<CGBTextCell>& items, int lineHeight)
{
    for (const CGBTextCell& cell : items)
        Paint(CellDrawing::Of(cell, CellDrawing::List::Body, m_measurer, lineHeight));
}

void ReportPainter::PaintDate(const QString& date, int y)
{
    m_painter.drawText(ReportLayout::kDateX, y + m_measurer.Ascent(), date);
}
