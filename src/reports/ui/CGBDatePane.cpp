/*
 * Paints today's date on white in the report's font and colour.
 */
#include "reports/ui/CGBDatePane.h"

#include "platform/AppState.h"

#include <QPainter>

CGBDatePane::CGBDatePane(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("9300"));
    m_font.font = QFont(QStringLiteral("Arial"));
}

void CGBDatePane::SetReportFont(const ReportFont& font)
{
    m_font = font;
    update();
}

void CGBDatePane::paintEvent(QPaintEvent*)
{
    // Fetched at each paint, so a new day shows at the next repaint.
    m_text = AppState::Global().TodayLongDate();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(m_font.font);
    painter.setPen(m_font.color);
    // drawText() takes the baseline, so the ascent puts the text at the top edge.
    painter.drawText(0, QFontMetrics(m_font.font).ascent(), m_text);
}
