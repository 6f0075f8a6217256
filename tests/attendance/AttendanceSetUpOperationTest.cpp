/*
 * Runs the attendance set-up operation against an in-memory class and checks the months, the
 * stored settings, the student marks and the messages it leaves behind. Dates and meeting days go
 * in as a request; the outcome is Done, Stopped for a range that cannot be used, or Declined when
 * the user answers No. Several tests clear the modified flag after their preparation, so that a
 * set flag afterwards can come from nothing but the step under test. Prompt answers must be queued
 * before the call that asks.
 */
#include "AttendanceClass.h"

#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "records/AttendanceCodes.h"

namespace {

// Meeting days run from Sunday to Saturday, so the two true values at the ends are Sunday and
// Saturday.
const MeetingDays kWeekends{true, false, false, false, false, false, true};

// Reduces a month to its day numbers, so that a failed comparison shows which days are extra or
// absent.
std::vector<int> DaysOfMonth(const CGBAttendanceCategory& month)
{
    std::vector<int> days;
    for (int c = 0; c < month.m_columnCount; ++c)
        days.push_back(AttendanceClass::DayOf(month, c).day());
    return days;
}

} // namespace

TEST(AttendanceSetUpOperation, SchoolYearMakesOneMonthPerCalendarMonth)
{
    AttendanceClass c;
    ASSERT_EQ(c.SetUp(QDate(2008, 9, 2), QDate(2009, 6, 12)), AttendanceOutcome::Done);
    EXPECT_EQ(c.doc.m_attendance.monthNames,
        QStringList({"September", "October", "November", "December", "January", "February", "March", "April",
            "May", "June"}));
    EXPECT_EQ(c.doc.m_attendance.setUp, 1);
    EXPECT_EQ(c.doc.m_attendance.meetingDays, (std::vector<std::int16_t>{0, 1, 1, 1, 1, 1, 0}));
    EXPECT_TRUE(c.doc.IsModified());
    EXPECT_EQ(c.doc.SubjectInFront()->m_gradesUpToDate, 0);

    EXPECT_EQ(AttendanceClass::DayOf(c.Month(0), 0), QDate(2008, 9, 2));
    EXPECT_EQ(AttendanceClass::DayOf(c.Month(1), 0), QDate(2008, 10, 1)); // a Wednesday
    // Holidays are not skipped: January 1, 2009 is a Thursday and gets a column like other
    // weekdays.
    EXPECT_EQ(AttendanceClass::DayOf(c.Month(4), 0), QDate(2009, 1, 1));
    const CGBAttendanceCategory& june = c.Month(9);
    EXPECT_EQ(AttendanceClass::DayOf(june, june.m_columnCount - 1), QDate(2009, 6, 12));
    // June 1, 2009 is a Monday, so June 1 to 12 is two full weeks of five days.
    EXPECT_EQ(june.m_columnCount, 10);
    int days = 0;
    for (int m = 0; m < 10; ++m) {
        const CGBAttendanceCategory& month = c.Month(m);
        for (int col = 0; col < month.m_columnCount; ++col) {
            const int weekday = AttendanceClass::DayOf(month, col).dayOfWeek();
            // Qt numbers weekdays from Monday as 1 to Sunday as 7, so a value below 6 means Monday
            // to Friday.
            EXPECT_LT(weekday, 6) << month.m_name.toStdString() << " " << col;
            ++days;
        }
    }
    // By month: 21 + 23 + 20 + 23 + 22 + 20 + 22 + 22 + 21 + 10 = 204. A day lost or doubled where
    // two months meet would change this sum even though the weekday check above still passes.
    EXPECT_EQ(days, 204);
}

TEST(AttendanceSetUpOperation, MonthsTakeTheirDaysFromTheCalendar)
{
    struct Case {
        const char* what;
        QDate start;
        QDate end;
        MeetingDays days;
        std::vector<int> expected;
    };
    const MeetingDays everyDay{true, true, true, true, true, true, true};
    // Each row looks at the first month alone. The range ending in March 2009 shows that February
    // stops at the 28th, and the last row that a month with no meeting days is still created, with
    // zero columns.
    const Case cases[] = {
        {"inside one month", QDate(2024, 9, 10), QDate(2024, 9, 13), AttendanceCalendar::MondayToFriday(),
            {10, 11, 12, 13}},
        {"February of a leap year", QDate(2008, 2, 25), QDate(2008, 2, 29), everyDay, {25, 26, 27, 28, 29}},
        {"February of a common year", QDate(2009, 2, 25), QDate(2009, 3, 31), everyDay, {25, 26, 27, 28}},
        {"weekend meeting days", QDate(2024, 9, 1), QDate(2024, 9, 15), kWeekends, {1, 7, 8, 14, 15}},
        {"an ending date on the first of a month", QDate(2024, 9, 30), QDate(2024, 10, 1), everyDay, {30}},
        {"a week without meeting days", QDate(2024, 9, 1), QDate(2024, 9, 30), MeetingDays{}, {}},
    };
    for (const Case& k : cases) {
        AttendanceClass c;
        ASSERT_EQ(c.SetUp(k.start, k.end, k.days), AttendanceOutcome::Done) << k.what;
        EXPECT_EQ(DaysOfMonth(c.Month(0)), k.expected) << k.what;
    }
    // The end date is included even when it is the first of a month: October exists and holds that
    // single day.
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 30), QDate(2024, 10, 1), everyDay);
    EXPECT_EQ(DaysOfMonth(c.Month(1)), std::vector<int>{1});
}

