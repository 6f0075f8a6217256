/*
 * Writes the attendance page of one student and searches its text for what should and should not
 * be there. The test gives a class its codes and marks first, then sets the student and the days
 * on the request, and last hands the request to the report kind. The second page uses the same
 * document and request, so only the emptied code list differs.
 */
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "document/CGDoc.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "studentreports/StudentAttendanceReport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

void Mark(CGDoc& doc, int student, const QDate& day, const char* code)
{
    auto mark = std::make_unique<CGBAttendanceRecord>();
    mark->SetDate(EnglishDate::LocalMidnight(day));
    mark->m_code = QString::fromLatin1(code);
    doc.m_students[std::size_t(student)]->m_attendance.push_back(std::move(mark));
}

// The page over a range counts the marks of its first and last day.
TEST(StudentAttendanceReport, PageCountsBothEndsOfTheRange)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(1).Build();
    doc->m_attendance.codes = QStringList({"Exc Abs", "Exc Tardy"});
    // The name is stored surname first, while the title shows "Ana Maria Lopez" and the file name
    // joins that same order with underscores.
    doc->m_students[0]->m_name = QStringLiteral("Lopez, Ana Maria");
    Mark(*doc, 0, QDate(2024, 9, 2), "Exc Abs");
    Mark(*doc, 0, QDate(2024, 9, 6), "Exc Abs");
    // This mark falls three days after the last day chosen, so its code is still listed, with a
    // count of 0, and its date is absent.
    Mark(*doc, 0, QDate(2024, 9, 9), "Exc Tardy");
    ReportRequest request = RequestOf(*doc);
    request.student = 0;
    request.firstDay = QDate(2024, 9, 2);
    request.lastDay = QDate(2024, 9, 6);
    CGBHTMLFile html;
    StudentAttendanceReport::Kind().WritePage(html, request);
    const QString page = html.Written();
    EXPECT_TRUE(page.contains(QStringLiteral("Attendance Information for Ana Maria Lopez")));
    EXPECT_TRUE(page.contains(QStringLiteral("From September 02, 2024 to September 06, 2024")));
    EXPECT_TRUE(page.contains(QStringLiteral("Exc Abs [2]")));
    EXPECT_TRUE(page.contains(QStringLiteral("Exc Tardy [0]")));
    EXPECT_TRUE(page.contains(QStringLiteral("September 06, 2024")));
    EXPECT_FALSE(page.contains(QStringLiteral("September 09, 2024")));
    EXPECT_EQ(StudentAttendanceReport::Kind().pageName(request), QStringLiteral("Ana_Maria_Lopez_Attendance_Report.html"));

    // The marks stay in place, so it is the lack of codes that brings the message.
    doc->m_attendance.codes.clear();
    CGBHTMLFile none;
    StudentAttendanceReport::Kind().WritePage(none, request);
    EXPECT_TRUE(none.Written().contains(QStringLiteral("No attendance information has been entered.")));
}

} // namespace
