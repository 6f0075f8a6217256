/*
 * Places the subjects of a student's report as text cells, with their categories, figures and
 * totals. Choose picks the form and, for a traditional class, runs SubjectsFit, which also fills
 * m_lineSteps; it has to run before Lay, since LayTwoColumns reads those steps. Lay hands over to
 * one of three methods that walk the subjects, keep the row positions and ask PointsHeight or
 * StandardsHeight for the room a block needs. The height methods repeat the line steps of the
 * laying methods, so a change to one side needs the same change on the other.
 */
#include "studentreports/StudentReportBody.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/TextMeasurer.h"
#include "reports/PageCursor.h"
#include "reports/ReportLabels.h"
#include "studentreports/StudentReportFigures.h"

#include <algorithm>

namespace {

constexpr int kScreenDpi = PageMetrics::kScreenDpi;

// A label as the cards show it, a colon after it.
QString CardLabel(ReportLabels::Label label, bool secondLanguage)
{
    return ReportLabels::Text(label, secondLanguage) + QLatin1Char(':');
}

const QString kCardNotIncluded = QStringLiteral("Not Included in average (no assignments).");

} // namespace

// The left edges of one block's columns, so that the same laying code serves both sides of the
// page. On the right the number columns are moved over by kRightBlockX, names start at
// kRightBlockX itself, and the indent has a shift of its own. Left and Right fill the fields by
// position, so their order matters.
struct StudentReportBody::Block {
    int nameX;
    int indentX;
    int maxPointsX;
    int scoreX;
    int percentX;
    bool right;

    static Block Left(const StudentReportGeometry& g) { return {g.kNameX, g.indentX, g.maxPointsX, g.scoreX, g.percentX, false}; }
    static Block Right(const StudentReportGeometry& g)
    {
        const int shift = g.kRightBlockX;
        return {shift, g.indentX + g.kRightIndentShift, g.maxPointsX + shift, g.scoreX + shift, g.percentX + shift, true};
    }
};

// The class and the font are held by reference and must outlive this object. The line steps start
// at zero, one for each subject, and stay so until SubjectsFit runs.
StudentReportBody::StudentReportBody(
    const CGDoc& doc, int student, bool excuseMissing, const TextMeasurer& font, const PageMetrics& page)
    : m_doc(doc)
    , m_font(font)
    , m_g(StudentReportGeometry::Of(font))
    , m_page(page)
    , m_figures(student, excuseMissing)
    , m_lineSteps(doc.m_subjects.size(), 0)
{
    if (student >= 0 && student < int(doc.m_students.size()) && doc.m_students[std::size_t(student)])
        m_secondLanguage = doc.m_students[std::size_t(student)]->m_secondLanguage != 0;
}

// Tries each subject at the roomy step of a full line first, and at the tight step of 3 only if
// that is too tall. The loop does not stop at a subject that fails, because the later ones still
// need their step. Subjects not chosen for reports are measured too, so a tall one among them can
// also turn the report to one column.
bool StudentReportBody::SubjectsFit()
{
    const int lh = m_g.lh;
    const int usable = m_page.pageHeight - 2 * kScreenDpi;
    bool fits = true;
    for (std::size_t j = 0; j < m_doc.m_subjects.size(); ++j) {
        const CGBSubject& subject = *m_doc.m_subjects[j];
        const int n = subject.m_categoryCount;
        const int weighted = subject.m_weighted ? lh : 0;
        int roomy = lh + 2;
        for (int k = 1; k <= n; ++k)
            roomy = m_g.CategoryStep(roomy, k) + weighted + 3 * lh;
        roomy += lh / 2 + 2 * lh;
        if (roomy <= usable) {
            m_lineSteps[j] = lh;
            continue;
        }
        m_lineSteps[j] = 3;
        int tight = 0;
        for (int k = 1; k <= n; ++k)
            tight = m_g.CategoryStep(tight, k) + weighted + 2 * lh + 3;
        tight += lh / 2 + 2 * lh;
        fits = fits && tight <= usable;
    }
    return fits;
}

