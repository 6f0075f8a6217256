#include "reports/ui/ReportPrinter.h"

#include "platform/JobProgress.h"
#include "reports/ui/ReportPainter.h"
#include "shell/DialogRunner.h"
#include "shell/PrintFileTarget.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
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

void ReportPrinter::PaintPage(QPainter& painter, const ReportLayout& layout, const ReportFont& font, int page,
    bool secondLanguage)
{
    ReportPainter report(painter, font);
    if (!layout.date.isEmpty() && (page == 1 || layout.dateOnEveryPage))
        report.PaintDate(layout.date, layout.printedDateY);
    if (page == 1)
        report.PaintHeader(layout, secondLanguage);
    report.PaintBody(layout.PageItems(page), layout.lineHeight);
}

void ReportPrinter::Abandon(QPrinter& printer, QPainter& painter)
{
    // A file job cannot be aborted: it ends, and its file never takes the place of the
    // file it was to replace.
    if (!printer.abort())
        painter.end();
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
    // Page n of the job is a page of one of the reports.
    std::vector<std::pair<const ReportInJob*, int>> job;
    for (const ReportInJob& report : reports) {
        for (int page = 1; page <= report.layout->PageCount(); ++page)
            job.emplace_back(&report, page);
    }
    const int pages = int(job.size());
    if (!choice.batchMode && !choice.printDirect) {
        QPrintDialog dialog(&printer, choice.parent);
        dialog.setMinMax(1, pages);
        if (DialogRunner::Exec(dialog) != QDialog::Accepted)
            return false;
    }
    const bool ranged = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = ranged ? std::max(1, printer.fromPage()) : 1;
    const int last = ranged && printer.toPage() > 0 ? std::min(pages, printer.toPage()) : pages;
    if (first > last)
        return false;
    PrintFileTarget file(printer);
    QPrinter& device = file.Printer();
    QPainter painter;
    if (!file.Ready() || !painter.begin(&device))
        return file.Commit(false);
    if (choice.progress)
        choice.progress->Begin(last - first + 1);
    for (int page = first; page <= last; ++page) {
        if (choice.progress && !choice.progress->Step()) {
            Abandon(device, painter);
            return false;
        }
        if (page > first && !device.newPage()) {
            painter.end();
            return file.Commit(false);
        }
        painter.save();
        painter.scale(double(device.logicalDpiX()) / ScreenDpiX(), double(device.logicalDpiY()) / ScreenDpiY());
        const auto& [report, own] = job[std::size_t(page - 1)];
        PaintPage(painter, *report->layout, *report->font, own, report->secondLanguage);
        painter.restore();
    }
    return file.Commit(painter.end());
}
