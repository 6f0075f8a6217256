/*
 * Lays out the school's yearly card: a header block, a grid of subjects against quarters or
 * trimesters, optional grade point averages, then attendance and comments. Layout() works out a
 * Geometry from the font and the class, PlaceHeader() returns the height at which the grid begins,
 * and PlaceTable() fills the grid while adding up the Sums that the grade point line reads
 * afterwards. Header and grid are placed by plain arithmetic, and only the text after them goes
 * through a PageCursor. The web page comes from ReportCard1 with earlier periods always shown.
 */
#include "studentreports/ReportCard2.h"

#include "document/CGDoc.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "model/GpaScale.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/CardRule.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCardGrades.h"
#include "studentreports/StudentReportPart.h"

#include <algorithm>

namespace {

constexpr int kCard2Left = 20;
constexpr int kCard2TextWidth = 600;
const QString kCard2Gap = QStringLiteral("   ");

// The order is tied to the column numbers in PlaceTable(): 2 and 5 are the semesters, 6 the year,
// and 3 the trimester average. A narrower card simply leaves out the last heading.
const char* const kQuarterHeadings[] = {"Quarter 1", "Quarter 2", "Semester 1", "Quarter 3", "Quarter 4", "Semester 2", "Year"};
const char* const kTrimesterHeadings[] = {"Trimester 1", "Trimester 2", "Trimester 3", "Average"};

CGBTextCell Card2Text(const QString& text, int x, int y, int lh, std::uint32_t kind = CellKind::Label)
{
    return CGBTextCell::Set(text, kCard2TextWidth, lh, x, y, kind);
}

// The letter of the first band of the subject's scale that takes the percent.
QString Card2LetterOf(const CGBSubject& subject, float percent)
{
    // The order of the scale decides when bands overlap, since the first that accepts the percent
    // wins. Empty slots are passed over, and a percent that no band takes gives an empty letter.
    for (const auto& band : subject.m_gradeScale) {
        QString letter;
        std::uint32_t colour = 0;
        if (band && band->LetterForPercent(letter, percent, colour))
            return letter;
    }
    return {};
}

// The marks are tried by preference, not by position: in "red/blue car;x" the space at index 8
// wins over the later semicolon, giving 9. The mark stays at the end of its line, and text without
// any mark is cut at its full length.
int MessageBreakPoint(const QString& line)
{
    for (const QChar mark : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char(';'), QLatin1Char(',')}) {
        const qsizetype at = line.lastIndexOf(mark);
        if (at >= 0)
            return int(at) + 1;
    }
    return int(line.size());
}

} // namespace

// Sizes shared by the header and the grid: `lh` is the line height, `cy` the drop from a row's top
// to its text, `w` a grading column's width, `r` a row's height, and `rightX` the left edge of the
// header's right-hand block.
struct ReportCard2::Geometry {
    int lh = 0;
    int cy = 0;
    int w = 0;
    int r = 0;
    int subjectWidth = 0;
    int columns = 0;
    int rightX = 0;

    // With a subject column of 100 and grading columns of 80, column 2 starts at 20 + 100 + 160 =
    // 280.
    int ColumnX(int c) const { return kCard2Left + subjectWidth + w * c; }
};

// Totals over the subjects. The plain sums only tell whether a semester or trimester has anything
// to show; the points are what the grade point average is made from.
struct ReportCard2::Sums {
    float semester1 = 0;
    float semester2 = 0;
    float trimester = 0;
    float semester1Points = 0;
    float semester2Points = 0;
    float trimesterPoints = 0;
};

ReportCard2::ReportCard2(const ReportRequest& request)
    : m_request(request)
    , m_student(StudentReportPart::Student(request))
{
    const Profile* profile = request.profile;
    // Without a profile the scale and the settings keep their defaults. The settings also need the
    // class, so they are loaded only when there is one.
    if (!profile)
        return;
    m_gpa = GpaScale::Stored(*profile);
    if (m_request.doc)
        m_settings = ReportCard2Settings::Load(*profile, *m_request.doc, m_request.header.school);
}

