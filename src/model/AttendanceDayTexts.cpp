/*
 * The first mark of a day formats its texts and leaves them in the map; later marks of that day
 * take them over.
 */
#include "model/AttendanceDayTexts.h"

#include "model/CGBAttendanceRecord.h"

void AttendanceDayTexts::SetDate(CGBAttendanceRecord& mark, std::int64_t day)
{
    const auto known = m_days.find(day);
    if (known == m_days.end()) {
        mark.SetDate(day);
        m_days.emplace(day, Texts{mark.m_longDate, mark.m_shortDate});
        return;
    }
    mark.m_time = day;
    mark.m_longDate = known->second.longDate;
    mark.m_shortDate = known->second.shortDate;
}