StudentReportBody::Form StudentReportBody::Choose()
{
    if (m_doc.m_standardsBased)
        return Form::Standards;
    const bool fits = SubjectsFit();
    if (m_doc.m_subjects.size() < 2 || m_g.nameWidth >= StudentReportGeometry::kWideNames || !fits)
        return Form::OneColumn;
    return Form::TwoColumns;
}

void StudentReportBody::AddHeadings(std::vector<CGBTextCell>& header, int y, Form form, bool allWide) const
{
    if (form == Form::Standards)
        return;
    const auto block = [&](const Block& columns, bool firstAsText) {
        // A label's number is also its index into xs, so the labels from MaximumPoints to Percent
        // must be 0, 1 and 2, in the order of the columns.
        const int xs[] = {columns.maxPointsX, columns.scoreX, columns.percentX};
        for (int n = ReportLabels::MaximumPoints; n <= ReportLabels::Percent; ++n) {
            const QString label = ReportLabels::Text(n, m_secondLanguage);
            const int width = m_font.Width(label);
            const int box = n == ReportLabels::MaximumPoints && firstAsText ? width : width * 13 / 10;
            // Sets the heading against the right edge of its column: with the column at 200, a
            // number width of 60 and a label 50 wide, x is 210 and the label's width ends at 260.
            // The wider box is 50 * 13 / 10 = 65 and ends at 275.
            header.push_back(CGBTextCell::Set(label, box, m_g.lh, xs[n] + m_g.numberWidth - width, y, CellKind::Label));
        }
    };
    block(Block::Left(m_g), !allWide);
    if (form == Form::TwoColumns)
        block(Block::Right(m_g), false);
}

StudentReportBody::Outcome StudentReportBody::Lay(Form form, ReportLayout& layout, PageCursor& cursor)
{
    Outcome outcome;
    switch (form) {
    case Form::TwoColumns:
        LayTwoColumns(layout, cursor, outcome);
        break;
    case Form::OneColumn:
        LayOneColumn(layout, cursor, outcome);
        break;
    case Form::Standards:
        LayStandards(layout, cursor, outcome);
        break;
    }
    return outcome;
}

// Sides are given out by k, so subjects not chosen leave no hole, while a chosen one without
// categories does use up its side. rowTop lets the right block start level with the left, and
// rowBottom holds the lower end of the two for the next row.
void StudentReportBody::LayTwoColumns(ReportLayout& layout, PageCursor& cursor, Outcome& outcome)
{
    const int lh = m_g.lh;
    const auto& subjects = m_doc.m_subjects;
    int y = cursor.y;
    int rowTop = 0;
    int rowBottom = 0;
    int k = 0; // the subject's number among those chosen for reports
    bool leftLaid = false;
    for (std::size_t j = 0; j < subjects.size(); ++j) {
        const CGBSubject& subject = *subjects[j];
        if (!subject.m_selectedForReports)
            continue;
        const bool left = k % 2 == 0;
        ++k;
        if (subject.m_categoryCount <= 0) {
            leftLaid = false; // it keeps its place in the alternation
            continue;
        }
        // A right-block subject whose left neighbour had nothing to show starts a row of
        // its own below the previous one rather than over it.
        if (left || !leftLaid) {
            // A new row starts at least a line below the taller block. With a line height of 16, a
            // left block whose last line is at 300 sets rowBottom to 332; a right one ending at
            // 260 leaves y at 308 and rowBottom at 332. For a later row the plain step gives 308 +
            // 18 = 326, so 332 + 16 = 348 wins.
            y = k <= 3 ? m_g.Wide(y) : y + lh + 2;
            y = std::max(y, rowBottom + lh);
            rowTop = y;
            // The row is as tall as the taller of its two blocks, so a left block looks ahead to
            // the next chosen subject, which belongs beside it. A right block that starts its own
            // row counts only itself.
            int height = PointsHeight(subject, m_lineSteps[j], true);
            for (std::size_t next = j + 1; left && next < subjects.size(); ++next) {
                if (!subjects[next]->m_selectedForReports)
                    continue;
                height = std::max(height, PointsHeight(*subjects[next], m_lineSteps[next], true));
                break;
            }
            cursor.y = y;
            cursor.BreakUnlessFits(height);
        }
        y = rowTop;
        cursor.y = y;
        LayPointsSubject(layout, cursor, int(j), left ? Block::Left(m_g) : Block::Right(m_g), true, outcome);
        y = cursor.y;
        if (left) {
            y += lh;
            rowBottom = y + lh;
        } else {
            y += 3 * lh;
            rowBottom = std::max(rowBottom, y);
        }
        leftLaid = left;
    }
    // The last block laid may be the shorter one, so what follows starts below the lower end of
    // the two.
    cursor.y = std::max(y, rowBottom);
}

