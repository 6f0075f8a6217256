#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// How the class keeps attendance: whether it was set up, the codes a mark may use, the
// months kept, the days of the week the class meets and the working date.
struct AttendanceSetUp {
    std::uint8_t setUp = 0;
    QStringList codes;
    QStringList monthNames;
    std::vector<std::int16_t> meetingDays; // 7 weekday flags, Sunday first
    QString currentDate;                   // working date, long form
};
