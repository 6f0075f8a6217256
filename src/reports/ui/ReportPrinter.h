#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"

#include <QPageSize>

#include <span>
#include <vector>

class JobProgress;
class QPrinter;
class QWidget;

// How a print job is started.
struct PrintChoice {
    bool batchMode = false;   // a caller prints one report of a run: no print dialog
    bool printDirect = false; // the later prints of a run: no print dialog
    QWidget* parent = nullptr; // owner of the print dialog
    JobProgress* progress = nullptr; // steps once per printed page; a stop abandons the job
};

// Prints laid-out reports on a QPrinter: page 1 carries the header items, each page the
// date (or page 1 only, as the layout says) and the body items of its page, later pages
// moved up as the layout asks. One screen pixel prints as printer-DPI / screen-DPI printer
// pixels, so a report prints at its screen size. Pages come from the page-break markers;
// a page range prints exactly those pages, each as it stands in the whole report.
class ReportPrinter
{
public:
    // The layouts' page height for a printer: its printable height in whole inches at the
    // screen's logical DPI; positive for any printer.
    static PageMetrics MetricsFor(const QPrinter& printer);
    // Letter where the locale measures in inches (United States), else A4.
    static QPageSize DefaultPageSize();
    // The page height of the default printer on the default paper, for reports laid out
    // before any print job: positive even when no printer is installed.
    static PageMetrics DefaultMetrics();
    // The page the screen lays reports out for: DefaultMetrics, worked out once. Making a
    // printer takes milliseconds (the print plugin is loaded), and the screen draws no page
    // breaks, so a report laid out again looks the same whatever the page; Print lays out
    // for the printer it prints on.
    static const PageMetrics& ScreenMetrics();
    // Works ScreenMetrics out once `window` has been painted, while the program is idle, so
    // that the first report the teacher shows makes no printer; the print plugin's
    // libraries are loaded on a thread of their own first, so that no step of the window's
    // holds it long.
    static void PrepareScreenMetrics(QWidget& window);
    static int ScreenDpiX();
    static int ScreenDpiY();

    // Shows the print dialog unless the choice says not to, then prints the printer's page
    // range (every page when none is set). False when the dialog was cancelled, the progress
    // stopped the job, or the printer failed (the teacher is told); a file printed to is
    // replaced only by a whole document.
    static bool Print(QPrinter& printer, const ReportLayout& layout, const ReportFont& font,
        const PrintChoice& choice, bool secondLanguage = false);
    // Several reports as one job (the reports of the chosen students): one print dialog,
    // each report from a new page, a page range counting the pages of the whole job.
    static bool Print(QPrinter& printer, std::span<const ReportLayout> layouts, const ReportFont& font,
        const PrintChoice& choice, bool secondLanguage = false);
};
