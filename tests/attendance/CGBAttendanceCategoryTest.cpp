/*
 * Tests one month of the attendance grid: building its day columns from a date range and the
 * document's meeting days, finding a day, fitting the cell width to the marks, and storing the
 * month. Day headers form two rows that point to the same day records, so a change to a day shows
 * in both. Storage keeps that sharing by writing a day once and referring back to it, and loading
 * refuses headers that break the pattern. The width is measured with the document's font, which
 * the fixture sets before a month is built.
 */
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "platform/TextMeasurer.h"
#include "records/CGBAttendanceCategory.h"
#include "support/RecordBytes.h"
#include "support/TestEnvironment.h"

#include <QDate>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Days are identified by local midnight in seconds, narrowed here to the 32 bits that the month's
// range uses.
std::int32_t Midnight(int year, int month, int day)
{
    return std::int32_t(EnglishDate::LocalMidnight(QDate(year, month, day)));
}

// September 2024 begins on a Sunday.
struct MonthFixture {
    // Members are built in the order declared, so the environment exists before the document asks
    // for the global state, and it is destroyed after the document.
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
    FixedWidthMeasurer font{8};

    explicit MonthFixture(std::vector<std::int16_t> meetingDays)
    {
        doc.m_attendance.meetingDays = std::move(meetingDays);
        // The document points at this fixture's own font, so a fixture must stay where it was
        // built. Each character is 8 pixels wide, which makes the widths below easy to work out.
        doc.m_charWidths.font = &font;
        for (int i = 0; i < 3; ++i)
            doc.m_students.push_back(std::make_unique<CGBStudentRecord>());
    }
    void AddMark(int student, const QDate& date, const QString& code)
    {
        auto mark = std::make_unique<CGBAttendanceRecord>();
        mark->SetMark(EnglishDate::LocalMidnight(date), code);
        doc.m_students[std::size_t(student)]->m_attendance.push_back(std::move(mark));
    }
};

} // namespace

TEST(CGBAttendanceCategory, WeekdayMonthHasOneSharedDayRecordPerColumn)
{
    MonthFixture f({0, 1, 1, 1, 1, 1, 0});
    CGBAttendanceCategory month(Midnight(2024, 9, 1), Midnight(2024, 9, 30), &f.doc);
    EXPECT_EQ(month.m_name, QStringLiteral("September"));
    EXPECT_EQ(month.m_columnCount, 21);
    // Two rows of 21 headers: column c is found at c and again at 21 + c, and both must be the
    // same object, not an equal copy.
    ASSERT_EQ(month.m_dayHeaders.size(), 42u);
    for (int c = 0; c < 21; ++c)
        EXPECT_EQ(month.m_dayHeaders[std::size_t(c)], month.m_dayHeaders[std::size_t(21 + c)]);
    // The weekdays left out, counted from Sunday as 0: Sunday and Saturday.
    EXPECT_EQ(month.m_skipWeekdays, (std::vector<std::int16_t>{0, 6}));
    EXPECT_EQ(month.m_rowCount, 3);
    EXPECT_EQ(month.m_cellWidth, 80);
    const CGBAttendanceCellRecord* first = month.DayColumn(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_date, Midnight(2024, 9, 2));
    EXPECT_EQ(first->m_weekday, QStringLiteral("Monday"));
    EXPECT_EQ(first->m_dateText, QStringLiteral("09/02/24"));
    // Valid columns are 0 to 20; an index on either side gives null.
    EXPECT_EQ(month.DayColumn(21), nullptr);
    EXPECT_EQ(month.DayColumn(-1), nullptr);
}

