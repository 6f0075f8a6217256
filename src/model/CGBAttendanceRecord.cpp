/*
 * Builds attendance marks from a day and formats both date texts from that one time, so SetDate
 * keeps the three in step.
 */
#include "model/CGBAttendanceRecord.h"

#include "model/AttendanceDates.h"
#include "platform/Archive.h"
#include "platform/EnglishDate.h"

std::unique_ptr<CGBAttendanceRecord> CGBAttendanceRecord::FromLongDate(const QString& longDate, const QString& code)
{
    const std::optional<std::int64_t> day = ParseMarkDate(longDate);
    if (!day)
        return nullptr;
    auto mark = std::make_unique<CGBAttendanceRecord>();
    mark->SetMark(*day, code);
    return mark;
}

void CGBAttendanceRecord::Serialize(Archive& ar)
{
    // Reading restores the code alone; time and date texts stay as they were until SetDate is
    // called.
    ar.Io(m_code);
    QString reserved;
    ar.Io(reserved);
}

void CGBAttendanceRecord::SetMark(std::int64_t day, const QString& code)
{
    m_code = code;
    SetDate(day);
}

void CGBAttendanceRecord::SetDate(std::int64_t day)
{
    m_time = day;
    const QDate date = EnglishDate::LocalDate(day);
    m_longDate = EnglishDate::LongDate(date);
    m_shortDate = FormatShortDate(date);
}