void StudentReportBody::LayOneColumn(ReportLayout& layout, PageCursor& cursor, Outcome& outcome)
{
    const auto& subjects = m_doc.m_subjects;
    for (std::size_t j = 0; j < subjects.size(); ++j) {
        const CGBSubject& subject = *subjects[j];
        if (!StudentReportFigures::Lists(m_doc, subject))
            continue;
        cursor.y = j <= 2 ? m_g.Wide(cursor.y) : cursor.y + m_g.lh + 2;
        const int height = PointsHeight(subject, 0, false);
        // A subject taller than a continuation page would not fit after a break either, so it
        // starts where it is and the page checks are left to LayPointsSubject.
        if (height <= m_page.pageHeight - ReportLayout::kContinuationTop)
            cursor.BreakUnlessFits(height);
        LayPointsSubject(layout, cursor, int(j), Block::Left(m_g), false, outcome);
        cursor.y += 3 * m_g.lh;
    }
}

void StudentReportBody::LayPointsSubject(ReportLayout& layout, PageCursor& cursor, int index, const Block& block,
    bool twoColumns, Outcome& outcome)
{
    const CGBSubject& subject = *m_doc.m_subjects[std::size_t(index)];
    // Only the one-column layout breaks inside a subject: one taller than a page. The
    // two-column layout leaves the left block's excluded categories out and shows its
    // excused empty ones without figures.
    const bool breakInside = !twoColumns;
    const bool left = twoColumns && !block.right;
    const int lh = m_g.lh;
    const int weighted = subject.m_weighted ? lh : 0;
    int y = cursor.y;
    layout.body.push_back(SubjectName(subject, block, y));
    StudentReportFigures::ForEachCategory(
        subject, left,
        [&](int k, const CGBCategory& category) {
            if (breakInside) {
                cursor.y = y;
                cursor.BreakUnlessFits(weighted + 3 * lh);
            }
            LayPointsCategory(layout, y, subject, k, block, left && category.m_excusedEmpty, outcome);
            if (twoColumns)
                y += m_lineSteps[std::size_t(index)];
        },
        [&](int k) { y = m_g.CategoryStep(y, k); });
    if (breakInside) {
        cursor.y = y;
        // The totals line comes one and a half lines below the last points line and the letter
        // grade a line under that; with its own height this makes 3.5 lines, or 8 + 48 = 56 at a
        // line height of 16.
        cursor.BreakUnlessFits(lh / 2 + 3 * lh);
    }

    // The subject's totals.
    const StudentReportFigures::Columns columns = StudentReportFigures::ColumnsOf(subject);
    y += lh / 2 + lh;
    const auto value = [&](int column, int x) {
        if (m_figures.HasCell(subject, column))
            Add(layout, m_figures.Text(subject, column), m_g.numberWidth, x, y, CellKind::Value);
    };
    Add(layout, ReportLabels::Line(subject.m_weighted ? ReportLabels::Percent : ReportLabels::TotalPoints, m_secondLanguage),
        m_g.nameWidth, block.indentX, y, CellKind::Label);
    value(columns.total, block.scoreX);
    value(columns.overall, block.percentX);
    y += lh;
    Add(layout, ReportLabels::Line(ReportLabels::LetterGrade, m_secondLanguage), m_g.nameWidth, block.indentX, y,
        CellKind::Label);
    value(columns.letter, block.percentX - m_font.Width(QStringLiteral(".0%")));
    cursor.y = y;
}

