#pragma once

#include "reports/ReportLayout.h"

class CGDoc;
class TextMeasurer;
struct ReportKind;

// The attendance of one day as a report: the title "Attendance Report:  " with the date,
// then a line for every student with a mark that day, the name (or ID number) and the
// mark's codes; a day without marks says so.
class AttendanceDailyReport
{
public:
    static const QString kNoInformation;

    // `longDate` is the day in the long form ("September 04, 2024").
    static ReportLayout Layout(
        const CGDoc& doc, const QString& longDate, bool showNumbers, const TextMeasurer& font);
    // The report's descriptor: the day of the request, shown by its command.
    static const ReportKind& Kind();
};
