#include "reports/AssignmentReport.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRowSort.h"
#include "reports/WrapText.h"

#include <algorithm>

const QString AssignmentReport::kSelectAssignment = QStringLiteral("Please select an assignment");

namespace {

constexpr int kLeft = 41;       // left margin
constexpr int kPageWidth = 450; // the report's width on the screen
constexpr int kNotesWidth = 450;
constexpr int kScaleWidth = 300;

const QString kGap = QStringLiteral("    ");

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

AssignmentReport::AssignmentReport(const CGDoc& doc, const AssignmentReportOptions& options)
    : m_doc(doc)
    , m_options(options)
{
    const CGBSubject* subject = doc.m_pCurrentSubject;
    const CGBCategory* category = subject && options.category >= 1 ? subject->Category(options.category) : nullptr;
    if (!category || category->IsSummary() || options.column < 0 || options.column >= category->m_columnCount)
        return;
    m_category = category;
    m_record = category->AssignRecord(options.column);
    m_idCell = category->HeaderCell(0, options.column);
    m_maximumCell = category->HeaderCell(1, options.column);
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
    return Format(m_category->GetAssignmentAverage(m_options.column + 1), 0);
}

QString AssignmentReport::PercentAverageText() const
{
    const float average = m_category->GetAssignmentAverage(m_options.column + 1);
    return Format(m_maximum != 0 ? average * 100 / m_maximum : 0.0f, 0) + QLatin1Char('%');
}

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
    const CGBStudentRecord* record = m_doc.m_students[std::size_t(student)].get();
    if (!record || m_category->GetCellIndex({m_options.column, student}) == 0)
        return row;
    row.hasCell = true;
    row.name = m_options.showNumbers ? record->m_idNumber : record->m_name;
    row.studentId = TextToInt(record->m_idNumber);
    const CGBCellRecord* cell = m_category->Cell(student, m_options.column);
    const QString display = cell ? cell->GetDisplayText(&m_doc) : QString();
    const bool excused = IsExcusedMark(display);
    row.excusedEmpty = display.isEmpty() && m_options.excuseMissing;
    row.letterScore = !display.isEmpty() && !excused && !IsNumericText(display);
    row.score = row.letterScore ? QString() : display;
    const float value = cell ? cell->GetValue(m_maximumCell, false) : 0.0f;
    row.sortValue = excused ? 0 : SaturateToInt32(value);
    if (!Traditional() || excused || row.excusedEmpty)
        return row;
    const float percent = m_maximum != 0 ? value * 100 / m_maximum : 0.0f;
    row.percent = Format(percent, 1) + QLatin1Char('%');
    std::uint32_t colour = 0;
    m_doc.PercentToLetter(percent, row.letter, colour);
    return row;
}

