#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>

class CGBAttendanceRecord;

// The date texts of attendance marks, formatted once per school day and shared by every
// mark of that day: a class with a school year of attendance holds a mark per student and
// day, and formatting each one's dates dominated opening it.
class AttendanceDayTexts
{
public:
    // Sets the mark's day and both its date texts, as CGBAttendanceRecord::SetDate does.
    void SetDate(CGBAttendanceRecord& mark, std::int64_t day);

private:
    struct Texts {
        QString longDate;
        QString shortDate;
    };
    std::unordered_map<std::int64_t, Texts> m_days;
};
