#pragma once

#include <QString>

// The text of one page (1-based) of a PDF file as pdftotext lays it out; empty past the
// last page.
QString PdfPageText(const QString& pdf, int page);
// The number of pages of a PDF file, counted by pdftotext.
int PdfPageCount(const QString& pdf);