QStringList ReportCard2::MessageLines(const QString& message, const TextMeasurer& font, int width)
{
    QString text = message.left(ReportCard2Settings::kMessageLength);
    // Line breaks become spaces so that the wrapping below is the only thing that splits lines; a
    // "\r\n" pair leaves two spaces.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The window: one more than the count of leading characters whose width reaches the box.
    int n = 1;
    while (n < text.size() && font.Width(text.left(n)) < width)
        ++n;
    // The window is measured once, on the start of the message, and serves for all lines as a
    // character count. The limit covers short messages: empty text gives 0, the loop does not run
    // and the list is empty.
    n = std::min<int>(n + 1, int(text.size()));
    QStringList lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const QString window = text.mid(from, n);
        const bool rest = from + n >= text.size();
        // With a window of 11, "aaaa bbbb cccc dddd" first yields "aaaa bbbb c", cut after its
        // last space to "aaaa bbbb "; the remaining 9 characters fit the window and are taken
        // whole.
        const QString line = rest ? window : window.left(MessageBreakPoint(window));
        lines << line;
        // Moving on by at least one character guarantees that the loop ends.
        from += std::max<qsizetype>(line.size(), 1);
    }
    return lines;
}

// A percent of 87.5 with letter B reads "87.5%   B"; with percents switched off, only the gap and
// the letter remain.
QString ReportCard2::CellText(float percent, const QString& letter, bool withPercentSign) const
{
    if (!m_settings.displayPercent)
        return kCard2Gap + letter;
    return FormatOneDecimal(percent) + (withPercentSign ? QStringLiteral("%") : QString()) + kCard2Gap + letter;
}

int ReportCard2::PlaceHeader(ReportLayout& layout, const TextMeasurer& font, const Geometry& g) const
{
    const int lh = g.lh;
    auto& items = layout.body;
    // The margin is counted in lines but never falls below 30 units: at a line height of 16, a
    // margin of 1 gives 30 and a margin of 3 gives 48.
    int y = std::max(lh * m_settings.topMargin, 30);
    items.push_back(Card2Text(m_request.header.date, kCard2Left, y, lh));
    y += lh;
    // From here the two halves of the header grow separately, `y` on the left and `rightY` on the
    // right, both starting below the date.
    int rightY = y;
    // An empty setting takes up no room: neither the line nor its step is added, so the entries
    // below close up.
    const auto left = [&](const QString& text, int step) {
        if (text.isEmpty())
            return;
        items.push_back(Card2Text(text, kCard2Left, y, lh));
        y += step;
    };
    const auto right = [&](const QString& label, const QString& text, int step) {
        if (text.isEmpty())
            return;
        items.push_back(Card2Text(label + text, g.rightX, rightY, lh));
        rightY += step;
    };
    left(m_settings.schoolName, lh);
    left(m_settings.schoolAddress, lh);
    left(m_settings.cityStateZip, lh);
    left(m_settings.schoolPhone, lh * 3 / 2);
    right(QStringLiteral("Principal:  "), m_settings.principalName, lh);
    right(QStringLiteral("Counselor:  "), m_settings.counselorName, lh);
    right(QStringLiteral("School Year:  "), m_settings.schoolYear, lh * 3 / 2);
    // Tested here because `left` would see the label joined to the value, which is never empty.
    if (!m_settings.gradingPeriod.isEmpty())
        left(QStringLiteral("Current Grading Period:  ") + m_settings.gradingPeriod, lh);
    y += lh / 2;
    left(QStringLiteral("Teacher:  ") + m_request.header.teacher, lh * 3 / 2);

    if (m_settings.displaySchoolMessage && !m_settings.schoolMessage.isEmpty()) {
        items.push_back(Card2Text(QStringLiteral("School Message:"), g.rightX, rightY, lh));
        rightY += lh;
        const int top = rightY + 5;
        const QStringList lines = MessageLines(m_settings.schoolMessage, font, kMessageBoxWidth);
        for (qsizetype i = 0; i < lines.size(); ++i)
            items.push_back(Card2Text(lines[i], g.rightX + 2, top + int(i) * lh, lh));
        const int bottom = top + int(lines.size()) * lh;
        const int x = g.rightX;
        items.push_back(CardRule(x - 5, top - 5, x - 5, bottom + 5));
        items.push_back(CardRule(x + kMessageBoxWidth, top - 5, x + kMessageBoxWidth, bottom + 5));
        items.push_back(CardRule(x - 5, top - 5, x + kMessageBoxWidth, top - 5));
        items.push_back(CardRule(x - 5, bottom + 5, x + kMessageBoxWidth, bottom + 5));
        // The name line that follows uses a cell 600 units wide from the left margin, so it is
        // moved below the message box when the box reaches further down than the left block.
        y = std::max(y, bottom + 5);
    }

    items.push_back(Card2Text(QStringLiteral("Report Card for:  ") + StudentReportPart::ShownName(m_student->NameUnmarked()),
        kCard2Left, y, lh));
    if (!m_student->m_idNumber.isEmpty()) {
        y += lh;
        items.push_back(Card2Text(QStringLiteral("Student ID #") + m_student->m_idNumber, kCard2Left, y, lh));
    }
    return y + 2 * lh;
}

