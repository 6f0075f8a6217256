/*
 * Builds the report on one assignment in two forms: text cells placed on pages, and HTML written
 * through CGBHTMLFile. The constructor resolves the request into a category, its record and two
 * header cells; a null category marks an unusable request, for which neither form may be built.
 * Both forms take student values from RowOf and the name, averages and notes from the same
 * helpers, so a change there reaches both. Layout moves one PageCursor down through headings,
 * rows, notes and grading scale, and sorts the rows last. Kind offers these entry points as
 * callbacks, each building its own short-lived report.
 */
#include "reports/AssignmentReport.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "platform/TextMeasurer.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportHeader.h"
#include "reports/ReportKind.h"
#include "reports/ReportRowSort.h"
#include "reports/WrapText.h"

#include <algorithm>

const QString AssignmentReport::kSelectAssignment = QStringLiteral("Please select an assignment");

namespace {

constexpr int kLeft = 41;       // left margin
constexpr int kPageWidth = 450; // the report's width on the screen
constexpr int kNotesWidth = 450;
constexpr int kScaleWidth = 300;

// Matches the single letter alone: a text such as "ex" is not excused, and RowOf then takes it for
// a typed letter score.
bool IsExcusedMark(const QString& text)
{
    return text == QLatin1String("e") || text == QLatin1String("E");
}

QString Format(float value, int decimals)
{
    QString text;
    FormatFloat(value, text, decimals);
    return text;
}

// The text a wrapped item draws in: its box and one pixel either side.
int BodyWrapWidth(const CGBTextCell& cell)
{
    return cell.box.Width() + 2;
}

} // namespace

// Binds m_doc by reference, so request.doc must not be null and the document must outlive the
// report.
AssignmentReport::AssignmentReport(const ReportRequest& request)
    : m_doc(*request.doc)
    , m_request(request)
{
    const CGBSubject* subject = request.Subject();
    // Categories count from 1 here, so 0 or less never reaches the lookup; without a subject the
    // lookup is skipped too.
    const CGBCategory* category = subject && request.category >= 1 ? subject->Category(request.category) : nullptr;
    // Returning early leaves the pointers null and the maximum 0, which is what IsValid reports.
    // With 5 columns, 0 to 4 pass and 5 is refused.
    if (!category || category->IsSummary() || request.column < 0 || request.column >= category->m_columnCount)
        return;
    m_category = category;
    m_record = category->AssignRecord(request.column);
    // Header row 0 supplies the ID and row 1 the maximum points. Either cell may be null, so the
    // text helpers test for that before reading.
    m_idCell = category->HeaderCell(0, request.column);
    m_maximumCell = category->HeaderCell(1, request.column);
    if (m_maximumCell)
        m_maximum = ParseFloatText(m_maximumCell->m_text);
}

bool AssignmentReport::Traditional() const
{
    return !m_doc.m_standardsBased;
}

QString AssignmentReport::AssignmentName() const
{
    if (m_record && !m_record->m_description.isEmpty())
        return m_record->m_description;
    return m_idCell ? m_idCell->m_text : QString();
}

QString AssignmentReport::FileName() const
{
    return ReportFileNames::WithoutReservedCharacters(AssignmentName()) + QStringLiteral("Report.html");
}

QString AssignmentReport::MaximumText() const
{
    return m_maximumCell ? m_maximumCell->m_text : QString();
}

QString AssignmentReport::AverageText() const
{
    // GetAssignmentAverage counts columns from 1 while the request counts from 0: column 0 is
    // asked for as 1. Needs a valid report, as m_category is used unchecked.
    return Format(m_category->GetAssignmentAverage(m_request.column + 1), 0);
}

QString AssignmentReport::PercentAverageText() const
{
    // Works from the average itself, not from the rounded text of AverageText: 17.4 of 20 gives
    // 87, where 17 would give 85. A maximum of 0 gives 0 instead of a division by zero.
    const float average = m_category->GetAssignmentAverage(m_request.column + 1);
    return Format(m_maximum != 0 ? average * 100 / m_maximum : 0.0f, 0) + QLatin1Char('%');
}

