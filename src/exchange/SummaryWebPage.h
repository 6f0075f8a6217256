#pragma once

#include "exchange/ExportTexts.h"

#include <QByteArray>

struct ExportClass;

// The grade summary of the current subject as a web page: today's date and the class name,
// then a table with a heading row and one row per student row, read from the computed
// summary as the grid shows it. The teacher's texts (names, class, subject and category
// names) are escaped, so a name holding & < > or characters above 127 reads as typed.
class SummaryWebPage
{
public:
    // The page's bytes (ASCII, CR LF line ends); empty when the class has no current subject.
    static QByteArray Bytes(const ExportClass& cls, StudentField field);
};