// Draws the grid first and then fills it subject by subject. Returns false as soon as a subject
// has no row for the student; what was placed up to then stays in the layout.
bool ReportCard2::PlaceTable(ReportLayout& layout, const Geometry& g, int top, Sums& sums) const
{
    const CGDoc& doc = *m_request.doc;
    auto& items = layout.body;
    const int subjects = int(doc.m_subjects.size());
    // One row for the headings and one for each subject slot: 4 subjects with rows of 48 make 240.
    // A subject without categories keeps its row, left blank.
    const int height = (subjects + 1) * g.r;
    const int width = g.w * g.columns + g.subjectWidth;
    const int x0 = kCard2Left;
    for (int i = 1; i <= subjects; ++i)
        items.push_back(CardRule(x0, top + i * g.r, x0 + width, top + i * g.r));
    items.push_back(CardRule(x0 + g.subjectWidth, top, x0 + g.subjectWidth, top + height));
    for (int c = 1; c < g.columns; ++c)
        items.push_back(CardRule(g.ColumnX(c), top + g.r, g.ColumnX(c), top + height));
    items.push_back(CardRule(x0 - 5, top, x0 - 5, top + height + 5));
    items.push_back(CardRule(x0 + width, top, x0 + width, top + height + 5));
    items.push_back(CardRule(x0, top, x0 + width, top));
    items.push_back(CardRule(x0, top + height, x0 + width, top + height));

    const int headingY = top + g.cy;
    const auto heading = [&](const char* text, int x) {
        items.push_back(CGBTextCell::Set(QString::fromLatin1(text), g.w, g.lh, x, headingY, CellKind::Underlined));
    };
    heading("Subject", x0 + 5);
    const bool quarters = m_settings.quarterSystem != 0;
    for (int c = 0; c < g.columns; ++c)
        heading(quarters ? kQuarterHeadings[c] : kTrimesterHeadings[c], g.ColumnX(c) + (quarters && c == 6 ? 13 : 7));

    const int p = std::max(0, doc.m_previousTermCount);
    // The running period's column: Quarter 2 follows Quarter 1, Quarter 3 the first semester.
    constexpr int kCurrentColumns[] = {0, 1, 2, 4};
    // Two previous terms put the running period in column 2 for trimesters, but in column 3 for
    // quarters, where column 2 is Semester 1. The test on `p` keeps the lookup inside the four
    // entries.
    int currentColumn = p <= 3 ? kCurrentColumns[p] : 0;
    if (quarters && p == 2)
        currentColumn = 3;
    for (int i = 0; i < subjects; ++i) {
        const CGBSubject* subject = doc.m_subjects[std::size_t(i)];
        if (!subject || std::int16_t(subject->m_categoryCount) <= 0)
            continue;
        const int y = top + (i + 1) * g.r + g.cy;
        // Text for a column the card does not show is dropped here, so callers need not check, for
        // instance, whether the year column exists.
        const auto cell = [&](const QString& text, int column, int offset = 6) {
            if (column < g.columns)
                items.push_back(CGBTextCell::Set(text, g.w, g.lh, g.ColumnX(column) + offset, y, CellKind::Label));
        };
        items.push_back(CGBTextCell::Set(subject->m_name, g.subjectWidth, g.lh, x0 + 5, y, CellKind::Label));
        const ReportCardGrades grades(doc, *subject, m_request.student);
        float s1 = 0;
        float s2 = 0;
        float t = 0;
        // A period's share of its semester or trimester average: weights of 50 and 50 on averages
        // of 80 and 90 add 40 and 45, making 85. A missing weight counts as 0.
        const auto weighted = [&](int period, const QString& average) {
            return float(grades.TermWeight(period).value_or(0)) * ParseFloatText(average) / 100.0f;
        };
        for (int k = 0; k < p; ++k) {
            const std::optional<QString> average = grades.TermAverage(k);
            if (!average)
                continue;
            const QString letter = grades.TermLetter(k).value_or(QString());
            // In the quarter layout the third earlier period is Quarter 3, so it skips over
            // Semester 1 in column 2 and lands in column 3.
            cell((m_settings.displayPercent ? *average : QString()) + kCard2Gap + letter, k < 2 ? k : k + 1);
            if (!quarters)
                t += weighted(k, *average);
            else if (k < 2)
                s1 += weighted(k, *average);
            else if (k == 2)
                s2 += weighted(k, *average);
        }
        // The check comes after the earlier terms, so those cells can already be on the card when
        // the table stops here.
        if (!grades.Located())
            return false;
        const QString average = grades.Average().value_or(QString());
        const QString letter = grades.Letter().value_or(QString());
        cell((m_settings.displayPercent ? average : QString()) + kCard2Gap + letter, currentColumn);
        if (!quarters)
            t += weighted(p, average);
        else if (p == 3)
            s2 = ParseFloatText(average) == 0 ? 0 : s2 + weighted(p, average);
        else if (p == 1)
            s1 += weighted(p, average);
        // Zero stands for "nothing to show": such a subject gets no semester cell and adds nothing
        // to the sums.
        if (s1 != 0) {
            cell(CellText(s1, Card2LetterOf(*subject, s1), true), 2);
            sums.semester1Points += GpaScale::PointsFor(m_gpa, s1);
            sums.semester1 += s1;
        }
        if (s2 != 0) {
            cell(CellText(s2, Card2LetterOf(*subject, s2), true), 5);
            sums.semester2Points += GpaScale::PointsFor(m_gpa, s2);
            sums.semester2 += s2;
        }
        // The year is the plain mean of both semesters and needs both: 85 and 91 give 88. It is
        // written without a percent sign.
        if (m_settings.displayYearEndAverage && quarters && s1 != 0 && s2 != 0) {
            const float year = (s1 + s2) / 2;
            cell(CellText(year, Card2LetterOf(*subject, year), false), 6);
        }
        // With the trimester average switched off, nothing is added to the sums either, so no
        // trimester grade point figure appears.
        if (t != 0 && m_settings.trimesterAverage && !quarters) {
            cell(CellText(t, Card2LetterOf(*subject, t), true), 3);
            sums.trimesterPoints += GpaScale::PointsFor(m_gpa, t);
            sums.trimester += t;
        }
    }
    return true;
}

