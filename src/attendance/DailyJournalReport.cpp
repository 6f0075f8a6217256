#include "attendance/DailyJournalReport.h"

#include "attendance/AttendanceRanges.h"
#include "attendance/ClassAttendanceView.h"
#include "document/CGDoc.h"
#include "platform/TextMeasurer.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBAttendanceCellRecord.h"
#include "reports/ReportHeader.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/WrapText.h"
#include "resources/CommandIds.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kTop = 3;
constexpr int kEntryWidth = 200;
constexpr int kLeftX = 43;
constexpr int kRightX = 400;
constexpr int kPageBottom = 800;

// The journal text as one paragraph: carriage returns become blanks, line feeds go.
QString Paragraph(const QString& text)
{
    QString paragraph = text;
    paragraph.replace(QLatin1Char('\r'), QLatin1Char(' '));
    paragraph.remove(QLatin1Char('\n'));
    return paragraph;
}

class JournalPlacer
{
public:
    JournalPlacer(ReportLayout& layout, const CGBAttendanceCategory& month, const TextMeasurer& font)
        : m_layout(layout)
        , m_month(month)
        , m_font(font)
        , m_line(font.Height())
    {
    }

    // The first day from `day` on with a journal entry; empty when the month has none.
    std::optional<int> NextEntry(int day) const
    {
        for (; day < m_month.m_columnCount; ++day) {
            const CGBAttendanceCellRecord* record = m_month.DayColumn(day);
            if (record && !record->m_extraText.isEmpty())
                return day;
        }
        return std::nullopt;
    }

    // Places the heading and the entry of a day at the top `y`; the entry's lines past
    // the first.
    int Place(int day, int x, int y)
    {
        const CGBAttendanceCellRecord& record = *m_month.DayColumn(day);
        m_layout.body.push_back(CGBTextCell::Set(
            AttendanceRanges::JournalHeading(record), kEntryWidth, m_line, x, y, CellKind::Label));
        const QString text = Paragraph(record.m_extraText);
        CGBTextCell entry = CGBTextCell::Set(text, kEntryWidth, m_line, x, y + 2 * m_line, CellKind::Wrapped);
        const QStringList lines = WrapText(text, kEntryWidth, m_font, WrapRule::Words);
        entry.SetLines(lines, m_line);
        m_layout.body.push_back(entry);
        return std::max(0, int(lines.size()) - 1);
    }

    int Line() const { return m_line; }

private:
    ReportLayout& m_layout;
    const CGBAttendanceCategory& m_month;
    const TextMeasurer& m_font;
    int m_line;
};

} // namespace

ReportLayout DailyJournalReport::Layout(
    const ClassAttendanceView& attendance, const AttendanceSpan& span, const TextMeasurer& font)
{
    ReportLayout layout;
    layout.lineHeight = font.Height();
    // Every page starts again at the top, so later pages keep their places.
    layout.continuationTop = std::nullopt;
    const CGBAttendanceCategory* month = attendance.Month(span.month);
    if (!month)
        return layout;
    JournalPlacer place(layout, *month, font);
    const int line = place.Line();
    int y = kTop + 6 * line;
    layout.bodyTop = y;
    layout.body.push_back(CGBTextCell::Set(
        month->GetName(), 17 * font.Width(QStringLiteral("0")), line, 21, y, CellKind::Label));
    y += line * 3 / 2;
    // Entries two to a row, from the span's first day to its last, both included. A row
    // that would start past the bottom of the page starts the next page, at its top: no
    // page is left without an entry.
    int day = span.first;
    int total = 0;
    while (day <= span.last) {
        const std::optional<int> left = place.NextEntry(day);
        if (!left || *left > span.last)
            break;
        if (y > kPageBottom) {
            layout.body.push_back(CGBTextCell::PageBreak());
            total += y;
            y = line;
        }
        const int leftLines = place.Place(*left, kLeftX, y);
        const std::optional<int> right = place.NextEntry(*left + 1);
        if (!right || *right > span.last) {
            y += (leftLines + 4) * line;
            break;
        }
        const int rightLines = place.Place(*right, kRightX, y);
        day = *right + 1;
        y += (4 + std::max(leftLines, rightLines)) * line;
    }
    layout.contentHeight = total + y;
    return layout;
}

ReportLayout DailyJournalReport::Layout(const ClassAttendanceView& attendance, const std::vector<AttendanceSpan>& spans,
    const ReportHeader& header, const TextMeasurer& font)
{
    // The months with an entry in the range; when none has one, the first month's name
    // alone tells the teacher so.
    std::vector<ReportLayout> months;
    for (const AttendanceSpan& span : spans) {
        ReportLayout month = Layout(attendance, span, font);
        if (month.body.size() > 1)
            months.push_back(std::move(month));
    }
    if (months.empty() && !spans.empty())
        months.push_back(Layout(attendance, spans.front(), font));
    // Page 1 carries the date and the header lines above the first month.
    ReportLayout layout = header.Start(font.Height());
    layout.dateOnEveryPage = false;
    layout.continuationTop = std::nullopt;
    for (const ReportLayout& month : months) {
        // Every page keeps its own places, so a month's items go on as they stand.
        if (!layout.body.empty())
            layout.body.push_back(CGBTextCell::PageBreak());
        else
            layout.bodyTop = month.bodyTop;
        layout.body.insert(layout.body.end(), month.body.begin(), month.body.end());
        layout.contentHeight += month.contentHeight;
    }
    return layout;
}

namespace {

// The months of the request's days; none when the days are no span of the class's
// attendance. The attendance is only read.
std::optional<std::vector<AttendanceSpan>> RequestedSpans(const ReportRequest& request, const ClassAttendanceView& attendance)
{
    return AttendanceRanges::Journal(attendance, request.firstDay, request.lastDay);
}

} // namespace

const ReportKind& DailyJournalReport::Kind()
{
    static const ReportKind kind{
        .name = QStringLiteral("attendance-journal"),
        .description = QStringLiteral("the daily journal from --date to --to (Print Daily Journal)"),
        .command = ID_PRINT_DAILY_JOURNAL,
        .view = false,
        .options = ReportKind::kDays,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            const ClassAttendanceView attendance(*request.doc);
            const auto spans = RequestedSpans(request, attendance);
            return spans ? Layout(attendance, *spans, request.header, font) : ReportLayout();
        },
        .refusal = [](const ReportRequest& request) {
            const ClassAttendanceView attendance(*request.doc);
            return RequestedSpans(request, attendance) ? QString() : AttendanceRanges::kJournalDatesMessage;
        },
    };
    return kind;
}
