/*
 * Reports the assignments of one category two abreast, as a printed layout or as a web page. The
 * constructor finds the category, and the rest of the report reads it, so validity has to be
 * settled before a layout, page or file name is asked for. AssignmentAt gathers one column's texts
 * for both outputs and marks whether it is listed. The printed layout pairs columns by position
 * and leaves an unlisted one's half blank, whereas the web page starts a pair at a listed column.
 * The item switches decide in both which lines appear.
 */
#include "reports/AssignmentInfoReport.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/ProfileFlags.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportKind.h"
#include "reports/WrapText.h"

#include <algorithm>

namespace {

constexpr int kInfoTitleX = 21;
constexpr int kInfoLeftX = 43;
constexpr int kInfoRightX = 400;
constexpr int kInfoCommentWidth = 200;
constexpr int kInfoPageEnd = 800;      // a pair reaching below this ends the page
constexpr int kInfoPageLineChars = 25; // the web page's lines of notes

const QString kInfoNoCategory = QStringLiteral("There is no such category in the subject.");

// The profile key of each item.
const ProfileFlag kInfoItemKeys[] = {
    {AssignmentInfoReport::kId, "ID"},
    {AssignmentInfoReport::kName, "Name"},
    {AssignmentInfoReport::kDate, "Date"},
    {AssignmentInfoReport::kStatistics, "Stats"},
    {AssignmentInfoReport::kWeight, "Weight"},
    {AssignmentInfoReport::kOtherInfo, "Comments"},
    {AssignmentInfoReport::kMaxPoints, "Points"},
};

// The order is that of the statistics array AssignmentAt fills, as both outputs index the two
// together.
const char* const kInfoStatisticsLabels[] = {"Average:", "Standard Deviation:", "Maximum:", "Minimum:"};

QString OneDecimalText(float value)
{
    QString text;
    FormatFloat(value, text, 1);
    return text;
}

// The web page's lines of a note: 25 characters at most, broken after a blank, else "/",
// ";" or ",", else after 26 characters.
QStringList PageLinesOf(const QString& text)
{
    if (text.isEmpty())
        return {};
    // With every character one unit wide, WrapText measures in characters, and the limit passed is
    // 24.
    const FixedWidthMeasurer characters(1);
    QStringList lines = WrapText(text, kInfoPageLineChars - 1, characters, WrapRule::Words);
    // An empty last line would become an empty table row, so it is dropped; a single line stays.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

AssignmentInfoReport::AssignmentInfoReport(const ReportRequest& request)
    : m_doc(*request.doc)
    , m_request(request)
{
    const CGBSubject* subject = request.Subject();
    // Category numbers start at 1, so 0 or less means that none was chosen. A summary category is
    // turned down below like a missing one.
    const CGBCategory* category = subject && request.category >= 1 ? subject->Category(request.category) : nullptr;
    if (category && !category->IsSummary())
        m_category = category;
}

unsigned AssignmentInfoReport::ReadItems(const Profile& profile)
{
    // Reading and writing use the same key table, so an item's bit cannot come back as another
    // item.
    return ProfileFlags::Read(profile, ProfileKey::AssignmentInfoItem, kInfoItemKeys);
}

void AssignmentInfoReport::WriteItems(Profile& profile, unsigned items)
{
    ProfileFlags::Write(profile, ProfileKey::AssignmentInfoItem, kInfoItemKeys, items);
}

// Call this only when the category was found, since its name is part of the file name.
QString AssignmentInfoReport::FileName() const
{
    const CGBSubject* subject = m_request.Subject();
    QString name = QStringLiteral("Assign Report  ") + m_doc.m_info.className + QLatin1Char(' ')
        + (subject ? subject->m_name : QString()) + QLatin1Char(' ') + m_category->GetName();
    // Trimming comes before the replacement, or blanks at the ends would turn into underscores.
    // Class "Math 7", subject "Algebra" and category "Tests" give
    // "Assign_Report__Math_7_Algebra_Tests", before reserved characters are taken out.
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    return ReportFileNames::WithoutReservedCharacters(name);
}

int AssignmentInfoReport::ColumnCount() const
{
    // The header cells form two rows, so half their number is what they can serve. With 10 columns
    // but 16 header cells, 8 columns are reported.
    return std::min(int(m_category->m_columnCount), int(m_category->m_headerCells.size() / 2));
}

AssignmentInfoReport::Assignment AssignmentInfoReport::AssignmentAt(int column) const
{
    Assignment assignment;
    const CGBAssignRecord* record = m_category->AssignRecord(column);
    // Header row 0 holds the assignment's ID and row 1 its maximum points.
    const CGBCellRecord* id = m_category->HeaderCell(0, column);
    const CGBCellRecord* maximum = m_category->HeaderCell(1, column);
    if (!record || !id || !maximum)
        return assignment;
    // A weight, a date or notes alone do not make a column listed; it takes a description, an ID
    // or a maximum.
    if (record->m_description.isEmpty() && id->m_text.isEmpty() && maximum->m_text.isEmpty())
        return assignment;
    assignment.listed = true;
    assignment.description = record->m_description;
    assignment.id = id->m_text;
    assignment.maximum = maximum->m_text;
    assignment.weight = record->m_weightText;
    assignment.date = record->m_date;
    // The statistics count columns from 1, while the records and header cells above count from 0.
    assignment.statistics[0] = OneDecimalText(m_category->GetAssignmentAverage(column + 1));
    assignment.statistics[1] = OneDecimalText(m_category->GetAssignmentStdDev(column + 1));
    assignment.statistics[2] = OneDecimalText(m_category->GetAssignmentMax(column + 1));
    assignment.statistics[3] = OneDecimalText(m_category->GetAssignmentMin(column + 1));
    assignment.otherInfo = record->m_reportText;
    // A carriage return with a line feed ends up as one blank, so the notes become running text
    // that each output wraps to its own width.
    assignment.otherInfo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    assignment.otherInfo.remove(QLatin1Char('\n'));
    return assignment;
}

// Returns the first free y below the block. An unlisted assignment returns y unchanged and so
// takes no height.
int AssignmentInfoReport::PlaceBlock(
    ReportLayout& layout, const Assignment& assignment, int x, int y, const TextMeasurer& font) const
{
    if (!assignment.listed)
        return y;
    const int L = font.Height();
    // Label and value each get the width of 17 zeros, so values line up whatever the labels'
    // lengths.
    const int w = 17 * font.Width(QStringLiteral("0"));
    // The lambda moves y itself, so an item that is switched off leaves no gap.
    const auto line = [&](const QString& label, const QString& value) {
        layout.body.push_back(CGBTextCell::Set(label, w, L, x, y, CellKind::Label));
        layout.body.push_back(CGBTextCell::Set(value, w, L, x + w, y, CellKind::Label));
        y += L;
    };
    if (Shows(kName))
        line(QStringLiteral("Assignment:  "), assignment.description);
    if (Shows(kId))
        line(QStringLiteral("Assignment ID:  "), assignment.id);
    if (Shows(kMaxPoints))
        line(QStringLiteral("Point Value:  "), assignment.maximum);
    if (Shows(kWeight))
        line(QStringLiteral("Weight:  "), assignment.weight);
    if (Shows(kDate))
        line(QStringLiteral("Date:  "), assignment.date);
    if (Shows(kStatistics)) {
        for (int k = 0; k < 4; ++k)
            line(QString::fromLatin1(kInfoStatisticsLabels[k]), assignment.statistics[k]);
    }
    if (Shows(kOtherInfo)) {
        layout.body.push_back(CGBTextCell::Set(QStringLiteral("Comments:"), w, L, x, y, CellKind::Label));
        CGBTextCell comments = CGBTextCell::Set(assignment.otherInfo, kInfoCommentWidth, L, x + w, y, CellKind::Wrapped);
        const QStringList lines = WrapText(assignment.otherInfo, comments.box.Width() + 2, font, WrapRule::Words);
        comments.SetLines(lines, L);
        layout.body.push_back(comments);
        // One line more than the notes is added as a gap: three lines at height 16 move y by 64.
        y += (int(lines.size()) + 1) * L;
    }
    return y;
}

ReportLayout AssignmentInfoReport::Layout(const TextMeasurer& font) const
{
    const int L = font.Height();
    ReportLayout layout = m_request.header.Start(L);
    layout.continuationTop.reset(); // later pages are laid out from their top
    // At a line height of 16 the title stands at 3 + 96 = 99 and the first pair at 99 + 24 = 123.
    int y = 3 + 6 * L;
    layout.body.push_back(
        CGBTextCell::Set(m_category->GetName(), 17 * font.Width(QStringLiteral("0")), L, kInfoTitleX, y, CellKind::Label));
    y = int(y + 1.5 * L);
    int pairTop = y;
    const int columns = ColumnCount();
    for (int column = 0; column < columns; ++column) {
        // Even columns open a pair on the left; the odd column after them goes on the right.
        const bool left = column % 2 == 0;
        if (left) {
            // The pair's top is kept because y moves below the left block, and the right block has
            // to start level with it.
            pairTop = y;
            y = PlaceBlock(layout, AssignmentAt(column), kInfoLeftX, y, font);
            continue;
        }
        // The next pair starts below the longer of the two blocks.
        y = std::max(y, PlaceBlock(layout, AssignmentAt(column), kInfoRightX, pairTop, font));
        // The page is tested only after a complete pair, so a pair is never split, and only while
        // columns remain. The finished page's height joins the total before y starts again one
        // line down.
        if (y > kInfoPageEnd && column + 1 < columns) {
            layout.body.push_back(CGBTextCell::PageBreak());
            layout.contentHeight += y;
            y = L;
        }
    }
    // A page that would hold nothing more ends the report.
    while (!layout.body.empty() && layout.body.back().IsPageBreak()) {
        layout.body.pop_back();
        // A break at the very end means that nothing was placed after it, so y is still the line
        // height the new page began with. Taking it off here cancels the addition below, and the
        // empty page adds no height.
        layout.contentHeight -= y;
    }
    layout.contentHeight += y;
    return layout;
}

// A null right side writes the left assignment's cells alone.
void AssignmentInfoReport::WritePair(CGBHTMLFile& html, const Assignment& left, const Assignment* right) const
{
    const auto cell = [&](const QString& text) { html.WriteCell(text, CGBHTMLFile::AlignLeft, 0, -1); };
    // The field is passed as a pointer to member, so one call reads the same field from both
    // assignments and keeps the halves of a row in step.
    const auto row = [&](const QString& label, QString Assignment::*value, int spacer) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        cell(label);
        cell(left.*value);
        cell(QString(spacer, QLatin1Char(' ')));
        if (right) {
            cell(label);
            cell(right->*value);
        }
        html.EndRow();
    };
    if (Shows(kName))
        row(QStringLiteral("Assignment:  "), &Assignment::description, 14);
    if (Shows(kId))
        row(QStringLiteral("Assignment ID:  "), &Assignment::id, 8);
    if (Shows(kMaxPoints))
        row(QStringLiteral("Point Value:  "), &Assignment::maximum, 8);
    if (Shows(kWeight))
        row(QStringLiteral("Weight:  "), &Assignment::weight, 8);
    if (Shows(kDate))
        row(QStringLiteral("Date:  "), &Assignment::date, 8);
    if (Shows(kStatistics)) {
        // These texts are elements of an array, which a pointer to a QString member cannot name,
        // so they need rows of their own.
        for (int k = 0; k < 4; ++k) {
            html.BeginRow(CGBHTMLFile::AlignLeft);
            const QString label = QString::fromLatin1(kInfoStatisticsLabels[k]) + QLatin1Char(' ');
            cell(label);
            cell(left.statistics[k]);
            cell(QString(8, QLatin1Char(' ')));
            if (right) {
                cell(label);
                cell(right->statistics[k]);
            }
            html.EndRow();
        }
    }
    if (!Shows(kOtherInfo))
        return;
    const QStringList leftLines = PageLinesOf(left.otherInfo);
    const QStringList rightLines = right ? PageLinesOf(right->otherInfo) : QStringList();
    // The rows run to the longer of the two lists: 3 lines on the left and 5 on the right give 5
    // rows. Notes that are empty on both sides give none.
    for (qsizetype k = 0; k < std::max(leftLines.size(), rightLines.size()); ++k) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        if (k < leftLines.size())
            cell(leftLines[k]);
        cell(QString(8, QLatin1Char(' ')));
        cell(QString(8, QLatin1Char(' ')));
        if (k < rightLines.size())
            cell(rightLines[k]);
        html.EndRow();
    }
}