// Splits the notes into their typed lines, taking each line end as a carriage return plus one
// following character. In "ab\r\ncd" the return is at 2, so the next piece starts at 4 and the
// result is "ab" and "cd". Empty lines stay as empty pieces, and text ending in a line end yields
// a last empty one.
QStringList AssignmentReport::NotePieces() const
{
    if (!m_record || m_record->m_reportText.isEmpty())
        return {};
    QStringList pieces;
    const QString& text = m_record->m_reportText;
    qsizetype start = 0;
    for (qsizetype cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), start)) {
        pieces.append(text.mid(start, cr - start));
        start = cr + 2;
    }
    pieces.append(text.mid(start));
    return pieces;
}

AssignmentReport::Row AssignmentReport::RowOf(int student) const
{
    Row row;
    const CGBStudentRecord* record = m_doc.m_students[std::size_t(student)];
    // A default row has hasCell false, and both callers test that before using the other fields.
    // The null check must come first because the student list can hold empty slots.
    if (!record || m_category->GetCellIndex({m_request.column, student}, false) == 0)
        return row;
    row.hasCell = true;
    row.name = m_request.showNumbers ? record->m_idNumber : record->NameUnmarked();
    row.studentId = TextToInt(record->m_idNumber);
    const CGBCellRecord* cell = m_category->Cell(student, m_request.column);
    const QString display = cell ? cell->GetDisplayText(&m_doc) : QString();
    const bool excused = IsExcusedMark(display);
    // An empty score counts as excused only when the request says so; otherwise the row goes on to
    // get a percent and a letter like any other.
    row.excusedEmpty = display.isEmpty() && m_request.excuseMissing;
    // Text that is neither a number nor the excused mark is a letter score. Its score text is left
    // blank, and PlaceRows reports it so that Layout clears the heading.
    row.letterScore = !display.isEmpty() && !excused && !IsNumericText(display);
    row.score = row.letterScore ? QString() : display;
    const float value = cell ? cell->GetValue(m_maximumCell, false) : 0.0f;
    // The sort key is a whole number, so 17.1 and 17.2 can tie when rows are ranked. An excused
    // score ranks as 0.
    row.sortValue = excused ? 0 : SaturateToInt32(value);
    // Percent and letter stay empty for these rows, so excused work shows no grade.
    if (!Traditional() || excused || row.excusedEmpty)
        return row;
    // The letter is chosen from the unrounded percent, not from the one decimal shown. A score of
    // 17 of 20 gives 85; a maximum of 0 gives 0 for everyone.
    const float percent = m_maximum != 0 ? value * 100 / m_maximum : 0.0f;
    row.percent = Format(percent, 1) + QLatin1Char('%');
    std::uint32_t colour = 0;
    m_category->PercentToLetter(percent, row.letter, colour);
    return row;
}

// The measures of a layout: line height L, column gap g, value column width c, name
// column width N, and the label widths W1 and W2.
struct AssignmentReport::Measures {
    const TextMeasurer& font;
    int L = 0;
    int g = 0;
    int c = 0;
    int N = 0;
    int W1 = 0;
    int W2 = 0;

    // The returned reference points into the body vector and holds only until the next Add, which
    // may move the cells. Finish changing a cell before adding another.
    CGBTextCell& Add(ReportLayout& layout, const QString& text, int width, int height, int x, int y, std::uint32_t kind) const
    {
        layout.body.push_back(CGBTextCell::Set(text, width, height, x, y, kind));
        return layout.body.back();
    }
};