TEST(AttendanceSetUpOperation, RefusesABackwardRangeAndMoreThanTwelveMonths)
{
    struct Case {
        QDate start;
        QDate end;
        QString message;
    };
    // September 1, 2024 to September 1, 2025 touches 13 calendar months, although it is just one
    // day over a year. The last range passes January 2038, where a signed 32-bit count of seconds
    // since 1970 runs out.
    const Case cases[] = {
        {QDate(2024, 9, 10), QDate(2024, 9, 9), AttendanceSetUpOperation::kEndBeforeStart},
        {QDate(2024, 9, 1), QDate(2025, 9, 1), AttendanceSetUpOperation::kTooManyMonths},
        {QDate(2037, 9, 1), QDate(2038, 6, 1), AttendanceSetUpOperation::kOutsideFileDates},
    };
    for (const Case& k : cases) {
        AttendanceClass c;
        // A valid January comes first, so that a refusal can be seen to leave the existing months
        // in place.
        c.SetUp(QDate(2024, 1, 8), QDate(2024, 1, 12));
        c.doc.SetModified(false, false);
        EXPECT_EQ(c.SetUp(k.start, k.end), AttendanceOutcome::Stopped);
        ASSERT_EQ(c.env.prompt().Messages().size(), 1u);
        EXPECT_EQ(c.env.prompt().Messages()[0].text, k.message);
        EXPECT_EQ(c.doc.m_attendance.monthNames, QStringList{"January"});
        EXPECT_FALSE(c.doc.IsModified());
    }
    // The largest range allowed: it ends one day before the refused one and touches exactly 12
    // calendar months.
    AttendanceClass twelve;
    EXPECT_EQ(twelve.SetUp(QDate(2024, 9, 1), QDate(2025, 8, 31)), AttendanceOutcome::Done);
    EXPECT_EQ(twelve.attendance.MonthCount(), 12);
}

TEST(AttendanceSetUpOperation, CancelledMeetingDaysKeepTheStoredOnesOrMondayToFriday)
{
    AttendanceClass fresh;
    ASSERT_TRUE(fresh.doc.m_attendance.meetingDays.empty());
    // An empty optional stands for meeting days that were cancelled. With nothing stored yet,
    // Monday to Friday applies, which leaves out both Sundays, the 1st and the 8th.
    fresh.SetUp(QDate(2024, 9, 1), QDate(2024, 9, 8), std::nullopt);
    EXPECT_EQ(DaysOfMonth(fresh.Month(0)), (std::vector<int>{2, 3, 4, 5, 6}));

    AttendanceClass weekends;
    weekends.SetUp(QDate(2024, 9, 1), QDate(2024, 9, 8), kWeekends);
    EXPECT_EQ(weekends.attendance.StoredMeetingDays(), kWeekends);
    // Now there are stored days to fall back on, so October gets Saturday the 5th and Sunday the
    // 6th.
    weekends.SetUp(QDate(2024, 10, 1), QDate(2024, 10, 6), std::nullopt);
    EXPECT_EQ(DaysOfMonth(weekends.Month(0)), (std::vector<int>{5, 6}));
}

TEST(AttendanceSetUpOperation, ModifyKeepsMarksAndMovesJournalEntriesToTheirDates)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 10, 31));
    c.Mark(1, QDate(2024, 9, 10), QStringLiteral("Exc Abs"));
    c.Month(0).DayColumn(6)->m_extraText = QStringLiteral("Fire drill"); // September 10
    c.Month(1).DayColumn(0)->m_extraText = QStringLiteral("Field trip"); // October 1

    // The earlier start puts August in front, so September moves from index 0 to 1 and October
    // from 1 to 2. Entries must follow their dates: kept by index, "Fire drill" would land in
    // August. Every day with an entry survives, so no question is expected.
    ASSERT_EQ(c.SetUp(QDate(2024, 8, 26), QDate(2024, 10, 31)), AttendanceOutcome::Done);
    EXPECT_TRUE(c.env.prompt().Messages().empty());
    const CGBAttendanceCategory& september = c.Month(1);
    const int column = september.FindDayColumn(EnglishDate::LocalMidnight(QDate(2024, 9, 10)));
    EXPECT_EQ(september.DayColumn(column)->m_extraText, QStringLiteral("Fire drill"));
    EXPECT_EQ(c.Month(2).DayColumn(0)->m_extraText, QStringLiteral("Field trip"));
    EXPECT_EQ(c.MarkOn(1, QDate(2024, 9, 10)), QStringLiteral("Exc Abs"));
    EXPECT_EQ(c.doc.m_rebuildPanes, 1);
}

