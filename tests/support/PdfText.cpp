/*
 * Runs pdftotext as a child process and reads what it prints, either the text of one page or the
 * whole document to count its pages.
 */
#include "support/PdfText.h"

#include <QProcess>

QString PdfPageText(const QString& pdf, int page)
{
    QProcess process;
    // The same number as first and last page limits the output to that page; the final "-" sends
    // it to standard output instead of a file.
    process.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    // pdftotext ends every page with a form feed.
    return int(process.readAllStandardOutput().count('\f'));
}
