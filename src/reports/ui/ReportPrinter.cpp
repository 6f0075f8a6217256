/*
 * Turns the screen's logical DPI and a printer's paint rectangle into page metrics, and sends
 * laid-out reports through one ReportPrintJob. The single-report Print wraps its layout in a span
 * of one, so both overloads run the same steps: count the pages, begin the job, add each layout,
 * end it. A return before End leaves the job to its destructor, which abandons it.
 */
#include "reports/ui/ReportPrinter.h"

#include "reports/ui/ReportPrintJob.h"
#include "shell/AfterFirstPaint.h"
#include "shell/PrintLibraries.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

int ReportPrinter::ScreenDpiX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Kept at 1 or more because a print job divides the printer's DPI by this value.
    return screen ? std::max(1, int(screen->logicalDotsPerInchX())) : PageMetrics::kScreenDpi;
}

int ReportPrinter::ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max(1, int(screen->logicalDotsPerInchY())) : PageMetrics::kScreenDpi;
}

PageMetrics ReportPrinter::MetricsFor(const QPrinter& printer)
{
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    // int() drops the part inch: a printable height of 10.6 inches counts as 10.
    return PageMetrics::FromInches(inches.isValid() ? int(inches.height()) : PageMetrics::kDefaultInches, ScreenDpiY());
}

QPageSize ReportPrinter::DefaultPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

PageMetrics ReportPrinter::DefaultMetrics()
{
    QPrinter printer;
    // Under one inch the height would truncate to 0, so the locale's paper is set before
    // measuring.
    if (!printer.isValid() || printer.pageLayout().paintRect(QPageLayout::Inch).height() < 1)
        printer.setPageSize(DefaultPageSize());
    return MetricsFor(printer);
}

const PageMetrics& ReportPrinter::ScreenMetrics()
{
    static const PageMetrics page = [] {
        // The wait comes before DefaultMetrics makes a QPrinter; the static runs both on the first
        // call only.
        PrintLibraries::Wait();
        return DefaultMetrics();
    }();
    return page;
}

void ReportPrinter::PrepareScreenMetrics(QWidget& window)
{
    AfterFirstPaint::Run(window, window, [&window] { PrintLibraries::WhenLoaded(window, [] { ScreenMetrics(); }); });
}

bool ReportPrinter::Print(QPrinter& printer, const ReportLayout& layout, const ReportFont& font,
    const PrintChoice& choice, bool secondLanguage)
{
    return Print(printer, std::span(&layout, 1), font, choice, secondLanguage);
}

bool ReportPrinter::Print(QPrinter& printer, std::span<const ReportLayout> layouts, const ReportFont& font,
    const PrintChoice& choice, bool secondLanguage)
{
    int pages = 0;
    // Layouts of 2 and 3 pages give 5; an empty span gives 0, which Begin takes as an unknown
    // count.
    for (const ReportLayout& layout : layouts)
        pages += layout.PageCount();
    ReportPrintJob job(printer);
    if (!job.Begin(choice, pages))
        return false;
    for (const ReportLayout& layout : layouts) {
        if (!job.Add(layout, font, secondLanguage))
            return false;
    }
    return job.End();
}
