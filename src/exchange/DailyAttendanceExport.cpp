/*
 * Writes one day's attendance marks as header lines and student rows, and tells whether a day
 * belongs to the class's attendance months. The export finds marks by the text of the long date,
 * while the school day test uses a number, so a caller using both has to pass the same day in each
 * form.
 */
#include "exchange/DailyAttendanceExport.h"

#include "exchange/CGBCSVFile.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "records/CGBAttendanceCategory.h"

QByteArray DailyAttendanceExport::Csv(const ExportClass& cls, const QString& longDate, const QString& teacherName)
{
    CGBCSVFile csv;
    const QString lines[] = {QStringLiteral("Attendance Date: ") + ExportTexts::WithoutCommas(longDate), teacherName,
        cls.className, cls.period, QString()};
    for (const QString& line : lines) {
        csv.WriteField(line, false);
        csv.EndLine();
    }
    bool anyMark = false;
    for (int i = 0; i < cls.StudentRecords(); ++i) {
        const CGBStudentRecord* student = cls.Student(i);
        const CGBAttendanceRecord* mark = student ? student->FindAttendance(longDate) : nullptr;
        if (!mark || mark->m_code.isEmpty())
            continue;
        csv.WriteName(student->NameUnmarked(), true);
        // The empty fields keep fixed columns: "Smith, John" with ID 123 and code T gives "Smith,
        // John,,123,,T,".
        for (const QString& field : {QString(), student->m_idNumber, QString(), mark->m_code})
            csv.WriteField(field, true);
        csv.EndLine();
        anyMark = true;
    }
    // Only a written row sets the flag, so a day whose marks all have empty codes gets this notice
    // too.
    if (!anyMark)
        csv.WriteField(QStringLiteral("No attendance information has been entered for this date."), true);
    return csv.Bytes();
}

bool DailyAttendanceExport::IsSchoolDay(const ExportClass& cls, std::int64_t day)
{
    if (!cls.attendanceMonths)
        return false;
    for (const auto& month : *cls.attendanceMonths) {
        if (month && month->FindDayColumn(day) >= 0)
            return true;
    }
    return false;
}
