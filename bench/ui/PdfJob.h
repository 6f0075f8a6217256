#pragma once

#include "reports/ReportLayout.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include <numeric>
#include <span>

// What the print benchmarks share: a printer writing a Letter PDF into a temporary
// folder, and the pages of a job of several reports.
class PdfJob
{
public:
    static QPrinter& SetUp(QPrinter& printer, const QTemporaryDir& dir, const QString& fileName)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(fileName));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return printer;
    }

    static int Pages(std::span<const ReportLayout> layouts)
    {
        return std::accumulate(layouts.begin(), layouts.end(), 0,
            [](int pages, const ReportLayout& layout) { return pages + layout.PageCount(); });
    }
};
