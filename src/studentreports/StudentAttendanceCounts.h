#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CGBAttendanceRecord;
class CGBStudentRecord;

// A student's attendance by code over the days chosen: for every code of the class, how
// many of the student's marks hold it and the dates of those marks. A mark holds a code as
// the attendance summary counts it; the first and the last day chosen both count.
class StudentAttendanceCounts
{
public:
    // Marks dated before this (seconds) are counted but their dates are not listed.
    static constexpr std::int64_t kFirstListedTime = 600000001;

    struct Code {
        QString code;
        int count = 0;
        QStringList dates; // the marks' long dates
    };

    // Without a first and a last day (either invalid), every mark counts.
    static std::vector<Code> Of(const CGBStudentRecord& student, const QStringList& codes, const QDate& first,
        const QDate& last);
    // Whether the mark's day lies from the first to the last day, both included.
    static bool OnChosenDays(const CGBAttendanceRecord& mark, const QDate& first, const QDate& last);
};