// Enters with y on the name line and leaves it on the points line, two lines lower, or three with
// a weight line; the caller adds the space after it. With blankFigures the missing-work line says
// instead that the category is not in the average, and the points line keeps its cells without
// figures.
void StudentReportBody::LayPointsCategory(ReportLayout& layout, int& y, const CGBSubject& subject, int k,
    const Block& block, bool blankFigures, Outcome& outcome)
{
    const int lh = m_g.lh;
    const CGBCategory& category = *subject.Category(k);
    const StudentReportFigures::Points points = m_figures.PointsOf(subject, k);
    const StudentReportFigures::Columns columns = StudentReportFigures::ColumnsOf(subject);

    Add(layout, category.GetName(), m_g.nameWidth, block.nameX, y, CellKind::CategoryName);
    if (subject.m_weighted) {
        y += lh;
        Add(layout, ReportLabels::Line(ReportLabels::Weight, m_secondLanguage) + QString::number(category.m_weight) + QLatin1Char('%'),
            m_g.nameWidth, block.indentX, y, CellKind::CategoryName);
    }
    y += lh;
    const QString missingLine = blankFigures ? kCardNotIncluded
                                             : ReportLabels::Line(ReportLabels::MissingAssignments, m_secondLanguage)
            + m_figures.Count(subject, columns.Missing(k));
    Add(layout, missingLine, m_font.Width(missingLine), block.indentX, y, CellKind::Label);
    y += lh;
    QString maximum;
    QString score;
    if (!blankFigures) {
        FormatFloat(points.possible, maximum, 0);
        FormatFloat(points.earned, score, 0);
    }
    AddStarred(layout, maximum, block.maxPointsX, y, category.m_dropLowest != 0, outcome);
    Add(layout, blankFigures ? QString() : ReportLabels::Line(ReportLabels::Points, m_secondLanguage), m_g.numberWidth,
        block.indentX, y, CellKind::Label);
    Add(layout, score, m_g.numberWidth, block.scoreX, y, CellKind::Value);
    Add(layout, blankFigures ? QString() : m_figures.Text(subject, columns.Percent(k)), m_g.numberWidth, block.percentX, y,
        CellKind::Value);
}

// Sides go by the subject's index in the class, since this form does not filter by the choice for
// reports. A subject without categories still uses up its side.
void StudentReportBody::LayStandards(ReportLayout& layout, PageCursor& cursor, Outcome& outcome)
{
    const int lh = m_g.lh;
    const auto& subjects = m_doc.m_subjects;
    const bool averages = m_doc.m_reports.showSubjectAverages != 0;
    int y = cursor.y;
    int rowTop = 0;
    int rowBottom = 0;
    bool leftLaid = false;
    for (std::size_t j = 0; j < subjects.size(); ++j) {
        const CGBSubject& subject = *subjects[j];
        const bool left = j % 2 == 0;
        if (subject.m_categoryCount <= 0) {
            leftLaid = false;
            continue;
        }
        if (left || !leftLaid) {
            y = j <= 2 ? m_g.Wide(y) : y + lh + 2;
            y = std::max(y, rowBottom + lh);
            rowTop = y;
            int height = StandardsHeight(subject);
            if (left && j + 1 < subjects.size())
                height = std::max(height, StandardsHeight(*subjects[j + 1]));
            cursor.y = y;
            cursor.BreakUnlessFits(height);
        }
        y = rowTop;
        const Block block = left ? Block::Left(m_g) : Block::Right(m_g);
        LayStandardsSubject(layout, y, subject, block, left, outcome);
        const auto average = [&](int x) {
            if (!averages)
                return;
            Add(layout, CardLabel(ReportLabels::Average, m_secondLanguage), m_g.numberWidth, x, y, CellKind::Label);
            Add(layout, m_figures.Text(subject, 0), m_g.numberWidth, x + 40, y, CellKind::Value);
        };
        // Both sides put the average two lines below their last level line. LayStandardsSubject
        // leaves y one line past it on the left but still on it on the right, hence one line added
        // here and two in the other branch.
        if (left) {
            y += lh;
            average(block.nameX);
            if (averages)
                y += 2 * lh;
            rowBottom = y;
        } else {
            y += 2 * lh;
            average(block.nameX);
            y += lh / 2;
            rowBottom = std::max(rowBottom, y);
        }
        leftLaid = left;
    }
    cursor.y = std::max(y, rowBottom);
}

