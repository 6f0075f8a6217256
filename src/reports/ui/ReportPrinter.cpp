#include "reports/ui/ReportPrinter.h"

#include "reports/ui/ReportPrintJob.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

int ReportPrinter::ScreenDpiX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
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
    return PageMetrics::FromInches(inches.isValid() ? int(inches.height()) : PageMetrics::kDefaultInches, ScreenDpiY());
}

QPageSize ReportPrinter::DefaultPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

PageMetrics ReportPrinter::DefaultMetrics()
{
    QPrinter printer;
    if (!printer.isValid() || printer.pageLayout().paintRect(QPageLayout::Inch).height() < 1)
        printer.setPageSize(DefaultPageSize());
    return MetricsFor(printer);
}

bool ReportPrinter::Print(QPrinter& printer, const ReportLayout& layout, const ReportFont& font,
    const PrintChoice& choice, bool secondLanguage)
{
    return Print(printer, std::span(&layout, 1), font, choice, secondLanguage);
}

bool ReportPrinter::Print(QPrinter& printer, std::span<const ReportLayout> layouts, const ReportFont& font,
    const PrintChoice& choice, bool secondLanguage)
{
    std::vector<ReportInJob> reports;
    reports.reserve(layouts.size());
    for (const ReportLayout& layout : layouts)
        reports.push_back({&layout, &font, secondLanguage});
    return Print(printer, reports, choice);
}

bool ReportPrinter::Print(QPrinter& printer, const std::vector<ReportInJob>& reports, const PrintChoice& choice)
{
    int pages = 0;
    for (const ReportInJob& report : reports)
        pages += report.layout->PageCount();
    ReportPrintJob job(printer);
    if (!job.Begin(choice, pages))
        return false;
    for (const ReportInJob& report : reports) {
        if (!job.Add(*report.layout, *report.font, report.secondLanguage))
            return false;
    }
    return job.End();
}
