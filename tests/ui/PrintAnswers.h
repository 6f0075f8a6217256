#pragma once

#include "ScriptedDialogs.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>

// The print dialog answered with a PDF file on Letter paper, every page; `accepted` runs
// as the dialog is accepted.
inline void PrintTo(ScriptedDialogs& dialogs, const QString& path, const std::function<void()>& accepted = {})
{
    dialogs.Answer([path, accepted](QDialog* dialog) {
        if (accepted)
            accepted();
        QPrinter* printer = static_cast<QPrintDialog*>(dialog)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPrintRange(QPrinter::AllPages);
        dialog->setResult(QDialog::Accepted);
    });
}
