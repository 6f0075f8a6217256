/*
 * Prints a window's grid by cutting it into pages from the paper size and the pane sizes, then
 * painting body, corner, column header and names at fixed offsets on each page. Print wraps
 * PrintInto in a job of its own; PrintInto fills a context, lets the job ask, and walks the
 * layout's pages. Which columns are printed comes from the frame's print options, read by the same
 * helpers for the layout and for the drawing context.
 */
#include "grid/ui/GridPrinter.h"

#include "document/CGDoc.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/CGBView.h"
#include "shell/PageText.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridPrintJob.h"
#include "grid/ui/GridPrintOptions.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "shell/ClassWindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

// In screen pixels, since it is applied after the painter has been scaled.
constexpr int kLeftMargin = 20;

// The fallback covers a program without a primary screen; PrintGrid divides by this value, so it
// must not be zero.
int ScreenDpi(bool vertical)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return int(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}

} // namespace

GridPrinter::GridPrinter(ClassWindow& frame)
    : m_frame(frame)
{
}

// The inches are cut to whole numbers of at least 1, while the pixel width comes from the uncut
// inches: 7.5 inches at 96 DPI give 7 inches but 720 pixels.
GridPrintPage GridPrinter::PageOf(QPrinter& printer)
{
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    return {std::max(1, int(inches.width())), std::max(1, int(inches.height())), ScreenDpi(false), ScreenDpi(true),
        int(inches.width() * ScreenDpi(false))};
}

int GridPrinter::PrintedColumns() const
{
    const CGBCellPane* body = m_frame.Split()->Body();
    const int columns = body ? body->Columns() : 0;
    if (m_frame.PrintOptions().emptyGrid)
        return GridPrintContext::kEmptyGridColumns;
    // No column count chosen prints every column.
    const int left = std::max(0, columns - FirstColumn());
    if (m_frame.PrintOptions().allColumns || m_frame.PrintOptions().columns <= 0)
        return left;
    // Limited to the columns left after the first one: with 12 columns and a first column of 9,
    // three are left, so a request for 5 prints 3.
    return std::min(m_frame.PrintOptions().columns, left);
}

// Counts from 0. A negative setting is taken as 0, and an empty grid starts at 0 because it shows
// no real columns.
int GridPrinter::FirstColumn() const
{
    return m_frame.PrintOptions().emptyGrid ? 0 : std::max(0, m_frame.PrintOptions().firstColumn);
}

// Serves the landscape test in Prepare, in screen pixels: a name column of 125 and ten columns of
// 40 give 125 + 400 + 10 = 535. A summary brings its own total width, so the column options do not
// narrow it.
int GridPrinter::PrintedWidth() const
{
    const CGDoc* doc = m_frame.Document();
    const CGBCellPane* body = m_frame.Split()->Body();
    const int nameWidth = doc ? doc->m_view.nameColumnWidth : 125;
    if (const auto* summary = qobject_cast<const CGBSumPane*>(body))
        return nameWidth + summary->TotalWidth() + 20;
    const int columnWidth = m_frame.PrintOptions().emptyGrid ? GridPrintContext::kEmptyGridColumnWidth
                                                     : (body ? body->ColumnWidth() : 0);
    return nameWidth + columnWidth * PrintedColumns() + 10;
}

// Measures the page, offers landscape if the grid is too wide, and then takes the first layout
// that fits the pane: its own, a summary's or a plain grid's. Without a document or a body it
// returns a default layout.
GridPrintLayout GridPrinter::Prepare(QPrinter& printer, bool offerLandscape)
{
    CGDoc* doc = m_frame.Document();
    const CGBCellPane* body = m_frame.Split()->Body();
    if (!doc || !body)
        return {};
    GridPrintPage page = PageOf(printer);
    if (offerLandscape && m_offerLandscape && GridPrintLayout::IsWiderThanPage(page, PrintedWidth())) {
        m_offerLandscape();
        // The offer may have turned the paper, which makes the first measurement stale.
        page = PageOf(printer);
    }
    // A pane that cuts its own pages (an attendance month) says how.
    if (const std::optional<GridPrintLayout> own
        = body->PrintLayout(page, doc->m_view.nameColumnWidth, FirstColumn(), PrintedColumns()))
        return *own;
    GridPrintLayout layout;
    if (const auto* summary = qobject_cast<const CGBSumPane*>(body)) {
        // The body's full column count goes in here, not PrintedColumns, so a summary laid out
        // this way ignores the chosen columns.
        layout = GridPrintLayout::ForSummary(page, summary->Layout().GroupWidth(),
            summary->Layout().GroupColumns(), body->RowHeight(), doc->m_view.nameColumnWidth, doc->m_studentCount,
            body->Columns());
    } else {
        const int columnWidth
            = m_frame.PrintOptions().emptyGrid ? GridPrintContext::kEmptyGridColumnWidth : body->ColumnWidth();
        layout = GridPrintLayout::ForGrid(page, columnWidth, body->RowHeight(), doc->m_view.nameColumnWidth,
            doc->m_studentCount, PrintedColumns(), m_frame.PrintOptions().emptyGrid);
    }
    return layout;
}

