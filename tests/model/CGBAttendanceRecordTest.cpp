/*
 * Checks how one attendance mark is stored and how its date texts and its time are turned into
 * each other. The byte tests write a mark, compare the exact bytes and read them back; the date
 * tests go from a time to two English texts and from a long text back to local midnight. A mark
 * stored by itself carries its code but no date, so the two halves are tested apart.
 */
#include "model/AttendanceDates.h"
#include "model/CGBAttendanceRecord.h"
#include "platform/EnglishDate.h"
#include "support/RecordBytes.h"

#include <QDate>

#include <gtest/gtest.h>

#include <limits>

TEST(CGBAttendanceRecord, WritesItsCodeAndOneEmptyText)
{
    CGBAttendanceRecord mark;
    mark.SetMark(EnglishDate::LocalMidnight(QDate(2009, 1, 5)), QStringLiteral("Exc Abs Unexc Tardy"));
    // The word 1300 is 19, low byte first: the length of the class name. The byte 13 is 19 again,
    // now the length of the code, and the closing 00 is a second text of length zero.
    EXPECT_EQ(ObjectBytes(mark),
        QByteArray::fromHex("ffff00001300") + QByteArray("CGBAttendanceRecord") + QByteArray::fromHex("13")
            + QByteArray("Exc Abs Unexc Tardy") + QByteArray::fromHex("00"));
    auto copy = ExpectByteRoundTrip(mark);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_code, mark.m_code);
    // The date travels in the class file's attendance block: alone, the mark has none.
    EXPECT_EQ(copy->m_longDate, QString());
    EXPECT_EQ(copy->m_time, 0);
}

TEST(CGBAttendanceRecord, ReservedTextIsReadAndDropped)
{
    // After the class name come the code, 01 41 for "A", and a second text of three characters,
    // which a rewrite must reduce to 00.
    const QByteArray bytes = QByteArray::fromHex("ffff00001300") + QByteArray("CGBAttendanceRecord")
        + QByteArray::fromHex("0141") + QByteArray::fromHex("03") + QByteArray("xyz");
    auto mark = ReadObject<CGBAttendanceRecord>(bytes);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->m_code, QStringLiteral("A"));
    EXPECT_EQ(ObjectBytes(*mark).right(3), QByteArray::fromHex("014100"));
}

TEST(CGBAttendanceRecord, DateTextsFollowTheTime)
{
    CGBAttendanceRecord mark;
    mark.m_code = QStringLiteral("H");
    mark.SetDate(EnglishDate::LocalMidnight(QDate(2009, 1, 5)));
    EXPECT_EQ(mark.m_longDate, QStringLiteral("January 05, 2009"));
    EXPECT_EQ(mark.m_shortDate, QStringLiteral("01/05/09"));
    EXPECT_EQ(mark.m_code, QStringLiteral("H"));

    // A time from a damaged file that no calendar reaches leaves both texts empty.
    for (std::int64_t time : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // The mark still holds the texts of January 5 here, so the empty results show that SetDate
        // clears old texts and does not just skip the update.
        mark.SetDate(time);
        EXPECT_EQ(mark.m_longDate, QString()) << time;
        EXPECT_EQ(mark.m_shortDate, QString()) << time;
    }
}

TEST(AttendanceDates, LongDatesOfMarks)
{
    struct Case {
        const char* text;
        QDate date; // invalid: no day
    };
    const Case cases[] = {
        {"May 05, 2009", QDate(2009, 5, 5)},      // "May " with its blank
        {"January 05, 2009", QDate(2009, 1, 5)},
        {"December 31, 1999", QDate(1999, 12, 31)},
        {"March 5, 2024", QDate(2024, 3, 5)},     // one-digit day
        {"May 01, 2075", QDate(2075, 5, 1)},      // a year past 2050 stays
        {"may 05, 2009", QDate()},                // month prefixes are case-sensitive
        {"Mai 05, 2009", QDate()},                // another language
        {"Mayo 05, 2009", QDate()},
        {"February 30, 2009", QDate()},           // no such day
        {"May 05 2009", QDate()},                 // no comma, no day
        {"May 05, 1899", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        // The result is optional because a refused text must differ from every time, zero
        // included.
        const std::optional<std::int64_t> day = ParseMarkDate(QString::fromLatin1(c.text));
        if (!c.date.isValid()) {
            EXPECT_FALSE(day) << c.text;
            EXPECT_EQ(CGBAttendanceRecord::FromLongDate(QString::fromLatin1(c.text), QStringLiteral("A")), nullptr);
            continue;
        }
        ASSERT_TRUE(day) << c.text;
        EXPECT_EQ(*day, EnglishDate::LocalMidnight(c.date)) << c.text;
    }
    // Reading accepts a one-digit day, but the texts are built anew from the date, so "March 5"
    // comes back as "March 05".
    auto mark = CGBAttendanceRecord::FromLongDate(QStringLiteral("March 5, 2024"), QStringLiteral("T"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->m_longDate, QStringLiteral("March 05, 2024"));
    EXPECT_EQ(mark->m_shortDate, QStringLiteral("03/05/24"));
    EXPECT_EQ(mark->m_code, QStringLiteral("T"));
}
