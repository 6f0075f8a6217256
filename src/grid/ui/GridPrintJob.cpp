#include "grid/ui/GridPrintJob.h"

#include <QPainter>
#include <QPrinter>

GridPrintJob::GridPrintJob(QPrinter& printer)
    : m_printer(printer)
{
}

GridPrintJob::~GridPrintJob()
{
    End();
}

QPainter* GridPrintJob::NextPage()
{
    if (!m_painter) {
        if (m_pages > 0)
            return nullptr; // ended
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            return nullptr;
        }
    } else if (!m_printer.newPage()) {
        return nullptr;
    }
    ++m_pages;
    return m_painter.get();
}

bool GridPrintJob::End()
{
    if (!m_painter)
        return false;
    const bool written = m_painter->end();
    m_painter.reset();
    return written && m_pages > 0;
}
