/*
 * Tallies codes once, in the constructor, into one flat vector laid out student by student, which
 * At later reads by row and column. Each count rests on the test in Holds.
 */
#include "attendance/AttendanceSummary.h"

#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"

bool AttendanceSummary::Holds(const CGBAttendanceRecord& mark, const QString& code)
{
    return mark.m_code.contains(code, Qt::CaseSensitive);
}

int AttendanceSummary::Count(const CGBStudentRecord& student, const QString& code)
{
    int count = 0;
    for (const auto& mark : student.m_attendance)
        count += mark && Holds(*mark, code) ? 1 : 0;
    return count;
}

std::pair<QString, QString> AttendanceSummary::HeaderLines(const QString& code)
{
    const qsizetype blank = code.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), code};
    // Only the first blank splits: "Exc Abs" has it at 3 and gives "Exc" and "Abs".
    return {code.left(blank), code.mid(blank + 1)};
}

AttendanceSummary::AttendanceSummary(const OwnedList<CGBStudentRecord>& students,
    const QStringList& codes)
    : m_rows(int(students.size()))
    , m_columns(int(codes.size()))
{
    m_counts.reserve(std::size_t(m_rows) * std::size_t(m_columns));
    for (const auto& student : students) {
        // A missing student still adds a zero per code, or the rows of later students would shift.
        for (const QString& code : codes)
            m_counts.push_back(student ? Count(*student, code) : 0);
    }
}
