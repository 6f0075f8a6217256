#include "reports/ui/ReportPrinter.h"

#include "platform/JobProgress.h"
#include "reports/ui/ReportPainter.h"
#include "shell/DialogRunner.h"
#include "shell/PageText.h"
#include "shell/PrintFileTarget.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The PDF engine behind every print job, on paper or to a file, takes two buffers of 16 MB
// for each page it writes out and frees them again. By default the C library maps such
// blocks anew, or hands the freed top of the heap back to the system, each time, so every
// page faults fresh memory in: most of a long job's time. Blocks that size come from the
// heap, and up to 64 MB of freed heap stays with the program, so the pages of a job reuse
// the same memory.
void KeepPageBuffers()
{
#ifdef __GLIBC__
    static const bool kept = [] {
        constexpr int kMegabyte = 1 << 20;
        mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
        mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
        return true;
    }();
    (void)kept;
#endif
}

} // namespace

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
    PageText texts;
    ReportPainter(painter, font, &texts).PaintPage(layout, page, secondLanguage);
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
    KeepPageBuffers();
    QPainter painter;
    if (!file.Ready() || !painter.begin(&device))
        return file.Commit(false);
    if (choice.progress)
        choice.progress->Begin(last - first + 1);
    painter.scale(double(device.logicalDpiX()) / ScreenDpiX(), double(device.logicalDpiY()) / ScreenDpiY());
    // A text is shaped once for the whole job (the labels of every student's report) while
    // the job keeps no more than 4,096 texts; past that, the texts of the last page stay
    // and the others (the names and marks of earlier students) go. A report painter paints
    // the pages of each font in turn.
    constexpr qsizetype kKeptTexts = 4096;
    PageText texts;
    std::optional<ReportPainter> report;
    const ReportFont* reportFont = nullptr;
    for (int page = first; page <= last; ++page) {
        if (choice.progress && !choice.progress->Step()) {
            Abandon(device, painter);
            return false;
        }
        if (page > first && !device.newPage()) {
            painter.end();
            return file.Commit(false);
        }
        const auto& [inJob, own] = job[std::size_t(page - 1)];
        if (!reportFont || *inJob->font != *reportFont) {
            reportFont = inJob->font;
            report.emplace(painter, *reportFont, &texts);
        }
        report->PaintPage(*inJob->layout, own, inJob->secondLanguage);
        texts.EndShowing(kKeptTexts);
    }
    return file.Commit(painter.end());
}
