#include "attendance/AttendanceSummary.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "studentreports/StudentAttendanceCounts.h"

#include <gtest/gtest.h>

namespace {

struct Mark {
    QDate day;
    const char* code;
};

CGBStudentRecord StudentWith(std::initializer_list<Mark> marks)
{
    CGBStudentRecord student;
    for (const Mark& m : marks) {
        auto mark = std::make_unique<CGBAttendanceRecord>();
        mark->SetDate(EnglishDate::LocalMidnight(m.day));
        mark->m_code = QString::fromLatin1(m.code);
        student.m_attendance.push_back(std::move(mark));
    }
    return student;
}

const QDate kMon(2024, 9, 2);

// The days chosen count from the first to the last, both included; a mark holds a code by
// the attendance summary's test, so a day with two codes counts under each.
TEST(StudentAttendanceCounts, CountsTheFirstAndLastDayChosen)
{
    const CGBStudentRecord student = StudentWith({
        {kMon, "Exc Abs"},
        {kMon.addDays(1), "Unexc Abs"},
        {kMon.addDays(2), "Exc Abs Sch Activity"},
        {kMon.addDays(3), "Exc Tardy"},
        {kMon.addDays(4), "Exc Abs"},
    });
    const QStringList codes = {"Exc Abs", "Unexc Abs", "Sch Activity", "Exc Tardy"};
    struct Case {
        QDate first;
        QDate last;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{}, {}, {3, 1, 1, 1}},                          // no range: every mark
        {kMon, kMon.addDays(4), {3, 1, 1, 1}},           // both ends counted
        {kMon.addDays(1), kMon.addDays(3), {1, 1, 1, 1}}, // the Monday and Friday left out
        {kMon.addDays(2), kMon.addDays(2), {1, 0, 1, 0}}, // one day
        {kMon.addDays(3), kMon.addDays(1), {0, 0, 0, 0}}, // the end before the start
    };
    for (const Case& k : cases) {
        const auto counts = StudentAttendanceCounts::Of(student, codes, k.first, k.last);
        ASSERT_EQ(counts.size(), codes.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(counts[i].code, codes[qsizetype(i)]);
            EXPECT_EQ(counts[i].count, k.counts[i]) << counts[i].code.toStdString() << " " << k.first.toString().toStdString();
        }
    }
    // Over the whole period the counts are the attendance summary's.
    for (const auto& count : StudentAttendanceCounts::Of(student, codes, {}, {}))
        EXPECT_EQ(count.count, AttendanceSummary::Count(student, count.code)) << count.code.toStdString();
}

TEST(StudentAttendanceCounts, ListsTheDatesOfMarksFromTheFirstListedTime)
{
    CGBStudentRecord student = StudentWith({{kMon, "Exc Abs"}, {kMon.addDays(7), "Exc Abs"}});
    auto early = std::make_unique<CGBAttendanceRecord>();
    early->m_code = QStringLiteral("Exc Abs");
    early->m_time = StudentAttendanceCounts::kFirstListedTime - 1;
    early->m_longDate = QStringLiteral("January 05, 1989");
    student.m_attendance.push_back(std::move(early));

    const auto counts = StudentAttendanceCounts::Of(student, {QStringLiteral("Exc Abs")}, {}, {});
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].count, 3);
    EXPECT_EQ(counts[0].dates, QStringList({"September 02, 2024", "September 09, 2024"}));
}

} // namespace
