#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

// What the print benchmarks share: a printer writing a Letter PDF into a temporary folder.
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
};
