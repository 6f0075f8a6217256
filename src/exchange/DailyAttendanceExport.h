#pragma once

#include "platform/ProgramName.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

struct ExportClass;

// The marks of one school day: five header lines (date, teacher, class, period, an empty
// line), then one line per student with a mark that day, in class order.
class DailyAttendanceExport
{
public:
    // The message shown when no school day of an attendance month is chosen.
    static inline const QString& kTitle = ProgramName::kTitle;
    static inline const QString kSelectDayText = QStringLiteral("Select a month from the Attendance menu and click on a day.");

    // The day is named by its long date ("%B %d, %Y"), the key of the students' marks.
    static QByteArray Csv(const ExportClass& cls, const QString& longDate, const QString& teacherName);
    // Whether an attendance month of the class has a day column for the day at local
    // midnight `day`.
    static bool IsSchoolDay(const ExportClass& cls, std::int64_t day);
};