void StudentReportBody::LayStandardsSubject(ReportLayout& layout, int& y, const CGBSubject& subject, const Block& block,
    bool left, Outcome& outcome)
{
    const int lh = m_g.lh;
    layout.body.push_back(SubjectName(subject, block, y));
    StudentReportFigures::ForEachCategory(
        subject, left,
        [&](int k, const CGBCategory& category) {
            Add(layout, category.GetName(), m_g.nameWidth, block.nameX, y, CellKind::CategoryName);
            y += lh;
            const QString missingLine = ReportLabels::Line(ReportLabels::MissingAssignments, m_secondLanguage)
                + m_figures.Count(subject, StudentReportFigures::Columns::StandardsMissing(k));
            Add(layout, missingLine, m_font.Width(missingLine), block.indentX, y, CellKind::Label);
            y += lh;
            const QString level = CardLabel(ReportLabels::ProficiencyLevel, m_secondLanguage);
            Add(layout, level, m_g.numberWidth, block.indentX, y, CellKind::Label);
            AddStarred(layout, m_figures.Text(subject, StudentReportFigures::Columns::Level(k)), block.maxPointsX, y,
                category.m_dropLowest != 0, outcome);
            if (left)
                y += lh;
        },
        [&](int k) { y = m_g.CategoryStep(y, k); });
}

// Follows the steps of LayPointsSubject: two lines for a category, one more for its weight and, in
// two columns, the line step, then the half line and three lines that the totals need.
int StudentReportBody::PointsHeight(const CGBSubject& subject, int lineStep, bool twoColumns) const
{
    const int lh = m_g.lh;
    int y = 0;
    for (int k = 1; k <= subject.m_categoryCount; ++k)
        y = m_g.CategoryStep(y, k) + (subject.m_weighted ? lh : 0) + 2 * lh + (twoColumns ? lineStep : 0);
    return y + lh / 2 + 3 * lh;
}

// Three lines for a category's name, missing work and level, then three for the average, which are
// counted even when averages are switched off.
int StudentReportBody::StandardsHeight(const CGBSubject& subject) const
{
    const int lh = m_g.lh;
    int y = 0;
    for (int k = 1; k <= subject.m_categoryCount; ++k)
        y = m_g.CategoryStep(y, k) + 3 * lh;
    return y + 3 * lh;
}

CGBTextCell StudentReportBody::SubjectName(const CGBSubject& subject, const Block& block, int y) const
{
    CGBTextCell name = CGBTextCell::Set(subject.m_name, m_g.nameWidth, m_g.lh, block.nameX, y, CellKind::SubjectName);
    name.rightBlock = block.right;
    name.ruleRight = block.percentX + m_g.numberWidth;
    return name;
}

void StudentReportBody::Add(ReportLayout& layout, const QString& text, int width, int x, int y, std::uint32_t kind) const
{
    layout.body.push_back(CGBTextCell::Set(text, width, m_g.lh, x, y, kind));
}

// The text is a copy, so the star does not reach the caller's string. An empty text gets the star
// too, and x moves right by its width. lowestDropped is set here and not cleared again, so one
// starred category among all the subjects is enough for the footnote.
void StudentReportBody::AddStarred(ReportLayout& layout, QString text, int x, int y, bool dropsLowest, Outcome& outcome) const
{
    // A category that drops its lowest scores marks its figure with the footnote's star.
    if (dropsLowest) {
        text += QLatin1Char('*');
        x += m_font.Width(QStringLiteral("*"));
        outcome.lowestDropped = true;
    }
    Add(layout, text, m_g.numberWidth, x, y, CellKind::Value);
}
