#include "exchange/DailyAttendanceExport.h"

#include "attendance/CGBAttendanceCategory.h"
#include "attendance/CGBAttendanceRecord.h"
#include "exchange/CGBCSVFile.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "model/CGBStudentRecord.h"

QByteArray DailyAttendanceExport::Csv(const ExportClass& cls, const QString& longDate, const QString& teacherName)
{
    CGBCSVFile csv;
    const QString lines[] = {QStringLiteral("Attendance Date: ") + ExportTexts::WithoutCommas(longDate), teacherName,
        cls.className, cls.period, QString()};
    for (const QString& line : lines) {
        csv.WriteString(line);
        csv.EndLine();
    }
    bool anyMark = false;
    for (int i = 0; i < cls.StudentRecords(); ++i) {
        const CGBStudentRecord* student = cls.Student(i);
        const CGBAttendanceRecord* mark = student ? student->FindAttendance(longDate) : nullptr;
        if (!mark || mark->m_code.isEmpty())
            continue;
        for (const QString& field : {student->m_name, QString(), student->m_idNumber, QString(), mark->m_code})
            csv.WriteField(field, true);
        csv.EndLine();
        anyMark = true;
    }
    if (!anyMark)
        csv.WriteField(QStringLiteral("No attendance information has been entered for this date."), true);
    return csv.Bytes();
}

bool DailyAttendanceExport::FindSchoolDay(const ExportClass& cls, std::int64_t day, int* month, int* column)
{
    bool found = false;
    const int months = cls.attendanceMonths ? int(cls.attendanceMonths->size()) : 0;
    for (int m = 0; m < months; ++m) {
        const CGBAttendanceCategory* attendance = (*cls.attendanceMonths)[std::size_t(m)].get();
        const int c = attendance ? attendance->FindDayColumn(day) : -1;
        if (c < 0)
            continue;
        *month = m;
        *column = c;
        found = true;
    }
    return found;
}
