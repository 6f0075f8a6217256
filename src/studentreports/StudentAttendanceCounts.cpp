/*
 * Counts a student's attendance marks for each requested code, optionally within a range of days,
 * and collects the dates to list beside each count.
 */
#include "studentreports/StudentAttendanceCounts.h"

#include "attendance/AttendanceSummary.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"

#include <QDateTime>

bool StudentAttendanceCounts::OnChosenDays(const CGBAttendanceRecord& mark, const QDate& first, const QDate& last)
{
    // One invalid end is enough to lift the limit, so every mark then counts.
    if (!first.isValid() || !last.isValid())
        return true;
    // The time is turned into a local calendar day, and both end days are included.
    const QDate day = QDateTime::fromSecsSinceEpoch(mark.m_time).date();
    return first <= day && day <= last;
}

std::vector<StudentAttendanceCounts::Code> StudentAttendanceCounts::Of(const CGBStudentRecord& student,
    const QStringList& codes, const QDate& first, const QDate& last)
{
    std::vector<Code> counts;
    counts.reserve(std::size_t(codes.size()));
    for (const QString& code : codes) {
        // Entries follow the order of the codes, and a code without marks keeps its entry with
        // count 0.
        Code entry{code, 0, {}};
        for (const auto& mark : student.m_attendance) {
            if (!mark || !AttendanceSummary::Holds(*mark, code) || !OnChosenDays(*mark, first, last))
                continue;
            ++entry.count;
            // Earlier marks are counted but not listed, so there can be fewer dates than the count
            // says.
            if (mark->m_time >= kFirstListedTime)
                entry.dates << mark->m_longDate;
        }
        counts.push_back(std::move(entry));
    }
    return counts;
}
