/*
 * Runs the attendance verb of the command-line tool on saved class files and checks the files,
 * output and exit codes. Change chains the edits: each successful run's output file becomes the
 * input of the next, and Current loads the latest one from disk. The order of the calls in a test
 * therefore matters, as an edit needs the days that an earlier setup made.
 */
#include "attendance/ClassAttendance.h"
#include "MarklowToolFixture.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "records/CGBAttendanceCategory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class AttendanceToolTest : public MarklowToolTest
{
protected:
    // Runs an attendance action that writes OUT from IN and makes OUT the next IN.
    Run Change(const QString& action, const QStringList& options)
    {
        // Numbered names (out1.mkb, out2.mkb) keep a run from writing over its own input. A failed
        // run uses up a number but leaves m_class on the last good file.
        const QString out = Path(QStringLiteral("out%1.mkb").arg(++m_step));
        const Run run = Tool(QStringList{QStringLiteral("attendance"), action, m_class, out} + options);
        if (run.exitCode == 0)
            m_class = out;
        return run;
    }
    std::unique_ptr<CGDoc> Current() const
    {
        auto doc = std::make_unique<CGDoc>(AppState::Global());
        EXPECT_TRUE(doc->OnOpenDocument(m_class));
        return doc;
    }

    // A class without attendance.
    QString PlainClass()
    {
        auto doc = ClassGenerator::Generate({.students = 5, .categories = 1, .assignments = 2, .attendanceMarks = 0});
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("in.mkb"))));
        return Path(QStringLiteral("in.mkb"));
    }

    // Initialised before m_step, so PlainClass must not depend on that counter.
    QString m_class = PlainClass();
    int m_step = 0;
};

} // namespace

TEST_F(AttendanceToolTest, SetsUpEditsAndSummarises)
{
    Run run = Change(QStringLiteral("setup"),
        {"--start", "2024-09-02", "--end", "2024-10-31", "--days", "Mon,Wed,Fri"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    {
        auto doc = Current();
        EXPECT_EQ(doc->m_attendance.monthNames, QStringList({"September", "October"}));
        // From Monday, September 2, the month has five Mondays, four Wednesdays and four Fridays:
        // 13 columns.
        EXPECT_EQ(ClassAttendance(*doc).Month(0)->m_columnCount, 13);
    }
    ASSERT_EQ(Change("edit", {"--row", "2", "--date", "2024-09-04", "--code", "Exc Abs"}).exitCode, 0);
    // Repeats the code just entered for September 4 on the month's other Wednesdays, which is why
    // September 25 has a record below.
    ASSERT_EQ(Change("edit", {"--row", "2", "--date", "2024-09-04", "--fill-day"}).exitCode, 0);
    // Given for row 1, yet a holiday belongs to the whole class: the check below finds its "H" on
    // the fifth student.
    ASSERT_EQ(Change("edit", {"--row", "1", "--date", "2024-09-06", "--holiday"}).exitCode, 0);
    ASSERT_EQ(Change("edit", {"--row", "1", "--date", "2024-10-02", "--journal", "Field trip"}).exitCode, 0);
    {
        auto doc = Current();
        EXPECT_TRUE(doc->m_students[1]->FindAttendance(QStringLiteral("September 25, 2024")));
        EXPECT_EQ(doc->m_students[4]->FindAttendance(QStringLiteral("September 06, 2024"))->m_code,
            QStringLiteral("H"));
    }

    run = Tool({"attendance", "summary", m_class});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json.value("codes").toArray().first().toString(), QStringLiteral("Exc Abs"));
    const QJsonArray students = json.value("students").toArray();
    ASSERT_EQ(students.size(), 5);
    // The second student's excused absences fall on September 4, 11, 18 and 25, hence 4.
    EXPECT_EQ(students[1].toObject().value("counts").toArray().first().toInt(), 4);

    // The end date counts: the only entry lies on October 2 itself.
    run = Tool({"attendance", "journal", m_class, "--start", "2024-09-02", "--end", "2024-10-02"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, QByteArray("Journal entry for Wednesday, 10/02/24\nField trip\n\n"));

    ASSERT_EQ(Change("delete", {}).exitCode, 0);
    EXPECT_TRUE(Current()->m_attendanceMonths.empty());
}

TEST_F(AttendanceToolTest, StopsWithTheMessageWhereTheProgramWould)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // September 2024 to September 2025 touches 13 calendar months, one too many; the second case
    // ends a day before it starts. The journal is refused because this class has no attendance set
    // up.
    const Case cases[] = {
        {{"setup", m_class, Path("x.mkb"), "--start", "2024-09-02", "--end", "2025-09-02"}, "at most 12 months"},
        {{"setup", m_class, Path("x.mkb"), "--start", "2024-09-02", "--end", "2024-09-01"}, "before the starting"},
        {{"journal", m_class, "--start", "2024-09-02", "--end", "2024-09-03"}, "not within this grading period"},
    };
    for (const Case& k : cases) {
        const Run run = Tool(QStringList{"attendance"} + k.arguments);
        EXPECT_EQ(run.exitCode, 3) << k.message;
        EXPECT_TRUE(run.err.contains(k.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(Path("x.mkb")));
    }
    // A row and a date without anything to do there is a usage error, exit code 2.
    const Run usage = Tool({"attendance", "edit", m_class, Path("x.mkb"), "--row", "1", "--date", "2024-09-02"});
    EXPECT_EQ(usage.exitCode, 2);
    // Complete options, but without a setup the date is no attendance day: exit code 1.
    const Run notADay = Change("edit", {"--row", "1", "--date", "2024-09-02", "--delete"});
    EXPECT_EQ(notADay.exitCode, 1);
}
