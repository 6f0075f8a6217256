#pragma once

#include "ScriptedDialogs.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

// The print dialog answered with a PDF file on Letter paper, every page.
inline void PrintTo(ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.Answer([path](QDialog* dialog) {
        QPrinter* printer = static_cast<QPrintDialog*>(dialog)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPrintRange(QPrinter::AllPages);
        dialog->setResult(QDialog::Accepted);
    });
}
