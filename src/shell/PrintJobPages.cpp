/*
 * Carries a print job from its first page to its end. NewPage opens the file target and the
 * painter at the first page and turns the paper after that; End closes the painter, then commits
 * the file. Once m_failed is set, no further page starts and End commits the job as failed.
 */
#include "shell/PrintJobPages.h"

#include "shell/PrintFileTarget.h"

#include <QPainter>
#include <QPrinter>

PrintJobPages::PrintJobPages(QPrinter& printer)
    : m_printer(printer)
{
}

PrintJobPages::~PrintJobPages() = default;

QPainter* PrintJobPages::NewPage()
{
    if (m_failed)
        return nullptr;
    if (!m_painter) {
        m_file = std::make_unique<PrintFileTarget>(m_printer);
        m_painter = std::make_unique<QPainter>();
        if (!m_file->Ready() || !m_painter->begin(&m_file->Printer())) {
            m_painter.reset();
            m_failed = true;
            return nullptr;
        }
    } else if (!m_file->Printer().newPage()) {
        m_failed = true;
        return nullptr;
    }
    return m_painter.get();
}

bool PrintJobPages::End()
{
    if (!m_file)
        return false;
    // The painter's end comes before the m_failed test, so that it is ended after a failed page
    // too.
    const bool ended = (!m_painter || m_painter->end()) && !m_failed;
    m_painter.reset();
    const bool written = m_file->Commit(ended);
    m_file.reset();
    return written;
}

void PrintJobPages::Abandon()
{
    m_failed = true;
    // A file job cannot be aborted: it ends, and its file never takes the place of the
    // file it was to replace.
    if (m_painter && !m_file->Printer().abort())
        m_painter->end();
    m_painter.reset();
    m_file.reset();
}
