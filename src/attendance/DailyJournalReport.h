#pragma once

#include "reports/ReportLayout.h"

#include <vector>

class ClassAttendanceView;
class TextMeasurer;
struct ReportHeader;
struct ReportKind;
struct AttendanceSpan;

// The printed daily journal: the month's name, then the non-empty journal entries of the
// chosen days two to a row, each under its heading and wrapped 200 pixels wide. A row that
// would start past 800 pixels, or pass the page's end before its first line, starts the
// next page, at its top; an entry longer than the rest of its page goes on at the top of
// the next.
class DailyJournalReport
{
public:
    // The body of one month.
    static ReportLayout Layout(const ClassAttendanceView& attendance, const AttendanceSpan& span,
        const TextMeasurer& font, const PageMetrics& page);
    // The journal of several months as one report, the date and the header lines on page 1:
    // each month with an entry in the range starts a new page (a range without any entry
    // prints its first month's name alone).
    static ReportLayout Layout(const ClassAttendanceView& attendance, const std::vector<AttendanceSpan>& spans,
        const ReportHeader& header, const TextMeasurer& font, const PageMetrics& page);
    // The report's descriptor: the journal from the request's first day to its last,
    // printed by its command.
    static const ReportKind& Kind();
};
