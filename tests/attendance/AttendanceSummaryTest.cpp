/*
 * Checks the attendance totals: how often a code occurs among a student's marks, the table of
 * those counts, and how a code is split for a column heading. Counting is a case-sensitive text
 * search in each mark's code, and the table applies it to every pair of student and code.
 */
#include "attendance/AttendanceSummary.h"
#include "model/CGBStudentRecord.h"

#include <gtest/gtest.h>

namespace {

// Sets nothing but the codes; counting does not need the marks' dates.
std::unique_ptr<CGBStudentRecord> StudentWith(const QStringList& marks)
{
    auto student = std::make_unique<CGBStudentRecord>();
    for (const QString& code : marks) {
        auto mark = std::make_unique<CGBAttendanceRecord>();
        mark->m_code = code;
        student->m_attendance.push_back(std::move(mark));
    }
    return student;
}

} // namespace

TEST(AttendanceSummary, CountsMarksContainingTheCode)
{
    const auto student = StudentWith({"Exc Abs", "Exc Abs", "Exc Abs H", "Unexc Abs", "Present", "Exc Abs Exc Abs"});
    struct Case {
        const char* code;
        int count;
    };
    // A mark counts once however often it contains the code: "Exc Abs Exc Abs" adds one, so the
    // first row gives 4 and not 5.
    const Case cases[] = {
        {"Exc Abs", 4},   // "Unexc Abs" is not counted: the search is case-sensitive
        {"H", 1},         // inside a merged mark
        {"Abs", 5},       // a shorter code counts every mark containing it
        {"", 6},          // the empty code counts every mark
        {"Tardy", 0},
        {"exc abs", 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(AttendanceSummary::Count(*student, QString::fromLatin1(k.code)), k.count) << k.code;
}

TEST(AttendanceSummary, TableHasOneRowPerStudentAndOneColumnPerCode)
{
    OwnedList<CGBStudentRecord> students;
    students.push_back(StudentWith({"Exc Abs", "H"}));
    // A student without marks still gets a row of zeros, which keeps row numbers equal to
    // positions in the student list.
    students.push_back(StudentWith({}));
    students.push_back(StudentWith({"H", "H"}));
    const AttendanceSummary summary(students, {"Exc Abs", "H"});
    ASSERT_EQ(summary.Rows(), 3);
    ASSERT_EQ(summary.Columns(), 2);
    EXPECT_EQ(summary.At(0, 0), 1);
    EXPECT_EQ(summary.At(0, 1), 1);
    EXPECT_EQ(summary.At(1, 1), 0);
    EXPECT_EQ(summary.At(2, 1), 2);
    EXPECT_EQ(AttendanceSummary(students, {}).Columns(), 0);
}

TEST(AttendanceSummary, CodesSplitAtTheirFirstBlankIntoTwoHeaderLines)
{
    using Lines = std::pair<QString, QString>;
    // A code without a blank goes on the second line, next to the column; after the first blank,
    // later ones stay in the text.
    EXPECT_EQ(AttendanceSummary::HeaderLines(QStringLiteral("Sch Activity")), Lines("Sch", "Activity"));
    EXPECT_EQ(AttendanceSummary::HeaderLines(QStringLiteral("Present")), Lines("", "Present"));
    EXPECT_EQ(AttendanceSummary::HeaderLines(QStringLiteral("Left early today")), Lines("Left", "early today"));
    EXPECT_EQ(AttendanceSummary::HeaderLines(QString()), Lines("", ""));
}
