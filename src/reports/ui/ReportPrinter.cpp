#include "reports/ui/ReportPrinter.h"

#include "reports/ui/ReportPrintJob.h"
#include "shell/AfterFirstPaint.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <future>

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

namespace {

// Loads the libraries of the print plugins on a thread of its own, once per program: the
// loading (the plugin, the printing system's client library) is most of what the first
// printer costs. The libraries stay loaded, so the printer made afterwards finds them.
const std::shared_future<void>& PrintLibrariesLoaded()
{
    static const std::shared_future<void> loaded = std::async(std::launch::async, [] {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport"));
        for (const QString& name : plugins.entryList(QDir::Files))
            QLibrary(plugins.filePath(name)).load();
    }).share();
    return loaded;
}

// Works the screen's page out once the print libraries are loaded, looking again a moment
// later while they are not.
void ScreenMetricsWhenLoaded(QObject& context)
{
    constexpr int kLookAgainMs = 20;
    if (PrintLibrariesLoaded().wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ReportPrinter::ScreenMetrics();
        return;
    }
    QTimer::singleShot(kLookAgainMs, &context, [&context] { ScreenMetricsWhenLoaded(context); });
}

} // namespace

const PageMetrics& ReportPrinter::ScreenMetrics()
{
    static const PageMetrics page = [] {
        PrintLibrariesLoaded().wait();
        return DefaultMetrics();
    }();
    return page;
}

void ReportPrinter::PrepareScreenMetrics(QWidget& window)
{
    AfterFirstPaint::Run(window, window, [&window] { ScreenMetricsWhenLoaded(window); });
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
