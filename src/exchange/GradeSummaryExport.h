#pragma once

#include "exchange/ExportTexts.h"

#include <QByteArray>
#include <QString>

struct ExportClass;

// The grade-summary and assignment-category files of the current subject, as the grid
// shows them: they read the computed summary and the scores and never recalculate.
class GradeSummaryExport
{
public:
    // Date, class and subject lines, the heading line and one line per student row with
    // the summary cells ("0" for an empty or missing one) and the earlier-period cells.
    // Empty when the class has no current subject.
    static QByteArray SummaryCsv(const ExportClass& cls, StudentField field);
    // Category k (1-based) of the current subject: the school name when there is one, the
    // date, class, subject and category lines, the assignment IDs and maximum points, then
    // one line per student record with its scores. Empty when there is no such category.
    static QByteArray CategoryCsv(const ExportClass& cls, int category, StudentField field, const QString& schoolName);
};