TEST(AttendanceSetUpOperation, DroppingJournalEntriesIsAskedBeforeAnythingChanges)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 10, 31));
    c.Month(1).DayColumn(0)->m_extraText = QStringLiteral("Field trip");
    c.doc.SetModified(false, false);
    const QStringList codes = c.doc.m_attendance.codes;

    // The shorter range drops October and with it one journal entry, which is what triggers the
    // question.
    c.env.prompt().QueueAnswer(Prompt::Answer::No);
    // The request differs from the class in its end date, meeting days and codes together, so the
    // checks after the No can catch any of the three being stored before the question is answered.
    const AttendanceSetUpRequest shorter{QDate(2024, 9, 2), QDate(2024, 9, 30), kWeekends, QStringList{"Tardy"}};
    EXPECT_EQ(AttendanceSetUpOperation::Apply(c.attendance, shorter, c.env.prompt(), &c.env.profile()),
        AttendanceOutcome::Declined);
    ASSERT_EQ(c.env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(c.env.prompt().Messages()[0].text.startsWith(QStringLiteral("1 journal entries")));
    EXPECT_EQ(c.attendance.MonthCount(), 2);
    EXPECT_EQ(c.Month(1).DayColumn(0)->m_extraText, QStringLiteral("Field trip"));
    EXPECT_EQ(c.attendance.StoredMeetingDays(), AttendanceCalendar::MondayToFriday());
    EXPECT_EQ(c.doc.m_attendance.codes, codes);
    EXPECT_FALSE(c.doc.IsModified());

    // The same request again, this time without a queued No, goes through. The new codes must
    // reach both the document and the profile.
    EXPECT_EQ(AttendanceSetUpOperation::Apply(c.attendance, shorter, c.env.prompt(), &c.env.profile()),
        AttendanceOutcome::Done);
    EXPECT_EQ(c.attendance.MonthCount(), 1);
    EXPECT_EQ(c.doc.m_attendance.codes, QStringList{"Tardy"});
    EXPECT_EQ(LoadAttendanceCodes(c.env.profile()), QStringList{"Tardy"});
}

TEST(AttendanceSetUpOperation, DeleteAsksThenRemovesMonthsAndEveryMark)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30));
    c.Mark(0, QDate(2024, 9, 3), QStringLiteral("Exc Abs"));
    // This mark lies outside the months that are set up. Delete has to clear it too, so removing
    // marks month by month would not be enough.
    c.Mark(2, QDate(2023, 5, 3), QStringLiteral("H"));
    c.doc.SetModified(false, false);

    c.env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_EQ(AttendanceSetUpOperation::Delete(c.attendance, c.env.prompt()), AttendanceOutcome::Declined);
    EXPECT_EQ(c.attendance.MonthCount(), 1);
    EXPECT_EQ(c.MarkOn(0, QDate(2024, 9, 3)), QStringLiteral("Exc Abs"));
    EXPECT_FALSE(c.doc.IsModified());

    EXPECT_EQ(AttendanceSetUpOperation::Delete(c.attendance, c.env.prompt()), AttendanceOutcome::Done);
    EXPECT_EQ(c.attendance.MonthCount(), 0);
    EXPECT_TRUE(c.doc.m_attendance.monthNames.isEmpty());
    EXPECT_EQ(c.doc.m_attendance.setUp, 0);
    for (const auto& student : c.doc.m_students)
        EXPECT_TRUE(student->m_attendance.empty());
    // The meeting days outlive the deletion, one value per weekday, and remain available to a
    // later set-up.
    EXPECT_EQ(c.doc.m_attendance.meetingDays.size(), 7u);
    EXPECT_TRUE(c.doc.IsModified());

    // Setting up the same month again must not bring the old mark back.
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30));
    EXPECT_TRUE(c.MarkOn(0, QDate(2024, 9, 3)).isEmpty());
}

TEST(AttendanceSetUpOperation, SetUpMonthsSurviveTheClassFile)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 11, 15));
    c.Month(1).DayColumn(3)->m_extraText = QStringLiteral("Assembly");
    c.Mark(2, QDate(2024, 10, 4), QStringLiteral("Exc Abs"));
    // The class goes through its file bytes into a second document, so what is checked below comes
    // from the stored form and not from objects shared with the first one.
    CGDoc copy{AppState::Global()};
    ASSERT_TRUE(copy.ReadClassFile(c.doc.WriteClassFile())) << copy.LastError().toStdString();
    ClassAttendance read(copy);
    ASSERT_EQ(read.MonthCount(), 3);
    EXPECT_EQ(read.Month(1)->DayColumn(3)->m_extraText, QStringLiteral("Assembly"));
    EXPECT_EQ(read.Month(2)->m_columnCount, c.Month(2).m_columnCount);
    // Marks are looked up by their date text, with a two-digit day.
    EXPECT_TRUE(copy.m_students[2]->FindAttendance(QStringLiteral("October 04, 2024")));
}