ReportLayout AssignmentReport::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const ReportHeader& header = m_request.header;
    Measures m{font};
    m.L = font.Height();
    const int d = font.Width(QStringLiteral("0"));
    m.g = 5 * d;
    // The value column follows the category's cell width but stays between 3 and 10 digits. With
    // digits 7 wide, a cell width of 6 gives 42, 1 gives 21 and 20 gives 70.
    m.c = std::max(std::min<int>(m_category->m_cellWidth, 10) * d, 3 * d);
    m.N = 10 * d;
    // The name column fits the widest student name and is at least ten digits wide. Names are
    // measured even when ID numbers are shown.
    for (const auto& student : m_doc.m_students) {
        if (student)
            m.N = std::max(m.N, font.Width(student->NameUnmarked()));
    }
    m.W1 = font.Width(QStringLiteral("Assignment Category: "));
    m.W2 = font.Width(QStringLiteral("Maximum Points:  "));

    ReportLayout layout = header.Start(m.L);
    PageCursor cursor(layout, page, layout.bodyTop);
    // Kept as an index rather than a reference because placing the rows grows the body vector. It
    // is used before the sort, while the cells are still in the order they were added.
    const std::size_t scoreHeading = PlaceHeadings(layout, cursor, m);
    if (PlaceRows(layout, cursor, m))
        layout.body[scoreHeading].text.clear();
    PlaceNotesAndScale(cursor, m);
    layout.contentHeight = cursor.y;

    // Rows are first placed in document order with their page breaks; sorting needs the finished
    // body with the keys PlaceRows stored in the name cells.
    if (m_request.order != ReportRequest::Order::Document) {
        const RowOrder order = m_request.order == ReportRequest::Order::Ranked
            ? RowOrder::ByScore
            : (m_request.showNumbers ? RowOrder::ByNumber : RowOrder::ByName);
        SortReportRows(layout.body, order);
    }
    return layout;
}

std::size_t AssignmentReport::PlaceHeadings(ReportLayout& layout, PageCursor& cursor, const Measures& m) const
{
    const int L = m.L;
    int& y = cursor.y;
    const QString categoryLabel = m_doc.m_standardsBased ? QStringLiteral("Standard: ") : QStringLiteral("Assignment Category:  ");
    m.Add(layout, categoryLabel, m.W1, L + 1, kLeft, y, CellKind::Label);
    m.Add(layout, m_category->GetName(), m.font.Width(m_category->GetName()), L + 1, kLeft + m.W1, y, CellKind::ShortName);
    y += L + 1;

    m.Add(layout, QStringLiteral("Assignment Name:  "), m.W1, L + 1, kLeft, y, CellKind::Label);
    const bool described = m_record && !m_record->m_description.isEmpty();
    const QString name = AssignmentName();
    CGBTextCell& nameItem = m.Add(layout, name, std::min(m.font.Width(name), kPageWidth - m.W1), L + 1, kLeft + m.W1, y,
        described ? CellKind::FullName : CellKind::ShortName);
    // A long description wraps within the page instead of running off its right edge.
    const QStringList nameLines = WrapText(name, kPageWidth - m.W1, m.font, WrapRule::Words);
    if (nameLines.size() > 1) {
        nameItem.SetLines(nameLines, L);
        y += int(nameLines.size() - 1) * L;
    }
    y += L + 2;

    if (Traditional()) {
        m.Add(layout, QStringLiteral("Maximum Points:  "), m.W2, L + 1, kLeft, y, CellKind::Label);
        if (m_maximumCell)
            m.Add(layout, MaximumText(), m.c, L + 1, kLeft + m.W1, y, CellKind::LabelValue);
        y += L;
        m.Add(layout, QStringLiteral("Class Average:  "), m.W2, L + 1, kLeft, y, CellKind::Label);
        m.Add(layout, AverageText(), m.c, L + 1, kLeft + m.W1, y, CellKind::LabelValue);
        y += L;
        m.Add(layout, QStringLiteral("Percent Average :  "), m.W2, L + 1, kLeft, y, CellKind::Label);
        m.Add(layout, PercentAverageText(), m.c, L + 1, kLeft + m.W1, y, CellKind::LabelValue);
        y = int(y + 1.5 * L);
    }

    const int scoreWidth = m.font.Width(QStringLiteral("Score"));
    const QString scoreLabel = Traditional() ? QStringLiteral("Score:  ") : QStringLiteral("Proficiency Level: ");
    // The heading ends where the score column ends: the rows' score cell starts at kLeft + N + g +
    // c and is c wide. With N 70, g 35 and c 42 both end at 230. The Percent heading lines up with
    // its column the same way, at 4 * g.
    m.Add(layout, scoreLabel, scoreWidth + 1, L + 1, kLeft + m.N + m.g + 2 * m.c - scoreWidth, y, CellKind::Value);
    const std::size_t scoreHeading = layout.body.size() - 1;
    if (Traditional()) {
        const int percentWidth = m.font.Width(QStringLiteral("Percent"));
        m.Add(layout, QStringLiteral("Percent"), percentWidth + 1, L + 1, kLeft + m.N + 4 * m.g + 2 * m.c - percentWidth, y,
            CellKind::Value);
        // Starts the heading one "A+" width to the left of where PlaceRows puts the letters.
        const int gradeX = int(kLeft + m.N + 5.5 * m.g + 2 * m.c - m.font.Width(QStringLiteral("A+")));
        m.Add(layout, QStringLiteral("Grade"), m.font.Width(QStringLiteral("Grade")) + 1, L + 1, gradeX, y, CellKind::Label);
    }
    y = int(y + 0.5 * L);
    y += L + 1;
    return scoreHeading;
}

