#pragma once

#include "reports/ReportLayout.h"

#include <vector>

class ClassAttendance;
class TextMeasurer;
struct ReportKind;
struct AttendanceSpan;

// The printed daily journal of one month: the month's name, then the non-empty journal
// entries of the chosen days two to a row, each under its heading and wrapped 200 pixels
// wide. A row that ends past 800 pixels ends the page; the next page starts at the top.
class DailyJournalReport
{
public:
    static ReportLayout Layout(
        const ClassAttendance& attendance, const AttendanceSpan& span, const TextMeasurer& font);
    // The journal of several months as one report: each month starts a new page.
    static ReportLayout Layout(
        const ClassAttendance& attendance, const std::vector<AttendanceSpan>& spans, const TextMeasurer& font);
    // The report's descriptor: the journal from the request's first day to its last,
    // printed by its command.
    static const ReportKind& Kind();
};
