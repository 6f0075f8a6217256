#include "reports/ui/ReportPrintJob.h"

#include "platform/JobProgress.h"
#include "reports/ReportLayout.h"
#include "reports/ui/ReportPainter.h"
#include "reports/ui/ReportPrinter.h"
#include "shell/DialogRunner.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <limits>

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

ReportPrintJob::ReportPrintJob(QPrinter& printer)
    : m_printer(printer)
    , m_document(printer)
{
}

ReportPrintJob::~ReportPrintJob()
{
    if (!m_ended)
        Abandon();
}

bool ReportPrintJob::Begin(const PrintChoice& choice, int pages)
{
    KeepPageBuffers();
    if (!choice.batchMode && !choice.printDirect) {
        QPrintDialog dialog(&m_printer, choice.parent);
        dialog.setMinMax(1, pages > 0 ? pages : std::numeric_limits<int>::max());
        if (DialogRunner::Exec(dialog) != QDialog::Accepted) {
            m_failed = true;
            return false;
        }
    }
    m_range = PrintRange::Of(m_printer, pages);
    m_progress = choice.progress;
    if (m_progress && pages > 0)
        m_progress->Begin(std::max(0, m_range.last - m_range.first + 1));
    return true;
}

QPainter* ReportPrintJob::NextPage()
{
    ++m_pages;
    if (!m_range.Contains(m_pages))
        return nullptr;
    if (m_progress && !m_progress->Step()) {
        Abandon();
        return nullptr;
    }
    return m_document.NewPage();
}

bool ReportPrintJob::Add(const ReportLayout& layout, const ReportFont& font, bool secondLanguage)
{
    for (int page = 1; page <= layout.PageCount() && !Failed(); ++page) {
        QPainter* painter = NextPage();
        if (!painter)
            continue;
        // The painter of the job keeps its scale, pen and font from page to page: it is
        // scaled once, and a report painter is made when the font changes.
        if (!m_report) {
            const QPaintDevice& device = *painter->device();
            painter->scale(double(device.logicalDpiX()) / ReportPrinter::ScreenDpiX(),
                double(device.logicalDpiY()) / ReportPrinter::ScreenDpiY());
        }
        if (!m_report || m_report->Font() != font)
            m_report.emplace(*painter, font, &m_texts);
        m_report->PaintPage(layout, page, secondLanguage);
        m_texts.EndShowing(kKeptTexts);
    }
    return !Failed();
}

bool ReportPrintJob::End()
{
    if (m_ended)
        return false;
    m_ended = true;
    m_report.reset();
    return m_document.End();
}

void ReportPrintJob::Abandon()
{
    m_failed = true;
    m_ended = true;
    m_report.reset();
    m_document.Abandon();
}