bool GridPrinter::PrepareContext(GridPrintContext& context, QPrinter& printer, bool offerLandscape)
{
    CGBSplit* split = m_frame.Split();
    if (!m_frame.Document() || !split->Body())
        return false;
    // An edit in progress is ended before the layout and the drawing read the document.
    if (CGBCellPane* active = split->ActivePane())
        active->EndEdit();
    context.layout = Prepare(printer, offerLandscape);
    context.printColumns = PrintedColumns();
    context.firstColumn = FirstColumn();
    context.printIdNumbers = m_frame.PrintOptions().idNumbers;
    context.emptyGrid = m_frame.PrintOptions().emptyGrid;
    context.bodyColumnWidth = context.ColumnWidth(split->Body()->ColumnWidth());
    return true;
}

bool GridPrinter::PrintInto(GridPrintJob& job)
{
    GridPrintContext context;
    // Only a job that has not counted a page can still change its paper, so the landscape offer
    // and the second layout both hang on this.
    const bool first = !job.Started();
    // The context has to be prepared before Ask, because the dialog's page range is set from the
    // layout's page count.
    if (!PrepareContext(context, job.Printer(), first) || !job.Ask(context.layout.PageCount()))
        return false;
    // The pages are those of the paper chosen in the print dialog.
    if (first)
        context.layout = Prepare(job.Printer(), false);
    // The texts are shaped once for the whole grid.
    PageText texts;
    context.texts = &texts;
    bool header = true;
    for (int page = 1; page <= context.layout.PageCount(); ++page) {
        QPainter* painter = job.NextPage();
        // NextPage returns null both for a page outside the range and for a failure. Failed tells
        // them apart, so it is tested before the page is skipped.
        if (job.Failed())
            return false;
        if (!painter)
            continue;
        context.page = page;
        PrintGrid(*painter, context, header);
        // Cleared only once a page has been painted: with a range of 2 to 3, page 2 carries the
        // header line.
        header = false;
    }
    return true;
}

// True only when the grid went through and the document was written. If PrintInto fails, End is
// not called here and the job's destructor calls it.
bool GridPrinter::Print(QPrinter& printer, bool ask)
{
    GridPrintJob job(printer, ask ? GridPrintJob::Dialog::OneGrid : GridPrintJob::Dialog::None, &m_frame);
    return PrintInto(job) && job.End();
}

void GridPrinter::PrintGrid(QPainter& painter, const GridPrintContext& context, bool firstPage)
{
    CGBSplit* split = m_frame.Split();
    CGDoc* doc = m_frame.Document();
    painter.save();
    const QPaintDevice* device = painter.device();
    // From here on coordinates are screen pixels: a printer of 600 DPI and a screen of 96 DPI give
    // a scale of 6.25.
    painter.scale(
        double(device->logicalDpiX()) / ScreenDpi(false), double(device->logicalDpiY()) / ScreenDpi(true));
    painter.setFont(GridStyle::GridFont());
    painter.setPen(Qt::black);

    const int rowHeight = split->Body()->RowHeight();
    if (firstPage || context.layout.titleOnEveryPage) {
        QString line = doc->m_info.className + QStringLiteral("    ");
        // What the grid shows beyond its class (an attendance month's name).
        if (const QString title = split->Body()->PrintTitle(); !title.isEmpty())
            line += title + QStringLiteral("    ");
        if (doc->SubjectInFront())
            line += doc->SubjectInFront()->m_name + QStringLiteral("    ");
        line += doc->m_info.termName + QStringLiteral("    ") + AppState::Global().TodayLongDate();
        // drawText takes the baseline, so the ascent as y puts the top of the text at the top of
        // the page.
        painter.drawText(50, QFontMetrics(painter.font()).ascent(), line);
    }
    // Two rows stay free above the grid even on pages without a header line, so the parts sit at
    // the same height on each page.
    const int top = 2 * rowHeight;
    const int nameWidth = doc->m_view.nameColumnWidth;
    const int headerHeight = split->HeaderHeight();
    // Runs a drawing with its origin moved to (x, y). The save and restore keep the offsets of
    // successive parts from adding up.
    const auto part = [&](int x, int y, const auto& draw) {
        painter.save();
        painter.translate(x, y);
        draw();
        painter.restore();
    };
    // With a name column of 125 and a header 40 high, the body starts at x = 20 + 125 = 145 and 40
    // below the top of the corner.
    part(kLeftMargin + nameWidth, top + headerHeight, [&] { split->Body()->PrintPage(painter, context); });
    const int edgeExtra
        = context.emptyGrid ? GridPrintContext::kEmptyGridColumnWidth : context.bodyColumnWidth;
    part(kLeftMargin, top,
        [&] { split->CornerView()->Draw(painter, QSize(nameWidth, headerHeight), true, edgeExtra); });
    if (CGBCellPane* header = split->HeaderPane())
        part(kLeftMargin + nameWidth, top, [&] { header->PrintPage(painter, context); });
    if (CGBCellPane* names = split->NamePane())
        part(kLeftMargin, top + headerHeight, [&] { names->PrintPage(painter, context); });
    painter.restore();
}
