/*
 * Holds the pieces the student reports share: the student's name in its several forms, the
 * comments, the attendance line and the name of the web page's file. The closing section exists
 * twice, placed on a laid-out page by PlaceClosing and written as HTML by WriteClosing. Both take
 * their text from AttendanceLine, ChosenComments and OwnCommentLines, so a change to the wording
 * there reaches both, while order and spacing are set separately. PlaceClosing works downwards
 * through the shared cursor.y, which makes the order of its steps the order on the page.
 */
#include "studentreports/StudentReportPart.h"

#include "document/CGDoc.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/CGBTextCell.h"
#include "reports/PageCursor.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportLabels.h"
#include "reports/ReportRequest.h"
#include "reports/WrapText.h"

#include <algorithm>

namespace {

// Names are stored as "Last, First". The blank belongs to the separator, so a comma without one
// does not split a name.
const QString kCommaBlank = QStringLiteral(", ");
const QString kFirstNameField = QStringLiteral("first.name");
const QString kLastNameField = QStringLiteral("last.name");

bool ShowsAttendance(const CGDoc& doc, const QString& line, StudentReportPart::AttendanceShown shown)
{
    switch (shown) {
    case StudentReportPart::AttendanceShown::Always:
        return true;
    case StudentReportPart::AttendanceShown::WhenSetUp:
        return doc.m_attendance.setUp != 0;
    case StudentReportPart::AttendanceShown::WhenNotEmpty:
        return !line.isEmpty();
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

} // namespace

void StudentReportPart::PlaceWrapped(PageCursor& cursor, const TextMeasurer& font, const QString& text, int x,
    int width, std::uint32_t kind, WrapRule rule)
{
    const CGBTextCell cell = CGBTextCell::Set(text, width, 0, x, cursor.y, kind);
    // The pane draws a body item one pixel wider on each side than its box.
    cursor.PlaceLines(cell, WrapText(text, cell.box.Width() + 2, font, rule));
}

// Returns null for a request without a document or with an index outside the class, so callers
// must test the result before using it.
const CGBStudentRecord* StudentReportPart::Student(const ReportRequest& request)
{
    if (!request.doc || request.student < 0 || request.student >= int(request.doc->m_students.size()))
        return nullptr;
    return request.doc->m_students[std::size_t(request.student)];
}

// "Last, First" becomes "First Last"; a name without the separator is returned as stored.
QString StudentReportPart::ShownName(const QString& storedName)
{
    const qsizetype comma = storedName.indexOf(kCommaBlank);
    if (comma < 0)
        return storedName;
    return storedName.mid(comma + kCommaBlank.size()) + QLatin1Char(' ') + storedName.left(comma);
}

QString StudentReportPart::TitleName(const CGDoc& doc, const CGBStudentRecord& student)
{
    QString name = ShownName(student.NameUnmarked());
    if (doc.m_reports.showIdsOnReports)
        name += QStringLiteral(" [") + student.m_idNumber + QLatin1Char(']');
    return name;
}

QString StudentReportPart::TitleText(const QString& label, const QString& titleName)
{
    return label + QStringLiteral(":  ") + titleName;
}

CGBTextCell StudentReportPart::TitleItem(
    const QString& label, const QString& titleName, const TextMeasurer& font, int centreWidth, int y)
{
    const int nameWidth = font.Width(titleName);
    // Centres by the width of the name alone, leaving out the label: a name 100 wide in 600 starts
    // at 250, whatever the label's length.
    const int x = (centreWidth - nameWidth) / 2;
    return CGBTextCell::Set(
        TitleText(label, titleName), nameWidth, font.Height(), x, y, CellKind::StudentTitle);
}

// "Last, First" splits at the separator. Without one, the first blank divides the name, so "First
// Middle Last" gives "First" and "Middle Last". A single word counts as a last name, cut to
// kLastNameOnlyLength, with an empty first name.
StudentReportPart::Names StudentReportPart::SplitName(const QString& storedName)
{
    const qsizetype comma = storedName.indexOf(kCommaBlank);
    if (comma > 0)
        return { storedName.mid(comma + kCommaBlank.size()), storedName.left(comma) };
    const qsizetype blank = storedName.indexOf(QLatin1Char(' '));
    if (blank > 0)
        return { storedName.left(blank), storedName.mid(blank + 1) };
    return { QString(), storedName.left(kLastNameOnlyLength) };
}

// Replaces the name fields in one pass from left to right, taking whichever field comes next.
// Inserted names go to the result and are not searched again, so a name that happened to contain a
// field's text would stay as it is.
QString StudentReportPart::MergeNames(const QString& comment, const Names& names)
{
    QString merged;
    merged.reserve(comment.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype first = comment.indexOf(kFirstNameField, position);
        const qsizetype last = comment.indexOf(kLastNameField, position);
        if (first < 0 && last < 0)
            break;
        const bool isFirst = first >= 0 && (last < 0 || first < last);
        const qsizetype at = isFirst ? first : last;
        merged += QStringView(comment).mid(position, at - position);
        merged += isFirst ? names.first : names.last;
        position = at + (isFirst ? kFirstNameField.size() : kLastNameField.size());
    }
    merged += QStringView(comment).mid(position);
    return merged;
}

QStringList StudentReportPart::ChosenComments(const CGDoc& doc, const CGBStudentRecord& student)
{
    const Names names = SplitName(student.NameUnmarked());
    const QStringList& bank = doc.m_reports.standardComments;
    // Flag i belongs to comment i of the bank. The two lists can differ in length, so only the
    // part they share is read.
    const std::size_t count = std::min<std::size_t>(student.m_commentFlags.size(), std::size_t(bank.size()));
    QStringList chosen;
    for (std::size_t i = 0; i < count; ++i) {
        // Only the value 1 chooses a comment; any other value leaves it out.
        if (student.m_commentFlags[i] != 1)
            continue;
        const QString merged = MergeNames(bank[qsizetype(i)], names);
        if (!merged.isEmpty())
            chosen.append(merged);
    }
    return chosen;
}

// Splits the student's own comments at carriage return and line feed pairs: "a\r\nb" gives "a" and
// "b". A text ending in such a pair yields a last empty line, while an empty text yields no lines,
// which lets callers leave out the gap before them.
QStringList StudentReportPart::OwnCommentLines(const CGBStudentRecord& student)
{
    const QString& text = student.m_reportComments;
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            break;
        lines.append(text.mid(start, end - start));
        // The line feed after the carriage return is skipped with it.
        start = end + 2;
    }
    lines.append(start < text.size() ? text.mid(start) : QString());
    return lines;
}

// Counts the student's marks for each code in the class's order, giving for example "A 2; T 0; "
// after the label. Codes without marks are listed with 0. The line is empty, without even the
// label, when the student has no attendance entries or the class has no codes.
QString StudentReportPart::AttendanceLine(const CGDoc& doc, const CGBStudentRecord& student)
{
    const QStringList& codes = doc.m_attendance.codes;
    if (student.m_attendance.empty() || codes.isEmpty())
        return {};
    QString line = ReportLabels::Text(ReportLabels::Attendance, student.m_secondLanguage != 0);
    for (const QString& code : codes) {
        const auto count = std::count_if(student.m_attendance.begin(), student.m_attendance.end(),
            [&code](const auto& mark) { return mark && mark->m_code == code; });
        line += code + QLatin1Char(' ') + QString::number(count) + QStringLiteral("; ");
    }
    return line;
}

void StudentReportPart::PlaceClosing(PageCursor& cursor, const TextMeasurer& font, const CGDoc& doc,
    const CGBStudentRecord& student, const Closing& closing)
{
    const int lh = font.Height();
    const bool secondLanguage = student.m_secondLanguage != 0;
    if (closing.footnote) {
        // Two lines below the totals, one line that runs past its box unclipped.
        cursor.y += 2 * lh;
        const QString footnote = ReportLabels::Text(ReportLabels::LowestNotIncluded, secondLanguage);
        cursor.PlaceLines(
            CGBTextCell::Set(footnote, font.Width(footnote), lh, kLeft, cursor.y, CellKind::Label),
            { footnote });
        cursor.y += 1;
    } else {
        // With a line height of 16 this moves down 17 pixels, where the footnote above would have
        // started at 32.
        cursor.y += lh + 1;
    }

    const QString attendance = AttendanceLine(doc, student);
    if (ShowsAttendance(doc, attendance, closing.attendance)) {
        // An empty line can still be due, for instance with AttendanceShown::Always. It is then
        // placed without the half-line gap.
        if (!attendance.isEmpty())
            cursor.y += lh / 2;
        PlaceWrapped(cursor, font, attendance, kLeft, kAttendanceWidth, CellKind::List, WrapRule::Semicolons);
        cursor.y += 1;
    }

    // The gaps depend on the student having comment flags, not on any being set. At a line height
    // of 16, a student with flags but no chosen comment still gets 8 pixels here and 8 at the end.
    const bool hasSwitches = !student.m_commentFlags.empty();
    if (hasSwitches)
        cursor.y += lh / 2;
    for (const QString& comment : ChosenComments(doc, student))
        PlaceWrapped(cursor, font, comment, kLeft, kCommentWidth, CellKind::Wrapped, WrapRule::Words);

    const QStringList own = OwnCommentLines(student);
    if (!own.isEmpty())
        cursor.y += lh;
    for (const QString& line : own)
        PlaceWrapped(cursor, font, line, kLeft, kCommentWidth, CellKind::Wrapped, WrapRule::Words);
    // The second half line comes after the student's own comments, so it closes the whole comment
    // block.
    if (hasSwitches)
        cursor.y += lh / 2;
}

// Here the footnote comes last, whereas PlaceClosing puts it first. Attendance appears only when
// its line has text; there is no AttendanceShown choice.
void StudentReportPart::WriteClosing(
    CGBHTMLFile& html, const CGDoc& doc, const CGBStudentRecord& student, bool footnote)
{
    const QString attendance = AttendanceLine(doc, student);
    if (!attendance.isEmpty()) {
        html.WriteLines(attendance);
        html.WriteLineBreak();
    }
    for (const QString& comment : ChosenComments(doc, student))
        html.WriteLines(comment);
    const QStringList own = OwnCommentLines(student);
    if (!own.isEmpty())
        html.WriteLineBreak();
    for (const QString& line : own)
        html.WriteLines(line);
    if (!student.m_commentFlags.empty())
        html.WriteLineBreak();
    if (footnote) {
        html.WriteLines(ReportLabels::Text(ReportLabels::LowestNotIncluded, student.m_secondLanguage != 0));
        html.WriteLineBreak();
    }
}

QString StudentReportPart::PageFileName(const QString& storedName, Page page)
{
    // Indexed by the value of Page, so the endings must keep the order of its enumerators.
    static const QString kEndings[] = {
        QStringLiteral("_Report.html"),
        QStringLiteral("_Attendance_Report.html"),
        QStringLiteral("_Missing_Assignment_Report.html"),
    };
    const qsizetype comma = storedName.indexOf(kCommaBlank);
    QString name = comma < 0
        ? storedName
        : storedName.mid(comma + kCommaBlank.size()) + QLatin1Char('_') + storedName.left(comma);
    // Trimming comes first, or blanks at either end would turn into underscores. "De Last, First
    // M" becomes "First_M_De_Last" before the ending is added.
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char(','), QLatin1Char('_'));
    return ReportFileNames::WithoutReservedCharacters(name) + kEndings[int(page)];
}
