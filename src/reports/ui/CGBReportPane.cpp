#include "reports/ui/CGBReportPane.h"

#include "reports/ui/CGBDatePane.h"
#include "reports/ui/ReportPainter.h"

#include <QPainter>
#include <QScrollBar>

CGBReportPane::CGBReportPane(const ReportFont& font, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_font(font)
    , m_datePane(new CGBDatePane(viewport()))
{
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    m_datePane->SetReportFont(m_font);
    m_datePane->hide();
}

void CGBReportPane::SetLayout(ReportLayout layout, bool secondLanguage)
{
    m_layout = std::move(layout);
    m_secondLanguage = secondLanguage;
    m_datePane->setVisible(!m_layout.date.isEmpty());
    UpdateScrollBars();
    PlaceDatePane();
    viewport()->update();
}

void CGBReportPane::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    ReportPainter report(painter, m_font);
    report.PaintHeader(m_layout, m_secondLanguage);
    report.PaintBody(m_layout.body, m_layout.lineHeight);
}

void CGBReportPane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CGBReportPane::scrollContentsBy(int, int)
{
    PlaceDatePane();
    viewport()->update();
}

void CGBReportPane::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, kPageWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, m_layout.contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, m_layout.lineHeight));
}

void CGBReportPane::PlaceDatePane()
{
    m_datePane->setGeometry(ReportLayout::kDateX - horizontalScrollBar()->value(),
        m_layout.dateY - verticalScrollBar()->value(), 400, std::max(1, m_layout.lineHeight));
}
