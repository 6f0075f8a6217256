/*
 * Derives a day's weekday and short date once, from its time; both are stored, so a loaded day
 * takes its saved texts back.
 */
#include "records/CGBAttendanceCellRecord.h"

#include "model/AttendanceDates.h"
#include "platform/Archive.h"
#include "platform/EnglishDate.h"

CGBAttendanceCellRecord::CGBAttendanceCellRecord(std::int64_t date)
    : m_date(date)
    , m_weekday(EnglishDate::DayName(EnglishDate::LocalDate(date).dayOfWeek()))
    , m_dateText(FormatShortDate(date))
{
}

void CGBAttendanceCellRecord::Serialize(Archive& ar)
{
    ar.Io(m_weekday);
    ar.Io(m_dateText);
    ar.Io(m_date);
    ar.Io(m_extraText);
}