void AssignmentInfoReport::WriteHtml(CGBHTMLFile& html) const
{
    const ReportHeader& header = m_request.header;
    const CGBSubject* subject = m_request.Subject();
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    if (!header.school.isEmpty())
        html.WriteLines(header.school);
    html.WriteLines(header.date);
    html.WriteLines(header.className + QStringLiteral("    ") + m_doc.m_info.period);
    html.WriteLines(header.termName);
    html.WriteLines(header.teacher + QStringLiteral("    ") + header.phone);
    html.WriteLineBreak();
    html.WriteLines(subject ? subject->m_name : QString());

    html.WriteLines(m_category->GetName());
    html.BeginTable(600, CGBHTMLFile::AlignNone, 0, 0);
    // Pairs of neighbouring columns: each listed column starts a pair, its neighbour joins
    // it when listed too.
    std::vector<Assignment> assignments;
    // All columns are read before the first is written, because the loop below looks ahead and
    // passes pointers into the vector, which must not grow from then on.
    for (int column = 0; column < ColumnCount(); ++column)
        assignments.push_back(AssignmentAt(column));
    const auto listedFrom = [&](std::size_t from) {
        // The start is capped because it can pass the end: with 3 assignments, a pair opened at
        // index 2 asks from 4, and the cap makes that 3, an empty range.
        return std::any_of(assignments.begin() + std::ptrdiff_t(std::min(from, assignments.size())), assignments.end(),
            [](const Assignment& assignment) { return assignment.listed; });
    };
    for (std::size_t k = 0; k < assignments.size(); ++k) {
        if (!assignments[k].listed)
            continue;
        const Assignment* right = k + 1 < assignments.size() && assignments[k + 1].listed ? &assignments[k + 1] : nullptr;
        WritePair(html, assignments[k], right);
        // The neighbour is stepped over whether it joined or is unlisted. If 0, 2 and 3 of four
        // columns are listed, 0 stands alone, 1 is passed over, and 2 and 3 form the next pair.
        ++k;
        // The dividing row goes only between pairs, so it is left out when no listed assignment
        // follows.
        if (!listedFrom(k + 1))
            continue;
        html.BeginRow(CGBHTMLFile::AlignLeft);
        html.WriteCell(QStringLiteral("______"), CGBHTMLFile::AlignLeft, 0, -1);
        html.WriteCell(QString(8, QLatin1Char(' ')), CGBHTMLFile::AlignLeft, 0, -1);
        html.WriteCell(QString(8, QLatin1Char(' ')), CGBHTMLFile::AlignLeft, 0, -1);
        if (right)
            html.WriteCell(QStringLiteral("______"), CGBHTMLFile::AlignLeft, 0, -1);
        html.EndRow();
    }
    html.EndTable();
    html.EndStyle();
}

const ReportKind& AssignmentInfoReport::Kind()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // Each callback makes its own report from the request and nothing is carried between calls. An
    // empty refusal means that the report can be made; ask for it before the page or its name,
    // which go straight to the category.
    static const ReportKind kind{
        .name = QStringLiteral("assignment-info"),
        .description = QStringLiteral("the assignment information of a category (Print Assignment Information)"),
        .view = false,
        .options = ReportKind::kSubject | ReportKind::kCategory,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            const AssignmentInfoReport report(request);
            // Without a category the layout is empty, as laying out reads the category's name and
            // columns.
            return report.IsValid() ? report.Layout(font) : ReportLayout();
        },
        .refusal = [](const ReportRequest& request) {
            return AssignmentInfoReport(request).IsValid() ? QString() : kInfoNoCategory;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { AssignmentInfoReport(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return AssignmentInfoReport(request).FileName(); },
        .webPosts = {{.upload = ReportKind::Upload::AssignmentInfo, .title = QStringLiteral("Assignment Report"), .page = 0}},
    };
    return kind;
}
