#pragma once

#include <QByteArray>

struct ExportClass;

// The partner service's grade summary: a "#Class Header" section with the class's name,
// section, period and grading period, then per subject a "#Subject Header" and a
// "#Student Header" table of ID number, percent and grade (and the earlier periods'). No
// line ends with a comma.
class PartnerSummaryExport
{
public:
    // Every student row of the class.
    static QByteArray ClassSummary(const ExportClass& cls);
    // The student of one row; its section id is written unquoted. A row beyond a subject's
    // summary ends the file at that subject's column names.
    static QByteArray StudentSummary(const ExportClass& cls, int row);
};