bool AssignmentReport::PlaceRows(ReportLayout& layout, PageCursor& cursor, const Measures& m) const
{
    const int L = m.L;
    const int c = m.c;
    int& y = cursor.y;
    bool letterScores = false;
    for (int student = 0; student < int(m_doc.m_students.size()); ++student) {
        const Row row = RowOf(student);
        // Skipped students take no vertical space, so the rows close up.
        if (!row.hasCell || row.excusedEmpty)
            continue;
        letterScores = letterScores || row.letterScore;
        // The name cell alone carries the ID and score keys; the other cells of the row are tied
        // to it by the same student index.
        CGBTextCell& nameCell = m.Add(layout, row.name, m.N, L + 1, kLeft, y, CellKind::RowName);
        nameCell.studentId = row.studentId;
        nameCell.sortValue = row.sortValue;
        nameCell.student = student;
        m.Add(layout, row.score, c, L + 1, kLeft + m.N + m.g + c, y, CellKind::Points).student = student;
        if (Traditional()) {
            m.Add(layout, row.percent, c, L, kLeft + m.N + 4 * m.g + c, y, CellKind::Value).student = student;
            m.Add(layout, row.letter, c, L, kLeft + m.N + 5 * m.g + m.g / 2 + 2 * c, y, CellKind::Label).student = student;
        }
        // Tested after the whole row is placed, so its cells stay on one page. With a line height
        // of 16 and a page end of 800, a y of 752 stays and 753 breaks.
        y += L;
        // The page ends three lines before its end, counted from where the page's first
        // row prints.
        if (y + 3 * L > cursor.PageEnd())
            cursor.Break();
    }
    return letterScores;
}

void AssignmentReport::PlaceNotesAndScale(PageCursor& cursor, const Measures& m) const
{
    const QStringList notes = NotePieces();
    if (!notes.isEmpty())
        cursor.y += m.L;
    // Each piece is built at the cursor's current y, so it must be placed before the next one is
    // made.
    for (const QString& piece : notes) {
        const CGBTextCell item = CGBTextCell::Set(piece, kNotesWidth, 0, kLeft, cursor.y, CellKind::Wrapped);
        cursor.PlaceLines(item, WrapText(piece, BodyWrapWidth(item), m.font, WrapRule::Words));
    }
    // The grading scale prints once, after the last row and the notes.
    cursor.y += 2 * m.L;
    const QString scale = GradeScales::GradingScaleTextOf(m_doc, m_request.Subject(), false);
    const CGBTextCell scaleItem = CGBTextCell::Set(scale, kScaleWidth, 0, kLeft, cursor.y, CellKind::List);
    cursor.PlaceLines(scaleItem, WrapText(scale, BodyWrapWidth(scaleItem), m.font, WrapRule::Semicolons));
    // Layout takes the content height from the cursor afterwards, so these two lines become blank
    // space at the bottom.
    cursor.y += 2 * m.L;
}

