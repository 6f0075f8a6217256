/*
 * Carries one printed document through its dialog, progress and page count. A grid calls Ask first
 * and then NextPage once for each of its pages, printed or not, because the running count is what
 * the page range is tested against. A cancelled dialog, a stopped progress or a page that cannot
 * be started sets m_failed, and from then on Ask and NextPage refuse.
 */
#include "grid/ui/GridPrintJob.h"

#include "platform/JobProgress.h"
#include "shell/DialogRunner.h"
#include "shell/PrintRange.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <limits>

GridPrintJob::GridPrintJob(QPrinter& printer, Dialog dialog, QWidget* parent)
    : m_printer(printer)
    , m_dialog(dialog)
    , m_parent(parent)
    , m_document(printer)
{
}

GridPrintJob::~GridPrintJob()
{
    End();
}

void GridPrintJob::SetProgress(JobProgress* progress, int grids)
{
    m_progress = progress;
    m_grids = grids;
    m_progressBegun = false;
}

bool GridPrintJob::Ask(int pages)
{
    if (m_failed)
        return false;
    if (m_dialog == Dialog::None || Started())
        return StepProgress();
    QPrintDialog dialog(&m_printer, m_parent);
    // The later grids of a command add pages that nobody has counted yet.
    dialog.setMinMax(1, m_dialog == Dialog::OneGrid ? pages : std::numeric_limits<int>::max());
    m_printer.setFromTo(1, pages);
    // Cleared whatever the answer will be, so that no later grid shows the dialog again.
    m_dialog = Dialog::None;
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        return StepProgress();
    m_failed = true;
    return false;
}

bool GridPrintJob::StepProgress()
{
    if (!m_progress)
        return true;
    if (!m_progressBegun) {
        m_progress->Begin(m_grids);
        m_progressBegun = true;
    }
    if (m_progress->Step())
        return true;
    Abandon();
    return false;
}

void GridPrintJob::Abandon()
{
    m_failed = true;
    // Marked as ended so that a later End, the destructor's included, answers false and leaves the
    // abandoned document alone.
    m_ended = true;
    m_document.Abandon();
}

QPainter* GridPrintJob::NextPage()
{
    if (m_failed || m_ended)
        return nullptr;
    // Counted before the range test, so that skipped pages keep their numbers: with a range that
    // starts at 3, the first two calls return null without failing.
    ++m_pages;
    // The later grids of a command add pages that nobody has counted: a range left open
    // runs to the end of the document.
    if (!PrintRange::Of(m_printer).Contains(m_pages))
        return nullptr;
    QPainter* painter = m_document.NewPage();
    m_failed = painter == nullptr;
    return painter;
}

bool GridPrintJob::End()
{
    if (m_ended)
        return m_written;
    m_ended = true;
    m_written = m_document.End();
    return m_written;
}
