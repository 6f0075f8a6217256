/*
 * Lists one student's attendance, a line for each code with its count and then the dates, in two
 * forms: Layout places text cells for a page and WriteHtml writes a web page. Both take their
 * wording from TitleLine, RangeLine and AttendanceCodeLine and ask StudentAttendanceCounts::Of for
 * the counts, so the two show the same lines. The constructor looks the student up once, and a
 * null m_student means that only the header lines are produced. Kind() describes the report to the
 * program, and its callbacks build a short-lived report from the request they are given.
 */
#include "studentreports/StudentAttendanceReport.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "platform/EnglishDate.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/StudentAttendanceCounts.h"
#include "studentreports/StudentReportPart.h"

namespace {

constexpr int kAttendanceX = 43;
constexpr int kAttendanceDateX = 83;
constexpr int kAttendanceWidth = 400;
constexpr int kAttendanceTableWidth = 400;
const QString kAttendanceGap = QStringLiteral("    ");

// A code "A" held by 4 marks reads "A [4]". The count can be higher than the number of dates
// listed below it, because marks dated before kFirstListedTime are counted without a date.
QString AttendanceCodeLine(const StudentAttendanceCounts::Code& code)
{
    return code.code + QStringLiteral(" [") + QString::number(code.count) + QStringLiteral("]");
}

} // namespace

const QString StudentAttendanceReport::kNoAttendance = QStringLiteral("No attendance information has been entered.");

// The request is copied, but m_student only points at a record found through it, so the class
// document has to outlive the report.
StudentAttendanceReport::StudentAttendanceReport(const ReportRequest& request)
    : m_request(request)
    , m_student(StudentReportPart::Student(request))
{
}

// One valid day alone is no range. Of() follows the same rule and then counts every mark, so the
// range line appears just when the counts are limited to it.
bool StudentAttendanceReport::HasRange() const
{
    return m_request.firstDay.isValid() && m_request.lastDay.isValid();
}

QString StudentAttendanceReport::FileName() const
{
    return m_student ? StudentReportPart::PageFileName(m_student->NameUnmarked(), StudentReportPart::Page::Attendance)
                     : QString();
}

QString StudentAttendanceReport::TitleLine() const
{
    return QStringLiteral("Attendance Information for ") + NameFirstLast(m_student->NameUnmarked());
}

QString StudentAttendanceReport::RangeLine() const
{
    return QStringLiteral("From ") + EnglishDate::LongDate(m_request.firstDay) + QStringLiteral(" to ")
        + EnglishDate::LongDate(m_request.lastDay);
}

ReportLayout StudentAttendanceReport::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const int lh = font.Height();
    ReportLayout layout = m_request.header.Start(lh);
    if (!IsValid())
        return layout;
    PageCursor cursor(layout, page, layout.bodyTop);
    // The page check comes first, because the cell takes its place from cursor.y; the step of one
    // line afterwards puts the next line under this one.
    const auto line = [&](const QString& text, int x, std::uint32_t kind) {
        cursor.BreakUnlessFits(lh);
        layout.body.push_back(CGBTextCell::Set(text, kAttendanceWidth, lh, x, cursor.y, kind));
        cursor.y += lh;
    };
    line(TitleLine(), kAttendanceX, CellKind::Label);
    if (HasRange())
        line(RangeLine(), kAttendanceX, CellKind::Label);
    cursor.y += lh;
    const QStringList& codes = m_request.doc->m_attendance.codes;
    if (codes.isEmpty())
        line(kNoAttendance, kAttendanceX, CellKind::Label);
    for (const auto& code : StudentAttendanceCounts::Of(*m_student, codes, m_request.firstDay, m_request.lastDay)) {
        line(AttendanceCodeLine(code), kAttendanceX, CellKind::Label);
        for (const QString& date : code.dates)
            line(date, kAttendanceDateX, CellKind::Label);
    }
    // cursor.y already stands below the last line, so this leaves two empty lines at the end: with
    // a line height of 16 and the last line at 400, y is 416 and the height 448.
    layout.contentHeight = cursor.y + 2 * lh;
    return layout;
}

void StudentAttendanceReport::WriteHtml(CGBHTMLFile& html) const
{
    // The header lines, the class line naming the class's period.
    const ReportHeader& header = m_request.header;
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    if (!header.school.isEmpty())
        html.WriteLines(header.school);
    html.WriteLines(header.date);
    html.WriteLines(header.className + kAttendanceGap + m_request.doc->m_info.period);
    html.WriteLines(header.termName);
    html.WriteLines(header.teacher + kAttendanceGap + header.phone);
    // The style was opened before the header lines, so this early way out has to close it as the
    // normal end does.
    if (!IsValid()) {
        html.EndStyle();
        return;
    }
    html.WriteLineBreak();
    html.WriteLines(TitleLine());
    if (HasRange())
        html.WriteLines(RangeLine());
    html.WriteLineBreak();
    const QStringList& codes = m_request.doc->m_attendance.codes;
    if (codes.isEmpty()) {
        html.WriteLineBreak();
        html.WriteLines(kNoAttendance);
    }
    const auto row = [&html](std::initializer_list<QString> cells) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        for (const QString& cell : cells)
            html.WriteCell(cell, CGBHTMLFile::AlignLeft, 0, -1);
        html.EndRow();
    };
    html.BeginTable(kAttendanceTableWidth, CGBHTMLFile::AlignNone, 0, 0);
    row({QStringLiteral("Attendance Code"), QStringLiteral("Dates")});
    row({QStringLiteral("[Number of Times]")});
    row({QStringLiteral(" ")});
    for (const auto& code : StudentAttendanceCounts::Of(*m_student, codes, m_request.firstDay, m_request.lastDay)) {
        row({AttendanceCodeLine(code)});
        // The empty first cell moves each date into the second column, under "Dates", while the
        // code line above fills only the first.
        for (const QString& date : code.dates)
            row({QString(), date});
    }
    html.EndTable();
    html.EndStyle();
}

const ReportKind& StudentAttendanceReport::Kind()
{
    // Built on the first call and shared from then on. The callbacks capture nothing and keep no
    // report between calls.
    static const ReportKind kind{
        .name = QStringLiteral("attendance"),
        .description = QStringLiteral("one student's attendance codes with their days (--from and --to: a range, both days counted)"),
        .command = ID_ATTENDANCE_STUDENT_REPORT,
        .contextBar = CONTEXT_BAR_STUDENT_REPORT,
        .options = ReportKind::kStudent | ReportKind::kDays,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            return StudentAttendanceReport(request).Layout(font, page);
        },
        .refusal = [](const ReportRequest& request) {
            return StudentAttendanceReport(request).IsValid() ? QString() : ReportCard1::kSelectStudent;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { StudentAttendanceReport(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return StudentAttendanceReport(request).FileName(); },
        .ownCommand = true,
        .webPosts = {{.upload = ReportKind::Upload::AttendanceReports, .title = QStringLiteral("Attendance Report"),
            .page = 1}},
    };
    return kind;
}