ReportLayout AssignmentReport::Layout(const ReportHeader& header, const TextMeasurer& font, const PageMetrics& page) const
{
    const int L = font.Height();
    ReportLayout layout = header.Start(L);
    const auto W = [&](const QString& text) { return font.Width(text); };
    const int d = W(QStringLiteral("0"));
    const int g = 5 * d;
    const int c = std::max(std::min<int>(m_category->m_cellWidth, 10) * d, 3 * d);
    int N = 10 * d;
    for (const auto& student : m_doc.m_students) {
        if (student)
            N = std::max(N, W(student->m_name));
    }
    const int W1 = W(QStringLiteral("Assignment Category: "));
    const int W2 = W(QStringLiteral("Maximum Points:  "));
    auto& body = layout.body;
    const auto add = [&](const QString& text, int width, int height, int x, int y, std::uint32_t kind) -> CGBTextCell& {
        body.push_back(CGBTextCell::Set(text, width, height, x, y, kind));
        return body.back();
    };
    PageCursor cursor(layout, page, layout.bodyTop);
    int& y = cursor.y;

    const QString categoryLabel = m_doc.m_standardsBased ? QStringLiteral("Standard: ") : QStringLiteral("Assignment Category:  ");
    add(categoryLabel, W1, L + 1, kLeft, y, CellKind::Label);
    add(m_category->GetName(), W(m_category->GetName()), L + 1, kLeft + W1, y, CellKind::ShortName);
    y += L + 1;

    add(QStringLiteral("Assignment Name:  "), W1, L + 1, kLeft, y, CellKind::Label);
    const bool described = m_record && !m_record->m_description.isEmpty();
    const QString name = AssignmentName();
    CGBTextCell& nameItem = add(name, std::min(W(name), kPageWidth - W1), L + 1, kLeft + W1, y, described ? CellKind::FullName : CellKind::ShortName);
    const QStringList nameLines = WrapText(name, kPageWidth - W1, font, WrapRule::Words);
    if (nameLines.size() > 1) {
        nameItem.SetLines(nameLines, L);
        y += int(nameLines.size() - 1) * L;
    }
    y += L + 2;

    if (Traditional()) {
        add(QStringLiteral("Maximum Points:  "), W2, L + 1, kLeft, y, CellKind::Label);
        if (m_maximumCell)
            add(MaximumText(), c, L + 1, kLeft + W1, y, CellKind::LabelValue);
        y += L;
        add(QStringLiteral("Class Average:  "), W2, L + 1, kLeft, y, CellKind::Label);
        add(AverageText(), c, L + 1, kLeft + W1, y, CellKind::LabelValue);
        y += L;
        add(QStringLiteral("Percent Average :  "), W2, L + 1, kLeft, y, CellKind::Label);
        add(PercentAverageText(), c, L + 1, kLeft + W1, y, CellKind::LabelValue);
        y = int(y + 1.5 * L);
    }

    const int scoreWidth = W(QStringLiteral("Score"));
    const QString scoreLabel = Traditional() ? QStringLiteral("Score:  ") : QStringLiteral("Proficiency Level: ");
    add(scoreLabel, scoreWidth + 1, L + 1, kLeft + N + g + 2 * c - scoreWidth, y, CellKind::Value);
    const std::size_t scoreHeadingIndex = body.size() - 1;
    if (Traditional()) {
        const int percentWidth = W(QStringLiteral("Percent"));
        add(QStringLiteral("Percent"), percentWidth + 1, L + 1, kLeft + N + 4 * g + 2 * c - percentWidth, y, CellKind::Value);
        const int gradeX = int(kLeft + N + 5.5 * g + 2 * c - W(QStringLiteral("A+")));
        add(QStringLiteral("Grade"), W(QStringLiteral("Grade")) + 1, L + 1, gradeX, y, CellKind::Label);
    }
    y = int(y + 0.5 * L);
    y += L + 1;

    bool clearScoreHeading = false;
    for (int student = 0; student < int(m_doc.m_students.size()); ++student) {
        const Row row = RowOf(student);
        if (!row.hasCell || row.excusedEmpty)
            continue;
        clearScoreHeading = clearScoreHeading || row.letterScore;
        CGBTextCell& nameCell = add(row.name, N, L + 1, kLeft, y, CellKind::RowName);
        nameCell.studentId = row.studentId;
        nameCell.sortValue = row.sortValue;
        nameCell.student = student;
        add(row.score, c, L + 1, kLeft + N + g + c, y, CellKind::Points).student = student;
        if (Traditional()) {
            add(row.percent, c, L, kLeft + N + 4 * g + c, y, CellKind::Value).student = student;
            add(row.letter, c, L, kLeft + N + 5 * g + g / 2 + 2 * c, y, CellKind::Label).student = student;
        }
        y += L;
        if (y + 3 * L > cursor.PageEnd())
            cursor.Break();
    }
    if (clearScoreHeading)
        body[scoreHeadingIndex].text.clear();

    const QStringList notes = NotePieces();
    if (!notes.isEmpty())
        y += L;
    for (const QString& piece : notes) {
        CGBTextCell item = CGBTextCell::Set(piece, kNotesWidth, 0, kLeft, y, CellKind::Wrapped);
        cursor.PlaceLines(item, WrapText(piece, BodyWrapWidth(item), font, WrapRule::Words));
    }

    y += 2 * L;
    const QString scale = m_doc.GetGradingScaleText(false);
    CGBTextCell scaleItem = CGBTextCell::Set(scale, kScaleWidth, 0, kLeft, y, CellKind::List);
    cursor.PlaceLines(scaleItem, WrapText(scale, BodyWrapWidth(scaleItem), font, WrapRule::Semicolons));
    y += 2 * L;
    layout.contentHeight = y;

    if (m_options.order != AssignmentReportOptions::Order::Document) {
        const RowOrder order = m_options.order == AssignmentReportOptions::Order::Ranked
            ? RowOrder::ByScore
            : (m_options.showNumbers ? RowOrder::ByNumber : RowOrder::ByName);
        SortReportRows(body, order);
    }
    return layout;
}

void AssignmentReport::WriteHtml(CGBHTMLFile& html, const ReportHeader& header) const
{
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    if (!header.school.isEmpty())
        html.WriteLines(header.school);
    html.WriteLines(header.date);
    html.WriteLines(header.className + kGap);
    html.WriteLines(header.termName);
    html.WriteLines(header.teacher + kGap + header.phone);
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
        const CGBStudentRecord* record = m_doc.m_students[std::size_t(student)].get();
        if (!record)
            continue;
        const Row row = RowOf(student);
        html.BeginRow(CGBHTMLFile::AlignLeft);
        cell(m_options.showNumbers ? record->m_idNumber : record->m_name);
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
    html.WriteLines(m_doc.GetGradingScaleText(false));
    html.EndStyle();
}
