/*
 * Checks how dates turn into spans of attendance columns and how those spans turn into journal
 * lines. The tests share one two-month class layout and ask for ranges by date; a span names a
 * month index and its first and last column, both included. A range lookup returns an optional,
 * which has no value when the starting date has no column, and the span list inside it is what
 * JournalLines then reads.
 */
#include "AttendanceClass.h"

#include "attendance/AttendanceRanges.h"

namespace {

// September 2 to October 31, 2024, Monday to Friday: September has 21 school days (the
// last two are Friday the 27th and Monday the 30th), October begins on Tuesday the 1st.
struct RangeClass : AttendanceClass {
    RangeClass() { SetUp(QDate(2024, 9, 2), QDate(2024, 10, 31)); }
};

std::vector<std::tuple<int, int, int>> Spans(const std::vector<AttendanceSpan>& spans)
{
    std::vector<std::tuple<int, int, int>> out;
    for (const AttendanceSpan& s : spans)
        out.emplace_back(s.month, s.first, s.last);
    return out;
}

} // namespace

// A week is five school days counted from the given date, not the calendar week around it: from
// Wednesday the 4th (column 2) it runs through Tuesday the 10th (column 6).
TEST(AttendanceRanges, WeekRunsOnIntoTheNextMonth)
{
    RangeClass c;
    const auto week = AttendanceRanges::Week(c.attendance, QDate(2024, 9, 27));
    ASSERT_TRUE(week);
    EXPECT_EQ(Spans(*week), (std::vector<std::tuple<int, int, int>>{{0, 19, 20}, {1, 0, 2}}));

    const auto wednesday = AttendanceRanges::Week(c.attendance, QDate(2024, 9, 4));
    ASSERT_TRUE(wednesday);
    EXPECT_EQ(Spans(*wednesday), (std::vector<std::tuple<int, int, int>>{{0, 2, 6}}));

    // The count stops at the last column set up, so October 30 yields two days instead of five.
    const auto last = AttendanceRanges::Week(c.attendance, QDate(2024, 10, 30));
    ASSERT_TRUE(last);
    EXPECT_EQ(Spans(*last), (std::vector<std::tuple<int, int, int>>{{1, 21, 22}}));

    // A date without a column is not moved to the nearest school day.
    EXPECT_FALSE(AttendanceRanges::Week(c.attendance, QDate(2024, 9, 7))); // a Saturday
    EXPECT_FALSE(AttendanceRanges::Week(c.attendance, QDate(2024, 11, 4)));
}

TEST(AttendanceRanges, JournalRangeIncludesItsLastDay)
{
    RangeClass c;
    const auto one = AttendanceRanges::Journal(c.attendance, QDate(2024, 9, 10), QDate(2024, 9, 10));
    ASSERT_TRUE(one);
    EXPECT_EQ(Spans(*one), (std::vector<std::tuple<int, int, int>>{{0, 6, 6}}));

    const auto across = AttendanceRanges::Journal(c.attendance, QDate(2024, 9, 30), QDate(2024, 10, 31));
    ASSERT_TRUE(across);
    EXPECT_EQ(Spans(*across), (std::vector<std::tuple<int, int, int>>{{0, 20, 20}, {1, 0, 22}}));

    // A backward range is still a valid request: the optional has a value, but its list is empty.
    // Compare the next check, where the start is a Sunday without a column and there is no value
    // at all.
    const auto backward = AttendanceRanges::Journal(c.attendance, QDate(2024, 10, 31), QDate(2024, 9, 30));
    ASSERT_TRUE(backward);
    EXPECT_TRUE(backward->empty());
    EXPECT_FALSE(AttendanceRanges::Journal(c.attendance, QDate(2024, 9, 1), QDate(2024, 9, 30)));
}

TEST(AttendanceRanges, JournalLinesListTheNonEmptyEntriesOfTheRange)
{
    RangeClass c;
    // Column 1 is September 3, one day before the range begins at column 2, so this entry has to
    // be left out.
    c.Month(0).DayColumn(1)->m_extraText = QStringLiteral("Before");
    c.Month(0).DayColumn(20)->m_extraText = QStringLiteral("Last of September");
    c.Month(1).DayColumn(22)->m_extraText = QStringLiteral("Halloween");
    const auto spans = AttendanceRanges::Journal(c.attendance, QDate(2024, 9, 4), QDate(2024, 10, 31));
    ASSERT_TRUE(spans);
    const std::vector<JournalLine> lines = AttendanceRanges::JournalLines(c.attendance, *spans);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].heading, QStringLiteral("Journal entry for Monday, 09/30/24"));
    EXPECT_EQ(lines[0].text, QStringLiteral("Last of September"));
    EXPECT_EQ(lines[1].heading, QStringLiteral("Journal entry for Thursday, 10/31/24"));
    EXPECT_EQ(lines[1].day.month, 1);
    EXPECT_EQ(lines[1].day.column, 22);
}