TEST(CGBAttendanceCategory, FindsOnlyTheExactMidnightOfADay)
{
    MonthFixture f({1, 1, 1, 1, 1, 1, 1});
    CGBAttendanceCategory month(Midnight(2024, 9, 1), Midnight(2024, 9, 30), &f.doc);
    EXPECT_EQ(month.m_columnCount, 30);
    EXPECT_EQ(month.FindDayColumn(Midnight(2024, 9, 10)), 9);
    // Noon of a day that is in the month does not match: the time is compared exactly and not
    // rounded down to its day.
    EXPECT_EQ(month.FindDayColumn(Midnight(2024, 9, 10) + 12 * 3600), -1);
    EXPECT_EQ(month.FindDayColumn(Midnight(2024, 8, 31)), -1);
    EXPECT_EQ(month.FindDayColumn(Midnight(2024, 10, 1)), -1);
    // The lookup takes 64 bits, so even the extreme values must come back as not found.
    EXPECT_EQ(month.FindDayColumn(std::numeric_limits<std::int64_t>::max()), -1);
    EXPECT_EQ(month.FindDayColumn(std::numeric_limits<std::int64_t>::min()), -1);
}

TEST(CGBAttendanceCategory, WideCodesOfTheSameMonthNumberWidenTheCells)
{
    MonthFixture f({1, 1, 1, 1, 1, 1, 1});
    f.AddMark(0, QDate(2024, 10, 3), QString(20, QLatin1Char('o'))); // another month: ignored
    f.AddMark(1, QDate(2024, 9, 3), QStringLiteral("Exc Abs")); // 56 pixels
    CGBAttendanceCategory month(Midnight(2024, 9, 1), Midnight(2024, 9, 30), &f.doc);
    EXPECT_EQ(month.m_cellWidth, 80);
    // 12 characters of 8 pixels need 96, more than the 80 that the shorter code left in place. The
    // year does not matter, but the month does: October's 160 pixels never count.
    f.AddMark(2, QDate(2023, 9, 20), QString(12, QLatin1Char('s'))); // September of another year
    f.doc.m_students.push_back(std::make_unique<CGBStudentRecord>());
    // The new mark and student were added after the month was built, so the width and the row
    // count change with this call.
    month.FitCodeWidth();
    EXPECT_EQ(month.m_cellWidth, 96);
    EXPECT_EQ(month.m_rowCount, 4);
}

// Without a document there are no meeting days to choose from, hence no columns; the name comes
// from the dates alone.
TEST(CGBAttendanceCategory, MonthWithoutDocumentHasOnlyItsNameAndRange)
{
    CGBAttendanceCategory month(Midnight(2024, 2, 1), Midnight(2024, 2, 29), nullptr);
    EXPECT_EQ(month.m_name, QStringLiteral("February"));
    EXPECT_EQ(month.m_columnCount, 0);
    EXPECT_TRUE(month.m_dayHeaders.empty());
    EXPECT_EQ(month.m_cellWidth, 80);
    EXPECT_EQ(month.m_end, Midnight(2024, 2, 29));
}

TEST(CGBAttendanceCategory, RoundTripsWithEachDayWrittenOnceAndReferencedAgain)
{
    MonthFixture f({1, 1, 1, 1, 1, 1, 1});
    CGBAttendanceCategory month(Midnight(2024, 9, 4), Midnight(2024, 9, 6), &f.doc);
    // 96 is not what the marks would give, so finding it in the copy shows that the width was
    // stored and not worked out again.
    month.m_cellWidth = 96;
    month.DayColumn(1)->m_extraText = QStringLiteral("Fire drill");
    month.m_cells.push_back(std::make_unique<CGBCellRecord>());
    // An empty slot among the cells must survive too: the copy is expected to have two cells.
    month.m_cells.push_back(nullptr);

    const QByteArray bytes = ObjectBytes(month);
    // Objects: month 2, cell class 3 and cell 4, day class 5 and days 6..8; row 1 refers back.
    EXPECT_EQ(bytes.right(6), QByteArray::fromHex("0600" "0700" "0800"));
    EXPECT_EQ(bytes.count("CGBAttendanceCellRecord"), 1);

    auto copy = ExpectByteRoundTrip(month);
    ASSERT_TRUE(copy);
    // The name is not stored: the month read back is named after its dates.
    EXPECT_EQ(copy->m_name, QStringLiteral("September"));
    EXPECT_EQ(copy->m_start, month.m_start);
    EXPECT_EQ(copy->m_end, month.m_end);
    EXPECT_EQ(copy->m_columnCount, 3);
    EXPECT_EQ(copy->m_rowCount, 3);
    EXPECT_EQ(copy->m_cellWidth, 96);
    EXPECT_EQ(copy->m_cells.size(), 2u);
    ASSERT_EQ(copy->m_dayHeaders.size(), 6u);
    // The sharing must be rebuilt on loading; two separate records per day would let the rows
    // drift apart when one is edited.
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(copy->m_dayHeaders[c], copy->m_dayHeaders[c + 3]);
    EXPECT_EQ(copy->DayColumn(1)->m_extraText, QStringLiteral("Fire drill"));
    EXPECT_EQ(copy->DayColumn(2)->m_date, Midnight(2024, 9, 6));
    EXPECT_EQ(copy->DayColumn(2)->m_weekday, QStringLiteral("Friday"));
}

