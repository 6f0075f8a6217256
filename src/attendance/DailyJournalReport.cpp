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
#include <vector>

namespace {

constexpr int kTop = 3;
constexpr int kEntryWidth = 200;
constexpr int kLeftX = 43;
constexpr int kRightX = 400;
constexpr int kPageBottom = 800;

// The journal text as one paragraph: each line end (CR LF, or a CR or LF alone) becomes a
// blank, so that the lines' words stay apart.
QString Paragraph(const QString& text)
{
    QString paragraph = text;
    paragraph.replace(QLatin1String("\r\n"), QLatin1String(" "));
    paragraph.replace(QLatin1Char('\r'), QLatin1Char(' '));
    paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return paragraph;
}

// Places the rows of a month's entries down the pages, from a cursor that starts again at
// the top of each page.
class JournalPlacer
{
public:
    JournalPlacer(ReportLayout& layout, const CGBAttendanceCategory& month, const TextMeasurer& font,
        const PageMetrics& page, int y)
        : m_layout(layout)
        , m_month(month)
        , m_font(font)
        , m_line(font.Height())
        , m_pageEnd(page.pageHeight)
        , m_y(y)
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

    // Places the entries of one or two days side by side at the cursor, each under its
    // heading. A row that starts past the bottom of the journal, or whose headings and first
    // line would pass the page's end, starts the next page; an entry longer than the rest
    // of the page goes on at the top of the next one, line by line. The cursor moves below
    // the row and a blank line.
    void PlaceRow(int left, std::optional<int> right)
    {
        if (m_y > m_line && (m_y > kPageBottom || m_y + 3 * m_line > m_pageEnd))
            Break();
        std::vector<Entry> entries{EntryOf(left, kLeftX)};
        if (right)
            entries.push_back(EntryOf(*right, kRightX));
        qsizetype rows = 1;
        for (const Entry& entry : entries)
            rows = std::max(rows, entry.lines.size());
        int top = m_y + 2 * m_line;
        qsizetype first = 0;
        for (;;) {
            const qsizetype fitting = Fitting(top);
            for (const Entry& entry : entries) {
                if (first == 0)
                    m_layout.body.push_back(
                        CGBTextCell::Set(entry.heading, kEntryWidth, m_line, entry.x, m_y, CellKind::Label));
                if (first == 0 || first < entry.lines.size())
                    m_layout.body.push_back(Lines(entry, first, fitting, top));
            }
            if (first + fitting >= rows)
                break;
            first += fitting;
            Break();
            top = m_y;
        }
        m_y = top + int(rows - first + 1) * m_line;
    }

    // The height of the pages so far and the cursor's place on the last.
    int Height() const { return m_total + m_y; }

private:
    struct Entry {
        QString heading;
        QString text;
        int x;
        QStringList lines;
    };

    // The heading and the wrapped entry of a day, to stand at `x`.
    Entry EntryOf(int day, int x) const
    {
        const CGBAttendanceCellRecord& record = *m_month.DayColumn(day);
        const QString text = Paragraph(record.m_extraText);
        return {AttendanceRanges::JournalHeading(record), text, x,
            WrapText(text, kEntryWidth, m_font, WrapRule::Words)};
    }

    // The count of lines that fit between `top` and the page's end; one at least.
    qsizetype Fitting(int top) const { return std::max((m_pageEnd - top) / std::max(m_line, 1), 1); }

    // `count` lines of an entry from its line `first`, at `top`.
    CGBTextCell Lines(const Entry& entry, qsizetype first, qsizetype count, int top) const
    {
        CGBTextCell part = CGBTextCell::Set(entry.text, kEntryWidth, m_line, entry.x, top, CellKind::Wrapped);
        part.SetLines(entry.lines.mid(first, count), m_line);
        return part;
    }

    // Ends the page: the cursor starts the next one at its top.
    void Break()
    {
        m_layout.body.push_back(CGBTextCell::PageBreak());
        m_total += m_y;
        m_y = m_line;
    }

    ReportLayout& m_layout;
    const CGBAttendanceCategory& m_month;
    const TextMeasurer& m_font;
    int m_line;
    int m_pageEnd;
    int m_y;
    int m_total = 0;
};

} // namespace

ReportLayout DailyJournalReport::Layout(const ClassAttendanceView& attendance, const AttendanceSpan& span,
    const TextMeasurer& font, const PageMetrics& page)
{
    ReportLayout layout;
    layout.lineHeight = font.Height();
    // Every page starts again at the top, so later pages keep their places.
    layout.continuationTop = std::nullopt;
    const CGBAttendanceCategory* month = attendance.Month(span.month);
    if (!month)
        return layout;
    const int line = font.Height();
    const int top = kTop + 6 * line;
    layout.bodyTop = top;
    layout.body.push_back(CGBTextCell::Set(
        month->GetName(), 17 * font.Width(QStringLiteral("0")), line, 21, top, CellKind::Label));
    JournalPlacer place(layout, *month, font, page, top + line * 3 / 2);
    // Entries two to a row, from the span's first day to its last, both included.
    int day = span.first;
    while (day <= span.last) {
        const std::optional<int> left = place.NextEntry(day);
        if (!left || *left > span.last)
            break;
        std::optional<int> right = place.NextEntry(*left + 1);
        if (right && *right > span.last)
            right.reset();
        place.PlaceRow(*left, right);
        if (!right)
            break;
        day = *right + 1;
    }
    layout.contentHeight = place.Height();
    return layout;
}

ReportLayout DailyJournalReport::Layout(const ClassAttendanceView& attendance, const std::vector<AttendanceSpan>& spans,
    const ReportHeader& header, const TextMeasurer& font, const PageMetrics& page)
{
    // The months with an entry in the range; when none has one, the first month's name
    // alone tells the teacher so.
    std::vector<ReportLayout> months;
    for (const AttendanceSpan& span : spans) {
        ReportLayout month = Layout(attendance, span, font, page);
        if (month.body.size() > 1)
            months.push_back(std::move(month));
    }
    if (months.empty() && !spans.empty())
        months.push_back(Layout(attendance, spans.front(), font, page));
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
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            const ClassAttendanceView attendance(*request.doc);
            const auto spans = RequestedSpans(request, attendance);
            return spans ? Layout(attendance, *spans, request.header, font, page) : ReportLayout();
        },
        .refusal = [](const ReportRequest& request) {
            const ClassAttendanceView attendance(*request.doc);
            return RequestedSpans(request, attendance) ? QString() : AttendanceRanges::kJournalDatesMessage;
        },
    };
    return kind;
}
