#pragma once

#include "platform/OwnedList.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class CGBAttendanceRecord;
class CGBStudentRecord;

// The attendance totals of a class: per student and code, the number of the student's
// marks whose code text contains the code. A mark holding several codes counts once for
// each of them; a code that occurs twice in one mark counts once. The search is exact and
// case-sensitive, so "Unexc Abs" is not counted under "Exc Abs", but a code "Abs" counts
// both, and an empty code counts every mark.
class AttendanceSummary
{
public:
    // Whether a mark holds a code: the one test of every count of codes.
    static bool Holds(const CGBAttendanceRecord& mark, const QString& code);
    static int Count(const CGBStudentRecord& student, const QString& code);
    // The two header lines of a code's column: the text before its first blank (empty
    // without one) and the text after it (the whole code without one).
    static std::pair<QString, QString> HeaderLines(const QString& code);

    // Counts of every student (rows, class order) and code (columns, list order).
    AttendanceSummary(const OwnedList<CGBStudentRecord>& students, const QStringList& codes);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int At(int row, int column) const { return m_counts[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)]; }

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<int> m_counts;
};