ReportLayout ReportCard2::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    ReportLayout layout;
    const int lh = font.Height();
    layout.lineHeight = lh;
    // PlaceHeader() writes the date itself, as the first line of the card.
    layout.dateOnEveryPage = false;
    if (!IsValid())
        return layout;
    const CGDoc& doc = *m_request.doc;
    Geometry g;
    g.lh = lh;
    g.cy = lh;
    g.w = font.Width(QStringLiteral("WWW   W%")) + 10;
    g.r = 3 * g.cy;
    g.rightX = kCard2Left + 4 * g.w;
    // The heading's own width is the minimum; the longest subject name widens the column from
    // there, and `rightX` does not depend on it.
    g.subjectWidth = font.Width(QStringLiteral("Subject"));
    for (const auto& subject : doc.m_subjects) {
        if (subject)
            g.subjectWidth = std::max(g.subjectWidth, font.Width(subject->m_name));
    }
    g.subjectWidth += 10;
    const bool quarters = m_settings.quarterSystem != 0;
    // The optional average is the last column in both systems, so turning it off shortens the grid
    // without renumbering the others.
    g.columns = quarters ? (m_settings.displayYearEndAverage ? 7 : 6) : (m_settings.trimesterAverage ? 4 : 3);

    const int top = PlaceHeader(layout, font, g);
    Sums sums;
    const bool whole = PlaceTable(layout, g, top, sums);
    int y = top + lh + int(doc.m_subjects.size() + 1) * g.r;
    // Set before the early return so that a card cut short by PlaceTable() still reports a height
    // that covers its grid.
    layout.contentHeight = y;
    if (!whole)
        return layout;

    // At least 1, because the grade points are divided by it: 7 points over 2 subjects give 3.5.
    const int subjects = std::max<int>(1, int(doc.m_subjects.size()));
    if (m_settings.displayGpa && (sums.semester1 != 0 || sums.semester2 != 0 || sums.trimester != 0)) {
        layout.body.push_back(Card2Text(QStringLiteral("Grade Point Average:"), kCard2Left, y, lh));
        const auto figure = [&](float points, int x) {
            layout.body.push_back(Card2Text(FormatOneDecimal(points / float(subjects)), x, y, lh));
        };
        if (sums.semester1 != 0)
            figure(sums.semester1Points, kCard2Left + 3 * g.w);
        if (sums.semester2 != 0)
            figure(sums.semester2Points, kCard2Left + 6 * g.w);
        if (sums.trimester != 0)
            figure(sums.trimesterPoints, kCard2Left + 2 * g.w);
    }
    // The attendance line and the comments, each wrapped to the card's width and carried to
    // the next page where it does not fit.
    PageCursor cursor(layout, page, y + 2 * lh);
    const auto place = [&](const QString& text, std::uint32_t kind, WrapRule rule) {
        StudentReportPart::PlaceWrapped(cursor, font, text, kCard2Left, kCard2TextWidth, kind, rule);
    };
    const QString attendance = StudentReportPart::AttendanceLine(doc, *m_student);
    if (!attendance.isEmpty()) {
        place(attendance, CellKind::List, WrapRule::Semicolons);
        // The blank line belongs to the attendance text, so the comments move up when there is
        // none.
        cursor.y += lh;
    }
    for (const QString& comment : StudentReportPart::ChosenComments(doc, *m_student))
        place(comment, CellKind::Wrapped, WrapRule::Words);
    for (const QString& line : StudentReportPart::OwnCommentLines(*m_student))
        place(line, CellKind::Wrapped, WrapRule::Words);
    // Replaces the height set after the grid, now that the cursor has passed the attendance and
    // comments.
    layout.contentHeight = cursor.y;
    return layout;
}

const ReportKind& ReportCard2::Kind()
{
    static const ReportKind kind{
        .name = QStringLiteral("card2"),
        .description = QStringLiteral("report card #2 of one student, the school's card of the year"),
        .tab = QStringLiteral("Report Card #2"),
        .tabPlace = 2,
        .grading = ReportKind::Grading::Traditional,
        .command = ID_REPORT_CARD2,
        .contextBar = CONTEXT_BAR_REPORT_CARD2,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .readsGrades = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            return ReportCard2(request).Layout(font, page);
        },
        .refusal = [](const ReportRequest& request) {
            return ReportCard2(request).IsValid() ? QString() : ReportCard1::kSelectStudent;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) {
            // Always shows the earlier periods, whatever the teacher chose for card #1. The file
            // name below comes from ReportCard1 as well, so both cards' pages are named alike.
            ReportCard1(request, ReportCard1::Periods::Always).WriteHtml(html);
        },
        .pageName = [](const ReportRequest& request) { return ReportCard1(request).FileName(); },
        .ownCommand = true,
        .collate = {.place = 2, .title = QStringLiteral("Report Card 2")},
    };
    return kind;
}
