/*
 * Displays a report layout in a scrolling viewport and prints it. With a source set, Relayout asks
 * it for a layout at the current font and screen metrics and passes the result to SetLayout, which
 * updates the scroll bars, the date pane and the picture. Without one, the pane keeps whatever
 * layout SetLayout was given. Header and body are painted shifted by the scroll position, while
 * the date is a child widget that has to be moved separately.
 */
#include "reports/ui/CGBReportPane.h"

#include "grid/ui/ContextBarButtons.h"
#include "platform/AppState.h"
#include "reports/ui/CGBDatePane.h"
#include "reports/ui/ReportFontDialog.h"
#include "reports/ui/ReportPainter.h"
#include "resources/CommandIds.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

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
    // The rows call through this when they are used, so a derived pane's SaveAsWebPage and
    // SavesWebPages answer here.
    m_commands.SetRows({
        {.id = IDC_WEB_PAGE, .run = [this] { SaveAsWebPage(false); }, .enabled = [this] { return SavesWebPages(); }},
        {.id = IDC_REPORT_FONT, .run = [this] { OnReportFont(); }, .enabled = [this] { return bool(m_source); }},
    });
}

void CGBReportPane::SetSource(LayoutSource source)
{
    m_source = std::move(source);
    Relayout();
}

void CGBReportPane::Relayout()
{
    if (m_source)
        SetLayout(m_source(Measurer(), ReportPrinter::ScreenMetrics()), m_secondLanguage);
}

bool CGBReportPane::Print(QPrinter& printer, const PrintChoice& choice)
{
    // Printing makes its own layout for the printer's page and leaves the one on screen untouched;
    // a pane without a source prints its current layout.
    const ReportLayout layout = m_source ? m_source(Measurer(), ReportPrinter::MetricsFor(printer)) : m_layout;
    return ReportPrinter::Print(printer, layout, m_font, choice, m_secondLanguage);
}

QString CGBReportPane::SaveAsWebPage(bool) const
{
    return {};
}

void CGBReportPane::OnReportFont()
{
    const std::optional<ReportFont> font = ReportFontDialog::Ask(m_font, this);
    if (!font)
        return;
    // With no profile the new font still applies to this pane, but it is not stored.
    if (Profile* profile = AppState::Global().profile)
        font->Write(*profile);
    // The font must be set before Relayout, since Measurer measures with m_font.
    SetReportFont(*font);
    Relayout();
}

void CGBReportPane::SetReportFont(const ReportFont& font)
{
    m_font = font;
    m_datePane->SetReportFont(m_font);
}

void CGBReportPane::SetLayout(ReportLayout layout, bool secondLanguage)
{
    m_layout = std::move(layout);
    m_secondLanguage = secondLanguage;
    m_datePane->setVisible(!m_layout.date.isEmpty());
    // Scroll ranges come first: a shorter report can pull the scroll position back, and
    // PlaceDatePane reads that position.
    UpdateScrollBars();
    PlaceDatePane();
    viewport()->update();
}

void CGBReportPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    ReportPainter report(painter, m_font);
    report.PaintHeader(m_layout, m_secondLanguage);
    // A long report paints the lines in sight, not every line it has.
    const QRect exposed = event->rect().translated(scrolled);
    report.PaintBody(BodyReaching(exposed.top(), exposed.bottom()), m_layout.lineHeight);
}

std::vector<CGBTextCell> CGBReportPane::BodyReaching(int top, int bottom) const
{
    // What an item draws stays within a line of its box and of its lines: rules and
    // underlines just outside the box, descenders below the last line.
    const int margin = std::max(1, m_layout.lineHeight);
    std::vector<CGBTextCell> items;
    for (const CGBTextCell& cell : m_layout.body) {
        const CellBox& b = cell.box;
        const int lines = int(cell.lines.size());
        // With a line height of 16, a cell boxed from 100 to 116 that holds three lines reaches
        // 148, so it counts as 84 to 164 and is painted if the exposed rows touch that span.
        // Taking the minimum and maximum also covers a box whose bottom lies above its top.
        const int first = std::min(b.top, b.bottom) - margin;
        const int last = std::max({b.top, b.bottom, b.top + lines * m_layout.lineHeight}) + margin;
        if (last >= top && first <= bottom)
            items.push_back(cell);
    }
    return items;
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
    // Content 1000 high in a view 600 high scrolls from 0 to 400; content that fits gets the range
    // 0 to 0 instead of a negative one.
    verticalScrollBar()->setRange(0, std::max(0, m_layout.contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, m_layout.lineHeight));
}

void CGBReportPane::PlaceDatePane()
{
    // The height is kept at one pixel or more, even for a layout whose line height is zero.
    m_datePane->setGeometry(ReportLayout::kDateX - horizontalScrollBar()->value(),
        m_layout.dateY - verticalScrollBar()->value(), 400, std::max(1, m_layout.lineHeight));
}