// Writes students in document order, whatever order the request names, and keeps a row for empty
// excused scores, which PlaceRows leaves out.
void AssignmentReport::WriteHtml(CGBHTMLFile& html) const
{
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    m_request.header.WriteLines(html);
    html.WriteLineBreak();

    html.WriteLines(QStringLiteral("Assignment Category:  ") + m_category->GetName());
    html.WriteLines(QStringLiteral("Assignment Name:  ") + AssignmentName());
    if (Traditional()) {
        html.WriteLines(QStringLiteral("Maximum Points:  ") + MaximumText());
        html.WriteLines(QStringLiteral("Class Average:  ") + AverageText());
        html.WriteLines(QStringLiteral("Percent AVerage:  ") + PercentAverageText());
    }
    const auto cell = [&](const QString& text) { html.WriteCell(text, CGBHTMLFile::AlignLeft, 0, -1); };
    html.BeginTable(300, CGBHTMLFile::AlignNone, 0, 0);
    html.BeginRow(CGBHTMLFile::AlignLeft);
    cell(QString());
    if (Traditional()) {
        cell(QStringLiteral("Score"));
        cell(QStringLiteral("Percent"));
        cell(QStringLiteral("Grade"));
    } else {
        cell(QStringLiteral("Proficiency Level"));
    }
    html.EndRow();
    for (int student = 0; student < int(m_doc.m_students.size()); ++student) {
        const CGBStudentRecord* record = m_doc.m_students[std::size_t(student)];
        if (!record)
            continue;
        const Row row = RowOf(student);
        html.BeginRow(CGBHTMLFile::AlignLeft);
        cell(m_request.showNumbers ? record->m_idNumber : record->NameUnmarked());
        // A student without a cell still gets a row, holding just the name or number.
        if (row.hasCell) {
            cell(row.score);
            if (Traditional()) {
                cell(row.percent);
                cell(row.letter);
            }
        }
        html.EndRow();
    }
    const QStringList notes = NotePieces();
    if (!notes.isEmpty()) {
        html.WriteLineBreak();
        for (const QString& piece : notes)
            html.WriteLines(piece);
    }
    html.EndTable();
    html.WriteLineBreak();
    html.WriteLines(GradeScales::GradingScaleTextOf(m_doc, m_request.Subject(), false));
    html.EndStyle();
}

const ReportKind& AssignmentReport::Kind()
{
    // Built on the first call and shared from then on. The layout callback checks validity itself,
    // but the page callbacks do not, so a caller must first see an empty refusal text.
    static const ReportKind kind{
        .name = QStringLiteral("assignment"),
        .description = QStringLiteral("the Assignment Report of one assignment"),
        .tab = QStringLiteral("Assignment Report"),
        .tabPlace = 8,
        .command = ID_ASSIGNMENT_REPORT,
        .contextBar = CONTEXT_BAR_ASSIGNMENT_REPORT,
        .options = ReportKind::kSubject | ReportKind::kAssignment | ReportKind::kOrder | ReportKind::kNumbers,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            const AssignmentReport report(request);
            return report.IsValid() ? report.Layout(font, page) : ReportLayout();
        },
        .refusal = [](const ReportRequest& request) {
            return AssignmentReport(request).IsValid() ? QString() : kSelectAssignment;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { AssignmentReport(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return AssignmentReport(request).FileName(); },
    };
    return kind;
}
