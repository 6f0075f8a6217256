/*
 * Gives attendance tests a class in memory with its own test environment. The constructor builds
 * and names the students but sets up no attendance: a test calls SetUp before it asks for a Month
 * or its days. Marks can then be added through an editor or directly with Mark, and read back with
 * MarkOn.
 */
#pragma once

#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// A class of a few students whose attendance is set up by the set-up operation.
struct AttendanceClass {
    // Members are built in this order and destroyed in reverse: `doc` refers to what `built` owns,
    // and `attendance` works on `doc`, so neither may move above what it needs.
    TestEnvironment env;
    std::unique_ptr<CGDoc> built;
    CGDoc& doc;
    ClassAttendance attendance{doc};

    explicit AttendanceClass(int students = 3)
        : built(ClassBuilder().Students(students).Categories(1).Assignments(1).Build())
        , doc(*built)
    {
        for (int i = 0; i < students; ++i)
            doc.m_students[std::size_t(i)]->m_name = QStringLiteral("Student %1").arg(i + 1);
        // Clears the modified flag, so that a test sees only the changes it makes itself.
        doc.SetModified(false, false);
    }

    AttendanceOutcome SetUp(const QDate& start, const QDate& end,
        std::optional<MeetingDays> days = AttendanceCalendar::MondayToFriday())
    {
        return AttendanceSetUpOperation::Apply(attendance, {start, end, days, std::nullopt}, env.prompt(), &env.profile());
    }

    CGBAttendanceCategory& Month(int index) const
    {
        CGBAttendanceCategory* month = attendance.Month(index);
        // A failed EXPECT does not stop the test, so the index must name a month that was set up.
        EXPECT_TRUE(month);
        return *month;
    }
    static QDate DayOf(const CGBAttendanceCategory& month, int column)
    {
        return EnglishDate::LocalDate(month.DayColumn(column)->m_date);
    }
    // The code text of a student's mark on a date; empty when there is none.
    QString MarkOn(int row, const QDate& date) const
    {
        const CGBAttendanceRecord* mark = doc.m_students[std::size_t(row)]->FindAttendance(EnglishDate::LongDate(date));
        return mark ? mark->m_code : QString();
    }
    void Mark(int row, const QDate& date, const QString& code)
    {
        // Goes past the editor, so any code text can be stored, whether or not it is in the
        // class's list.
        auto mark = std::make_unique<CGBAttendanceRecord>();
        mark->SetMark(EnglishDate::LocalMidnight(date), code);
        doc.m_students[std::size_t(row)]->AddAttendance(std::move(mark));
    }
};
