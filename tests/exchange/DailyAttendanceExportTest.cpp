/*
 * Checks the CSV of one day's attendance: heading lines, an empty line, then a row for each
 * student marked on that date. The marks are added to a small class first, and the export then
 * reads that class through an ExportClass.
 */
#include "model/CGBAttendanceRecord.h"
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

namespace {

void Mark(CGDoc& doc, int row, const char* day, const char* code)
{
    doc.m_students[std::size_t(row)]->AddAttendance(
        CGBAttendanceRecord::FromLongDate(QString::fromLatin1(day), QString::fromLatin1(code)));
}

const char* const kHeader = "Attendance Date: March 05 2024\r\n\"Ms. O'Hara, Room 4\"\r\nAlgebra 1\r\n3rd\r\n\r\n";

} // namespace

TEST(DailyAttendanceExportTest, WritesTheStudentsMarkedThatDayInClassOrder)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    // Marks go in for rows 2, 2, 1 and 0, but the output follows class order. Both codes of row 2
    // share one cell, "T E", and row 1 drops out because its mark is for the next day.
    Mark(*doc, 2, "March 05, 2024", "T");
    Mark(*doc, 2, "March 05, 2024", "E");
    Mark(*doc, 1, "March 06, 2024", "A");
    Mark(*doc, 0, "March 05, 2024", "A");
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    const QString teacher = QStringLiteral("Ms. O'Hara, Room 4");
    EXPECT_EQ(DailyAttendanceExport::Csv(cls, QStringLiteral("March 05, 2024"), teacher).toStdString(),
        std::string(kHeader) + "Smith, John,,101,,A,\r\nMary Ann Nu\xF1" "ez,,103,,T E,\r\n");
    // A day without marks keeps the heading and ends in a message with a comma but no line end.
    EXPECT_EQ(DailyAttendanceExport::Csv(cls, QStringLiteral("March 07, 2024"), teacher).toStdString(),
        "Attendance Date: March 07 2024\r\n\"Ms. O'Hara, Room 4\"\r\nAlgebra 1\r\n3rd\r\n\r\n"
        "No attendance information has been entered for this date.,");
}
