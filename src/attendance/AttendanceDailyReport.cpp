/*
 * Lays out one day's attendance marks as positioned text cells and offers that layout as a report
 * descriptor. Layout measures the row texts to place the code column, then walks the students in
 * class order and adds two cells for each one with a non-empty mark. Kind wraps Layout in a
 * callback that takes the class, the day and the choice of names or numbers from the report
 * request.
 */
#include "attendance/AttendanceDailyReport.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"

#include <algorithm>

namespace {

constexpr int kLeft = 41;
constexpr int kTop = 3;

QString RowText(const CGBStudentRecord& student, bool showNumbers)
{
    return showNumbers ? student.m_idNumber : student.NameUnmarked();
}

} // namespace

const QString AttendanceDailyReport::kNoInformation
    = QStringLiteral("No attendance information has been entered for this date.");

ReportLayout AttendanceDailyReport::Layout(
    const CGDoc& doc, const QString& longDate, bool showNumbers, const TextMeasurer& font)
{
    ReportLayout layout;
    const int line = font.Height();
    layout.lineHeight = line;
    layout.bodyTop = kTop + 4 * line;
    const int digit = font.Width(QStringLiteral("0"));
    int nameWidth = 10 * digit;
    // The width covers students without a mark too, so the code column does not shift from one day
    // to the next.
    for (const auto& student : doc.m_students)
        nameWidth = std::max(nameWidth, font.Width(RowText(*student, showNumbers)));
    // With digits 8 pixels wide and names of 80 pixels, the codes start at 80 + 60 + 120 + 41 =
    // 301.
    const int codeX = int(nameWidth + 5 * digit * 1.5 + 15 * digit + kLeft);
    const int codeWidth = 15 * digit;
    const int first = layout.bodyTop + 2 * line;
    int y = first;
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        const CGBStudentRecord& student = *doc.m_students[row];
        const CGBAttendanceRecord* mark = student.FindAttendance(longDate);
        if (!mark || mark->m_code.isEmpty())
            continue;
        // Moving down only after the mark check keeps skipped students from leaving gaps.
        y += line + 1;
        CGBTextCell code = CGBTextCell::Set(mark->m_code, codeWidth, line + 1, codeX, y, CellKind::Points);
        CGBTextCell name = CGBTextCell::Set(
            RowText(student, showNumbers), nameWidth, line + 1, kLeft, y, CellKind::RowName);
        // This is the index in the class's student list, not the printed line, so the cells still
        // point to the right student when others were skipped.
        code.student = name.student = int(row);
        name.studentId = student.m_idValue;
        layout.body.push_back(code);
        layout.body.push_back(name);
    }
    if (layout.body.empty())
        layout.body.push_back(
            CGBTextCell::Set(kNoInformation, codeWidth, line + 1, codeX, first, CellKind::Points));
    const QString title = QStringLiteral("Attendance Report:  ") + longDate;
    const int contentWidth = codeX + codeWidth;
    const int titleWidth = font.Width(title);
    layout.header.push_back(CGBTextCell::Set(
        title, titleWidth, line, (contentWidth - titleWidth) / 2, layout.bodyTop, CellKind::StudentTitle));
    // Without any marks, y still equals first, which leaves room for the message line.
    layout.contentHeight = y + 2 * line;
    return layout;
}

const ReportKind& AttendanceDailyReport::Kind()
{
    static const ReportKind kind{
        .name = QStringLiteral("attendance-day"),
        .description = QStringLiteral("the daily attendance report of --date (Daily Attendance Report)"),
        .command = ID_ATTENDANCE_DAILY_REPORT,
        .contextBar = CONTEXT_BAR_PRINT,
        .options = ReportKind::kDay | ReportKind::kNumbers,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            return Layout(*request.doc, request.day, request.showNumbers, font);
        },
    };
    return kind;
}
