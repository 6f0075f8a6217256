#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class CGBAttendanceCellRecord;
class ClassAttendanceView;

// Day columns first to last (both included) of month `month`.
struct AttendanceSpan {
    int month = 0;
    int first = 0;
    int last = 0;
};

// A school day: its month and day column.
struct AttendanceDay {
    int month = 0;
    int column = 0;
};

// One journal entry of a printed range.
struct JournalLine {
    AttendanceDay day;
    QString heading; // "Journal entry for Monday, 09/02/24"
    QString text;
};

// The day ranges of the weekly print and the daily journal.
class AttendanceRanges
{
public:
    static const QString kWeekDateMessage;
    static const QString kJournalDatesMessage;

    // The column of the date in the class's months; when two months hold it, the later.
    // Empty when the date is not a school day of any month.
    static std::optional<AttendanceDay> FindDay(const ClassAttendanceView& attendance, const QDate& date);
    // A week from the date: as many school days as the class meets in a week, running on
    // into the next month when the date's month ends first (and stopping at the class's
    // last month). Empty when the date is not a school day.
    static std::optional<std::vector<AttendanceSpan>> Week(const ClassAttendanceView& attendance, const QDate& date);
    // The days from the starting date to the ending date, both included, month by month.
    // Empty when either date is not a school day; no spans when the end lies before the
    // start.
    static std::optional<std::vector<AttendanceSpan>> Journal(const ClassAttendanceView& attendance, const QDate& start,
        const QDate& end);
    // The non-empty journal entries of the spans, in order.
    static std::vector<JournalLine> JournalLines(const ClassAttendanceView& attendance,
        const std::vector<AttendanceSpan>& spans);
    // "Journal entry for " + weekday + ", " + short date.
    static QString JournalHeading(const CGBAttendanceCellRecord& day);
};