TEST(CGBAttendanceCellRecord, LayoutInFieldOrder)
{
    // Eight different bytes show both the width of the stored date and its byte order.
    CGBAttendanceCellRecord day(0x0102030405060708LL);
    day.m_weekday = QStringLiteral("Mon");
    day.m_dateText = QStringLiteral("d");
    day.m_extraText = QStringLiteral("x");
    // The class name has 23 characters, and 6 more bytes belong to the class header; the fields
    // begin after them. Each text is a length byte and its characters, and the date sits between
    // the date text and the extra text, lowest byte first.
    EXPECT_EQ(ObjectBytes(day).mid(6 + 23),
        QByteArray::fromHex("03") + QByteArray("Mon") + QByteArray::fromHex("0164" "0807060504030201" "0178"));
}

TEST(CGBAttendanceCategory, DayHeadersThatDoNotMatchTheColumnsFailTheLoad)
{
    MonthFixture f({1, 1, 1, 1, 1, 1, 1});
    using Headers = std::vector<std::shared_ptr<CGBAttendanceCellRecord>>;
    // Each call makes a new record, so day(4) and a hold the same date but are different objects.
    // The first case depends on this.
    auto day = [](int d) { return std::make_shared<CGBAttendanceCellRecord>(Midnight(2024, 9, d)); };
    const auto a = day(4);
    const auto b = day(5);
    struct Case {
        const char* what;
        std::int16_t columns;
        Headers headers;
    };
    // A loadable month has exactly two headers per column, none of them null, with row 1 repeating
    // row 0's objects in order. Three columns would need 6 headers and one column 2, so 4 headers
    // fit neither.
    const Case cases[] = {
        {"row 1 holds other day records", 2, {a, b, day(4), day(5)}},
        {"row 1 in another order", 2, {a, b, b, a}},
        {"a missing day", 2, {a, nullptr, a, nullptr}},
        {"more columns than days", 3, {a, b, a, b}},
        {"fewer columns than days", 1, {a, b, a, b}},
        {"a negative column count", -1, {}},
    };
    for (const Case& c : cases) {
        CGBAttendanceCategory month(Midnight(2024, 9, 4), Midnight(2024, 9, 5), &f.doc);
        // The fields are overwritten after a normal construction. Writing does not object to them,
        // so it is the load that has to throw.
        month.m_columnCount = c.columns;
        month.m_dayHeaders = c.headers;
        const QByteArray bytes = ObjectBytes(month);
        Archive in(bytes, ClassFileRegistry());
        EXPECT_THROW(in.ReadOwned<CGBAttendanceCategory>(), ArchiveException) << c.what;
    }
    // Zero columns with zero headers satisfy the rule, so an empty month still loads.
    CGBAttendanceCategory empty;
    EXPECT_TRUE(ExpectByteRoundTrip(empty));
}
