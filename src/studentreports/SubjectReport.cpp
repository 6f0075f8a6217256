/*
 * Turns one student's results in one subject into a laid-out page or a web page, titled as a
 * student report or as a proficiency or deficiency notice. Both outputs start from the same walk
 * of the subject's categories, which copies names, scores, totals and averages into plain rows; a
 * renderer then shows a category in the form chosen for it. While drawing, a renderer notes
 * whether the footnote is needed, so the categories must come before the closing block. The walk
 * dereferences the subject and reads the student's row, so validity is checked first.
 */
#include "studentreports/SubjectReport.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "reports/ReportLabels.h"
#include "reports/WrapText.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/StudentReportPart.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using Title = SubjectReport::Title;

const QString kSelectStudentForReport = QStringLiteral("Please select a student.");
const QString kClickStudentForNotice = QStringLiteral("Please select a student with a mouse click.");
const QString kNoRowForStudent = QStringLiteral(
    "This student's report cannot be made: the subject's grades have no row for the student.");
const QString kNoSubjectForReport = QStringLiteral("The class has no such subject.");

constexpr int kReportLeft = 41;
constexpr int kScaleWidth = 450;
constexpr int kMissingIndent = 25;
constexpr int kLongValue = 15; // a value this long gets no dropped-score star

int TitleLabel(Title title)
{
    switch (title) {
    case Title::Proficiency:
        return ReportLabels::Proficiency;
    case Title::Deficiency:
        return ReportLabels::Deficiency;
    case Title::StudentReport:
        break;
    }
    return ReportLabels::StudentReport;
}

QString Decimals(float value, int decimals)
{
    QString text;
    FormatFloat(value, text, decimals);
    return text;
}

// Earned points: one decimal when they have a fraction, none otherwise.
QString EarnedText(float earned)
{
    // The cast cuts the fraction off, so 12.0 equals its whole part and is written without
    // decimals, while 12.5 differs and keeps one.
    return Decimals(earned, earned == float(int(earned)) ? 0 : 1);
}

// Category 0 holds the subject's summary columns, and the categories with assignments count from
// 1. A subject without a category 0 gives null, which CellText and OptionalText both accept.
const CGBCellRecord* SummaryCell(const CGBSubject& subject, int row, int column)
{
    const CGBCategory* summary = subject.Category(0);
    return summary ? summary->Cell(row, column) : nullptr;
}

QString CellText(const CGBCellRecord* cell)
{
    // A missing cell and an empty one look the same after this. Where the difference matters,
    // OptionalText keeps it.
    return cell ? cell->m_text : QString();
}

// What one category offers a student: the columns with an ID or a maximum ("used"),
// those with scores, and the student's points.
struct CategoryFacts {
    const CGBCategory& category;
    int row;
    // The totals, the possible points and the dropped points below are computed from this member
    // in the constructor. Members are initialised in the order they are declared, so it has to
    // stay above them.
    CategoryScores scores;
    StudentTotals totals;
    PointsPossible possible;
    float droppedEarned;

    CategoryFacts(const CGBCategory& owner, const CGBSubject& subject, int studentRow, bool excuseMissing)
        : category(owner)
        , row(studentRow)
        , scores(owner.RowWithDrops(&subject, excuseMissing, studentRow))
        , totals(owner.GetStudentTotals(studentRow, scores, true))
        , possible(owner.GetPointsPossible(scores))
        // The scores the calculation drops leave the earned points.
        , droppedEarned(scores.DroppedEarned(studentRow))
    {
    }

    int Columns() const { return category.m_columnCount; }
    bool Used(int column) const // 0-based
    {
        // Header row 0 holds the assignment's ID and row 1 its maximum; text in either one makes
        // the column count as used.
        const CGBCellRecord* id = category.HeaderCell(0, column);
        const CGBCellRecord* maximum = category.HeaderCell(1, column);
        return (id && id->m_length != 0) || (maximum && maximum->m_length != 0);
    }
    int UsedCount() const
    {
        int used = 0;
        for (int c = 0; c < Columns(); ++c)
            used += Used(c) ? 1 : 0;
        return used;
    }
    // The columns with an ID or a maximum, counted from the first until one has neither.
    int LabelledCount() const
    {
        // Counting stops at the first gap. With columns used, used, unused, used, this gives 2
        // where UsedCount gives 3.
        int count = 0;
        while (count < Columns() && Used(count))
            ++count;
        return count;
    }
    // Columns count from 0 here but from 1 in the category's assignment functions, hence the added
    // 1, as in the calls of GetAssignmentAverage.
    bool Scored(int column) const { return category.AssignmentHasScores(column + 1); }
    const CGBCellRecord* Cell(int column) const { return category.Cell(row, column); }
    const CGBCellRecord* Maximum(int column) const { return category.HeaderCell(1, column); }
    // The description, else the assignment ID, with its kind.
    std::pair<QString, std::uint32_t> Name(int column) const
    {
        const CGBAssignRecord* record = category.AssignRecord(column);
        if (record && !record->m_description.isEmpty())
            return { record->m_description, CellKind::FullName };
        return { CellText(category.HeaderCell(0, column)), CellKind::ShortName };
    }
    bool Missing(int column) const
    {
        const CGBCellRecord* cell = Cell(column);
        // A missing cell object counts as a missing assignment in itself. An empty cell counts
        // only when the column has scores, so an assignment not yet graded for the class is not
        // held against the student.
        return !cell || (cell->m_text.isEmpty() && Scored(column));
    }
    // The class's average of the category: the assignments' class averages over their
    // maxima, for the columns that are used and scored; empty without maxima.
    QString ClassAverage() const
    {
        float sum = 0;
        int totalMaximum = 0;
        for (int c = 0; c < Columns(); ++c) {
            if (!Used(c) || !Scored(c))
                continue;
            // Sums are divided once at the end instead of averaging percentages, so larger
            // assignments weigh more: averages 8 and 15 over maxima 10 and 20 give 23 / 30, about
            // 76.7%.
            sum += category.GetAssignmentAverage(c + 1);
            // The running maximum is an integer and loses its fraction at each addition: 10.5
            // followed by 10.5 gives 20.
            totalMaximum = int(float(totalMaximum) + ParseFloatText(CellText(Maximum(c))));
        }
        return totalMaximum == 0 ? QString()
                                 : FormatOneDecimal(sum / float(totalMaximum) * 100.0f) + QLatin1Char('%');
    }
    float Weight(int column) const
    {
        const CGBAssignRecord* record = category.AssignRecord(column);
        // A column without a record counts once, since the weight is used as a factor.
        return record ? record->m_weight : 1.0f;
    }
};

std::optional<QString> OptionalText(const CGBCellRecord* cell)
{
    // No value means there is no cell, and the layout then places nothing; an empty string means
    // an empty cell, which is still placed.
    return cell ? std::optional<QString>(cell->m_text) : std::nullopt;
}

} // namespace

// The summary columns of a student's results: a weighted and a total-points subject keep
// them in different places; a standards-based one in its own.
struct SubjectReport::SummaryColumns {
    bool weighted = false;
    bool standards = false;

    // The first category's percent is in column 2 of a weighted subject and in column 4 of a
    // total-points one; the second's are in 4 and 7.
    int Percent(int k) const { return weighted ? 2 * k : 3 * k + 1; }
    // For the first category this gives column 2 in a standards-based class, 3 in a weighted
    // subject and 5 in a total-points one. The standards test comes first because it overrides the
    // weighted setting.
    int Missing(int k) const { return standards ? 2 * k : (weighted ? 2 * k + 1 : 3 * k + 2); }
    // Levels take the odd columns 1, 3, 5, each just before its category's missing count. The
    // result has meaning only in a standards-based class.
    int Level(int k) const { return 2 * k - 1; }
    // A total-points subject keeps its points in column 0, which moves the average to column 1;
    // the other two kinds have the average first.
    int Average() const { return standards || weighted ? 0 : 1; }
    // In a standards-based class this column holds a category's data instead of a letter. The rows
    // read it all the same, but only the points bodies show it.
    int Letter() const { return weighted ? 1 : 2; }
    // In a weighted or standards-based subject column 0 is the average, so the renderers show this
    // cell as points only in an unweighted points body.
    static constexpr int kTotalPoints = 0;
};

// ---- the rows

// What the report shows of the student, read from the class by one walk of the subject's
// categories; the laid-out page and the web page both render it, each in its own form.
struct SubjectReport::Rows {
    // A scored assignment of a category, as the student's row holds it.
    struct Assignment {
        int column = 0; // 0-based
        QString name; // the description, else the assignment ID
        std::uint32_t nameKind = CellKind::ShortName;
        std::optional<QString> maximum; // the maximum cell's text, when the column has one
        // The laid-out page multiplies both the score and the maximum by this, which leaves the
        // percent alone: 8 of 10 at weight 2 is shown as 16 of 20, still 80%. The web page does
        // not use it.
        float weight = 1.0f;
        // When false, the score fields below keep their defaults, and the renderers leave out the
        // score.
        bool hasCell = false;
        // The laid-out points page works from this text and formats the value itself; the web page
        // and the level forms show displayText.
        QString text; // the score as entered
        QString displayText; // the score as the grid shows it
        bool late = false;
        bool incomplete = false;
        bool dropped = false;
        float value = 0; // the score valued on the reported subject's scale
        float average = 0; // the class's average, when the request shows class averages
    };
    struct Named {
        QString name;
        std::uint32_t kind = CellKind::ShortName;
    };
    struct Category {
        // What the teacher chose to show of the category: every assignment, its summary
        // or its missing assignments.
        enum class Form { All, Summary, Missing };

        QString name;
        int weight = 0;
        Form form = Form::All;
        bool excusedEmpty = false; // it has no assignments and counts in no average
        bool dropLowest = false;
        bool letters = false; // scores shown as letters
        float possible = 0;
        float earned = 0;
        // Kept apart from the earned points so that a points line can show the difference: 45
        // earned with 5 dropped reads 40.
        float droppedEarned = 0;
        // The Summary's texts of the category: percent, missing count, level.
        QString percent;
        // Empty stands for none missing; the renderers decide where that becomes a "0".
        QString missingCount;
        QString level;
        // When the request shows the categories' class averages: the class's average
        // of the category and of its level.
        QString classAverage;
        QString levelAverage;
        int used = 0; // columns with an ID or a maximum
        // The web page uses this count to decide which maxima it writes and from which column on
        // it underlines.
        int labelled = 0; // such columns from the first until one has neither
        std::vector<Assignment> scored;
        std::vector<Named> missing;
    };

    // One entry for each of the subject's categories, in order; none for a category the
    // report leaves out.
    std::vector<std::optional<Category>> categories;
    std::int64_t totalPoints = 0; // of the categories shown
    // The Summary's cells of the subject: points earned, average, letter.
    std::optional<QString> subjectPoints;
    std::optional<QString> average;
    std::optional<QString> letter;

    static Rows Of(const SubjectReport& report);

    // `between(k)` before every category k, shown or not (the space or break that
    // separates them), then `each(category)` for a category shown.
    template <typename Between, typename Each>
    void Walk(Between between, Each each) const
    {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            // The callback gets the category's number, counted from 1, so it can treat the first
            // category differently from the rest.
            between(int(i) + 1);
            if (categories[i])
                each(*categories[i]);
        }
    }

private:
    static Category CategoryOf(const SubjectReport& report, const CGBCategory& category, int k);
    static Assignment AssignmentOf(const CGDoc& doc, const CategoryFacts& facts, int column, bool averages);
};

SubjectReport::Rows SubjectReport::Rows::Of(const SubjectReport& report)
{
    // The subject, the student's row and the document are used without a check here, so callers
    // test IsValid first.
    const CGBSubject& subject = *report.m_subject;
    const int row = report.m_request.student;
    const SummaryColumns columns { subject.m_weighted != 0, report.m_doc->m_standardsBased };
    Rows rows;
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory* category = subject.Category(k);
        if (!category || category->m_excluded) {
            // The empty entry keeps the positions aligned, so that entry i still belongs to
            // category i + 1 and its separating space is still made.
            rows.categories.emplace_back();
            continue;
        }
        // An excluded category has already been passed over, so its points do not enter the total.
        rows.totalPoints += category->GetTotalPoints();
        rows.categories.emplace_back(CategoryOf(report, *category, k));
    }
    // These cells are read for every kind of subject, although the column may mean something else
    // there; the renderers pick the ones that fit.
    rows.subjectPoints = OptionalText(SummaryCell(subject, row, SummaryColumns::kTotalPoints));
    rows.average = OptionalText(SummaryCell(subject, row, columns.Average()));
    rows.letter = OptionalText(SummaryCell(subject, row, columns.Letter()));
    return rows;
}

SubjectReport::Rows::Category SubjectReport::Rows::CategoryOf(
    const SubjectReport& report, const CGBCategory& category, int k)
{
    const CGBSubject& subject = *report.m_subject;
    const ReportRequest& request = report.m_request;
    const int row = request.student;
    const SummaryColumns columns { subject.m_weighted != 0, report.m_doc->m_standardsBased };
    const CategoryFacts facts(category, subject, row, request.excuseMissing);
    Category rows;
    rows.name = category.GetName();
    rows.weight = category.m_weight;
    // When both settings are on, the missing-only form wins over the summary.
    rows.form = category.m_reportMissingOnly ? Category::Form::Missing
        : category.m_reportSummaryOnly       ? Category::Form::Summary
                                             : Category::Form::All;
    rows.excusedEmpty = category.m_excusedEmpty != 0;
    rows.dropLowest = category.m_dropLowest != 0;
    rows.letters = category.m_displayMode == DISPLAY_LETTERS || category.m_displayMode == DISPLAY_POINTS_LETTERS;
    rows.possible = facts.possible.total;
    rows.earned = facts.totals.earned;
    rows.droppedEarned = facts.droppedEarned;
    rows.percent = CellText(SummaryCell(subject, row, columns.Percent(k)));
    rows.missingCount = CellText(SummaryCell(subject, row, columns.Missing(k)));
    rows.level = CellText(SummaryCell(subject, row, columns.Level(k)));
    rows.used = facts.UsedCount();
    rows.labelled = facts.LabelledCount();
    if (request.categoryAverages) {
        // Two averages are prepared: one worked out from the assignments as a percentage, and one
        // read from the level's own column in the summary category.
        rows.classAverage = facts.ClassAverage();
        // The added 1 turns the column into the number counted from 1 that GetAssignmentAverage
        // takes: category 2 has its level in column 3, so 4 is passed.
        if (const CGBCategory* summary = subject.Category(0))
            rows.levelAverage = Decimals(summary->GetAssignmentAverage(columns.Level(k) + 1), 1);
    }
    // Either option needs the assignments' averages, because the standards layout adds them up for
    // the category's average even when it does not show them singly.
    const bool averages = request.categoryAverages || request.assignmentAverages;
    for (int c = 0; c < facts.Columns(); ++c) {
        // The two lists can overlap: an empty cell in a scored column is listed as missing and
        // also gets its row among the scored assignments.
        if (facts.Missing(c)) {
            const auto [name, kind] = facts.Name(c);
            rows.missing.push_back({ name, kind });
        }
        if (facts.Scored(c))
            rows.scored.push_back(AssignmentOf(*report.m_doc, facts, c, averages));
    }
    return rows;
}

SubjectReport::Rows::Assignment SubjectReport::Rows::AssignmentOf(
    const CGDoc& doc, const CategoryFacts& facts, int column, bool averages)
{
    Assignment assignment;
    assignment.column = column;
    std::tie(assignment.name, assignment.nameKind) = facts.Name(column);
    assignment.weight = facts.Weight(column);
    assignment.maximum = OptionalText(facts.Maximum(column));
    // Without a cell, the text, marks and value stay at their defaults, and a renderer that needs
    // a number reads 0.
    if (const CGBCellRecord* cell = facts.Cell(column)) {
        assignment.hasCell = true;
        assignment.text = cell->m_text;
        assignment.displayText = cell->GetDisplayText(&doc);
        assignment.late = cell->m_late != 0;
        assignment.incomplete = cell->m_incomplete != 0;
        // The drop was settled when the facts were built for the row, so the star follows the same
        // choice as the dropped points.
        assignment.dropped = facts.scores.CellAt(facts.row, column).dropped;
        assignment.value = facts.scores.Value(facts.row, column, false);
    }
    if (averages)
        assignment.average = facts.category.GetAssignmentAverage(column + 1);
    return assignment;
}

// ---- the layout

struct SubjectReport::Measures {
    // Held by reference, so the measurer must outlive these measures and the builder that owns
    // them.
    const TextMeasurer& font;
    int lh = 0;
    int w0 = 0;
    int descriptionX = 0;
    int descriptionWidth = 0;
    int numberWidth = 0;
    // Index 0 stays unused, so that a column's number is also its index.
    int column[5] = {}; // x of number columns 1 to 4

    Measures(const TextMeasurer& measurer, const CGBSubject& subject)
        : font(measurer)
        , lh(measurer.Height())
        , w0(measurer.Width(QStringLiteral("0")))
    {
        // The width of the digit 0 is the unit of the page's columns. At 7 units wide,
        // descriptions start at 50 and get at least 150, and a number column gets at least 35.
        descriptionX = (w0 + 3) * 5;
        descriptionWidth = (w0 + 3) * 15;
        numberWidth = w0 * 5;
        for (int k = 1; k <= subject.m_categoryCount; ++k) {
            const CGBCategory* category = subject.Category(k);
            if (!category)
                continue;
            for (const auto& record : category->m_assignRecords) {
                // One width serves the whole page, so the longest description of the subject sets
                // it, including those of categories the report leaves out. Assignment IDs are not
                // measured.
                if (record)
                    descriptionWidth = std::max(descriptionWidth, font.Width(record->m_description));
            }
            // The stored cell width counts as digits and is capped at 10, so that one wide column
            // cannot push the others far to the right: a width of 12 at 7 units a digit gives 70.
            numberWidth = std::max(numberWidth, w0 * std::min<int>(category->m_cellWidth, 10));
        }
        for (int k = 1; k <= 4; ++k)
            column[k] = descriptionX + descriptionWidth + (k - 1) * numberWidth + 3 * k * w0;
    }
};

// What the layout and the page share: the report and its rows, the records they read, the
// footnote once a category drops scores, and the showing of a category in its form by the
// renderer's member of that form (points in a traditional class, levels in a
// standards-based one).
template <typename Renderer>
class SubjectReport::Reading
{
public:
    using Category = Rows::Category;

    Reading(const SubjectReport& report, const Rows& rows)
        : m_report(report)
        , m_rows(rows)
        , m_doc(*report.m_doc)
        , m_subject(*report.m_subject)
        , m_student(*report.m_student)
        , m_request(report.m_request)
        , m_second(m_student.m_secondLanguage != 0)
    {
    }

    void Show(Category::Form form, const Category& category)
    {
        // The cast holds because a renderer derives from Reading of itself. Each renderer must
        // supply the six members named below, even though one class uses only the points forms or
        // only the level forms.
        Renderer& renderer = static_cast<Renderer&>(*this);
        const bool levels = m_doc.m_standardsBased;
        switch (form) {
        case Category::Form::All:
            levels ? renderer.AllLevels(category) : renderer.AllPoints(category);
            return;
        case Category::Form::Summary:
            levels ? renderer.SummaryLevel(category) : renderer.SummaryPoints(category);
            return;
        case Category::Form::Missing:
            levels ? renderer.MissingLevels(category) : renderer.MissingPoints(category);
            return;
        }
    }

    const SubjectReport& m_report;
    // The report and its rows are held by reference and must outlive the renderer; Layout and
    // WriteHtml keep them as locals around it.
    const Rows& m_rows;
    const CGDoc& m_doc;
    const CGBSubject& m_subject;
    const CGBStudentRecord& m_student;
    const ReportRequest& m_request;
    const bool m_second;
    // Set as starred values or dropping categories are shown and read by the closing block, so its
    // meaning is complete only after the last category.
    bool m_footnote = false;
};

// Places text cells on the page at a cursor that moves down line by line. Members that add a cell
// leave the cursor alone unless they say otherwise, which lets several cells share a line; the
// category forms and bodies move it.
class SubjectReport::Builder : public Reading<Builder>
{
public:
    Builder(const SubjectReport& report, const Rows& rows, const TextMeasurer& font, const PageMetrics& page)
        : Reading(report, rows)
        , m(font, m_subject)
        , m_layout(Header(report.m_request, m.lh))
        , m_cursor(m_layout, page, m_layout.bodyTop)
    {
    }

    ReportLayout Run()
    {
        const int lh = m.lh;
        const bool school = !m_request.header.school.isEmpty();
        // At a line height of 16 the title stands at 112, or at 128 when a school line is printed
        // above it.
        m_layout.bodyTop = (school ? 8 : 7) * lh;
        const int headingY = m_layout.bodyTop + 2 * lh;
        m_layout.header.push_back(
            StudentReportPart::TitleItem(ReportLabels::Text(TitleLabel(m_report.m_title), m_second),
                StudentReportPart::TitleName(m_doc, m_student), m.font,
                m.descriptionWidth + 6 * m.numberWidth, m_layout.bodyTop));
        if (!m_doc.m_standardsBased) {
            // The first three labels head columns 1 to 3: maximum, score and percent. A
            // standards-based page has no such columns and gets no headings for them.
            for (int k = 1; k <= 3; ++k)
                Heading(ReportLabels::Text(k - 1, m_second), k, headingY);
        }
        if (m_request.categoryAverages || m_request.assignmentAverages)
            Heading(ReportLabels::Text(ReportLabels::ClassAverage, m_second), 4, headingY);

        // This is the height of the column headings; the first category gets below them through
        // the larger space that Spacing adds for it.
        m_cursor.y = (school ? 10 : 9) * lh;
        if (m_doc.m_standardsBased)
            StandardsBody();
        else
            PointsBody();
        Scale();
        // The height is taken after the scale, the last thing placed, so that nothing lies below
        // it.
        m_layout.contentHeight = m_cursor.y;
        // A member is not moved implicitly on return, so the move is written out. It leaves the
        // builder without its layout, which means Run can be called only once.
        return std::move(m_layout);
    }

private:
    friend class Reading<Builder>; // shows each form through the members below
    static ReportLayout Header(const ReportRequest& request, int lineHeight)
    {
        // The request is shared and constant, so the subject line is switched on in a copy of its
        // header.
        ReportHeader header = request.header;
        header.subjectLine = true;
        return header.Start(lineHeight);
    }

    void Heading(const QString& text, int column, int y)
    {
        m_layout.header.push_back(
            CGBTextCell::Set(text, m.numberWidth, m.lh, m.column[column], y, CellKind::RightValue));
    }

    CGBTextCell& Add(const QString& text, int width, int x, std::uint32_t kind, int dy = 0)
    {
        m_layout.body.push_back(CGBTextCell::Set(text, width, m.lh, x, m_cursor.y + dy, kind));
        // The reference points into the growing list of cells and is valid only until the next
        // cell is added.
        return m_layout.body.back();
    }
    CGBTextCell& Number(const QString& text, int column, std::uint32_t kind = CellKind::Value, int dy = 0)
    {
        return Add(text, m.numberWidth, m.column[column], kind, dy);
    }
    void Label(const QString& text, int width = -1)
    {
        // A negative width asks for the text's own width; the total lines pass the description
        // width instead.
        Add(text, width < 0 ? m.font.Width(text) : width, m.descriptionX, CellKind::Label);
    }
    void BreakCheck(int lines)
    {
        // Moves on early when fewer than the given number of lines would fit: at y 960, three
        // lines of 16 end at 1008, which breaks a page ending at 1000.
        if (m_cursor.y + lines * m.lh > m_cursor.PageEnd())
            m_cursor.Break();
    }
    // Marks a maximum whose score was dropped: a star past the column, the digits in place.
    void Star(CGBTextCell& item)
    {
        item.text += QLatin1Char('*');
        const int star = m.font.Width(QStringLiteral("*"));
        // Both edges move by the star's width, so the box keeps its size. The drawing box is
        // copied afterwards so that the two agree.
        item.box.left += star;
        item.box.right += star;
        item.drawBox = item.box;
        m_footnote = true;
    }
    // At a line height of 16, the first category starts 24 lower, to clear the headings, and later
    // ones 18 lower.
    void Spacing(int k) { m_cursor.y += k == 1 ? int(1.5 * m.lh) : m.lh + 2; }
    // A missing count as the summary line shows it: "0" for none.
    QString MissingLine(const Category& category) const
    {
        return ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (category.missingCount.isEmpty() ? QStringLiteral("0") : category.missingCount);
    }

    // ---- points and weighted grading

    void PointsBody()
    {
        const int lh = m.lh;
        m_rows.Walk([this](int k) { Spacing(k); },
            [&](const Category& category) {
                Add(category.name, m.descriptionWidth, kReportLeft, CellKind::CategoryName);
                if (m_subject.m_weighted) {
                    m_cursor.y += lh;
                    QString weight = ReportLabels::Line(ReportLabels::Weight, m_second)
                        + QString::number(category.weight) + QLatin1Char('%');
                    if (category.excusedEmpty)
                        weight += QStringLiteral(" Not Included in average (no assignments).");
                    // The weight line is placed before the check for an empty category, so such a
                    // category still explains why it does not count.
                    Add(weight, m.descriptionWidth, m.descriptionX, CellKind::CategoryName);
                }
                // A category without assignments shows its name alone.
                if (category.excusedEmpty)
                    return;
                Show(category.form, category);
                // Keeping five lines free moves the next category to a new page when only its
                // beginning would fit.
                BreakCheck(5);
                m_cursor.y += lh;
            });
        m_cursor.y += lh / 2;
        if (!m_subject.m_weighted) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::TotalPoints, m_second), m.descriptionWidth);
            Number(QString::number(m_rows.totalPoints), 1);
            // The label and the total stay even when the subject has no points cell; only the
            // student's number is then left out.
            if (m_rows.subjectPoints)
                Number(*m_rows.subjectPoints, 2);
        }
        if (m_request.studentAverage) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::Percent, m_second), m.descriptionWidth);
            if (m_rows.average)
                Number(*m_rows.average, 3);
        }
        if (m_request.letterGrade) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::LetterGrade, m_second), m.descriptionWidth);
            // The letter ends where the whole part of the percent above it ends.
            if (m_rows.letter)
                Add(*m_rows.letter, m.numberWidth, m.column[3] - m.font.Width(QStringLiteral(".0%")),
                    CellKind::Value);
        }
        Closing(StudentReportPart::AttendanceShown::Always);
    }

    // Every scored assignment with its maximum, score, percent and class average.
    void AllPoints(const Category& category)
    {
        const int decimals = m_doc.m_decimalPlaces;
        m_cursor.y += m.lh;
        // Each row with a cell sets this anew, so the last such row decides whether the earned
        // total is shown below. Without rows it stays true and the total appears.
        bool lastShowedNumber = true;
        for (const Rows::Assignment& assignment : category.scored) {
            Add(assignment.name, m.descriptionWidth, m.descriptionX, assignment.nameKind);
            float maximum = 0;
            // An index, not a reference: the items placed after it may move the list.
            std::optional<std::size_t> maximumItem;
            if (assignment.maximum) {
                // The weight goes into the maximum before it is formatted: 10 points at weight 2
                // are shown as 20.
                maximum = ParseFloatText(*assignment.maximum) * assignment.weight;
                QString text = Decimals(maximum, decimals);
                // A maximum that reads "0" cannot be a base for a percent, so words take its
                // place; the score still follows in its own column.
                if (text == QLatin1String("0"))
                    text = QStringLiteral("Extra Credit");
                maximumItem = m_layout.body.size();
                Number(text, 1, CellKind::PointsValue);
            }
            float value = 0;
            bool excused = false;
            if (assignment.hasCell) {
                QString text;
                if (assignment.text.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0) {
                    text = QStringLiteral("E");
                    // An excused score keeps the value 0 but gets no percent further down, so it
                    // does not look like a failed assignment.
                    excused = true;
                } else if (!assignment.text.isEmpty()) {
                    value = assignment.value;
                    if (decimals == 0)
                        value = RoundToWhole(value);
                    value *= assignment.weight;
                    text = Decimals(value, decimals);
                    // A letter needs a percentage, so a text that is not a number or a maximum of
                    // 0 keeps its own form. With 16 of 20, 80 is passed on and the text is
                    // replaced.
                    if (category.letters && IsNumericText(text) && maximum != 0) {
                        std::uint32_t colour = 0;
                        m_subject.PercentToLetter(value * 100.0f / maximum, text, colour);
                    }
                }
                // Tested before the marks are added, because "-L" or " -i" would make a numeric
                // score look like a letter, changing its cell kind and hiding the earned total.
                const bool numeric = text.isEmpty() || IsNumericText(text);
                if (assignment.late)
                    text += QStringLiteral("-L");
                else if (assignment.incomplete)
                    text += QStringLiteral(" -i");
                // The "E" of an excused score stands in the column as the scores do.
                Number(text, 2, numeric || excused ? CellKind::Points : CellKind::Letter);
                lastShowedNumber = numeric;
            }
            // The star marks the maximum, not the score, and needs a category that drops scores, a
            // cell, a drop and a maximum placed on this row. A text of 14 characters still gets
            // it; one of 15 does not.
            if (category.dropLowest && assignment.hasCell && assignment.dropped && maximumItem
                && m_layout.body[*maximumItem].text.size() < kLongValue)
                Star(m_layout.body[*maximumItem]);
            if (!excused) {
                // A row without a score, or with a maximum of 0, shows 0.0%; the test also
                // prevents a division by zero.
                const float percent = maximum != 0 ? value * 100.0f / maximum : 0.0f;
                Number(Decimals(percent, 1) + QLatin1Char('%'), 3);
            }
            if (m_request.assignmentAverages) {
                // The class's average is set against the maximum without the weight: 7.5 of 10
                // gives 75.0%.
                const float columnMaximum = ParseFloatText(assignment.maximum.value_or(QString()));
                Number(FormatOneDecimal(columnMaximum != 0 ? assignment.average * 100.0f / columnMaximum : 0.0f)
                        + QLatin1Char('%'),
                    4);
            }
            m_cursor.y += m.lh;
            // Three lines are kept free after each row, so that the totals, which are placed
            // without a check of their own, still fit below the last one.
            BreakCheck(3);
        }
        if (lastShowedNumber)
            Number(EarnedText(category.earned), 2, CellKind::Total, 2);
        // The totals sit two units below their line, which sets them off from the scores; the
        // possible points are shown even when the earned total is not.
        Number(Decimals(category.possible, 0), 1, CellKind::Total, 2);
        Number(category.percent, 3, CellKind::TotalPercent, 2);
        if (m_request.categoryAverages)
            Number(category.classAverage, 4);
    }

    // The category's missing count and its points.
    void SummaryPoints(const Category& category)
    {
        m_cursor.y += m.lh;
        Label(MissingLine(category));
        m_cursor.y += m.lh;
        PointsLine(category, ReportLabels::Line(ReportLabels::Points, m_second), false);
    }

    // The category's points and its missing assignments by name.
    void MissingPoints(const Category& category)
    {
        m_cursor.y += m.lh;
        PointsLine(
            category, ReportLabels::Text(ReportLabels::Points, m_second) + QStringLiteral(".  "), true);
        m_cursor.y += m.lh;
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (category.missingCount.isEmpty() && !m_request.excuseMissing ? QStringLiteral("0") : QString()));
        m_cursor.y += m.lh;
        for (const Rows::Named& missing : category.missing) {
            Add(missing.name, m.descriptionWidth, m.descriptionX + kMissingIndent, missing.kind);
            m_cursor.y += m.lh;
            BreakCheck(3);
        }
        // Takes back the last line step, because PointsBody moves down a line after each category.
        m_cursor.y -= m.lh;
    }

    void PointsLine(const Category& category, const QString& label, bool shortStarOnly)
    {
        // The reference is used up by the star before the next cell is added, since adding one may
        // move the list. Keep this order.
        CGBTextCell& possible = Number(Decimals(category.possible, 0), 1);
        // The missing form leaves long values without a star; the summary form stars a value of
        // whatever length.
        if (category.dropLowest && (!shortStarOnly || possible.text.size() < kLongValue))
            Star(possible);
        Label(label, m.numberWidth);
        Number(Decimals(category.earned - category.droppedEarned, 0), 2);
        Number(category.percent, 3);
        if (m_request.categoryAverages)
            Number(category.classAverage, 4);
    }

    // ---- standards-based grading

    void StandardsBody()
    {
        m_rows.Walk([this](int k) { Spacing(k); },
            [this](const Category& category) {
                Add(category.name, m.descriptionWidth, kReportLeft, CellKind::CategoryName);
                // A category without assignments shows its name alone.
                if (category.excusedEmpty)
                    return;
                // No line step follows here, unlike in the points body, so each level form moves
                // the cursor to its own end.
                Show(category.form, category);
            });
        // The class's report settings decide this line, not the request's student average option
        // that the points body follows.
        if (m_doc.m_reports.showSubjectAverages) {
            m_cursor.y += m.lh;
            Add(ReportLabels::Text(ReportLabels::Average, m_second) + QLatin1Char(':'), m.descriptionWidth,
                kReportLeft, CellKind::CategoryName);
            if (m_rows.average)
                Number(*m_rows.average, 1);
        }
        m_cursor.y += m.lh / 2;
        Closing(StudentReportPart::AttendanceShown::WhenSetUp);
    }

    void AllLevels(const Category& category)
    {
        m_cursor.y += m.lh;
        float sum = 0;
        for (const Rows::Assignment& assignment : category.scored) {
            Add(assignment.name, m.descriptionWidth, m.descriptionX, assignment.nameKind);
            if (assignment.hasCell) {
                QString text = assignment.displayText;
                if (assignment.late)
                    text += QStringLiteral("-L");
                else if (assignment.incomplete)
                    text += QStringLiteral(" -i");
                Number(text, 1);
            }
            // Added for each scored row, with or without a cell, because the category's average
            // describes the class and not this student.
            sum += assignment.average;
            if (m_request.assignmentAverages)
                Number(FormatOneDecimal(assignment.average), 4);
            m_cursor.y += m.lh;
            BreakCheck(3);
        }
        m_cursor.y += 3;
        Add(ReportLabels::Line(ReportLabels::ProficiencyLevel, m_second), m.numberWidth, m.descriptionX,
            CellKind::Label);
        Number(category.level, 1, CellKind::TotalPercent);
        if (m_request.categoryAverages)
            Number(category.used == 0 ? QString() : Decimals(sum / float(category.used), 1), 4);
        m_cursor.y += 2 * m.lh;
    }

    void SummaryLevel(const Category& category)
    {
        m_cursor.y += m.lh;
        Label(MissingLine(category));
        m_cursor.y += m.lh;
        LevelLine(category);
        m_cursor.y += m.lh;
    }

    void LevelLine(const Category& category)
    {
        // Label and level form one text here, while AllLevels puts the level in column 1. The
        // cursor stays on the line for the caller to move.
        Add(ReportLabels::Line(ReportLabels::ProficiencyLevel, m_second) + category.level, m.numberWidth,
            m.descriptionX, CellKind::Label);
        if (m_request.categoryAverages)
            Number(category.levelAverage, 4);
    }

    void MissingLevels(const Category& category)
    {
        m_cursor.y += m.lh;
        LevelLine(category);
        m_cursor.y += m.lh;
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second));
        m_cursor.y += m.lh;
        for (const Rows::Named& missing : category.missing) {
            Add(missing.name, m.descriptionWidth, m.descriptionX + kMissingIndent, missing.kind);
            m_cursor.y += m.lh;
        }
        // An empty list still gets a line of its own, so that the heading above it does not stand
        // alone.
        if (category.missing.empty()) {
            Add(m_second ? QString() : QStringLiteral("No missing assignments"), m.descriptionWidth,
                m.descriptionX + kMissingIndent, CellKind::ShortName);
            m_cursor.y += 2 * m.lh;
        }
    }

    // ---- the end of the page

    void Closing(StudentReportPart::AttendanceShown attendance)
    {
        // Reads the footnote flag at this moment, so a category drawn after this call could no
        // longer bring the footnote in.
        StudentReportPart::PlaceClosing(
            m_cursor, m.font, m_doc, m_student, { .footnote = m_footnote, .attendance = attendance });
    }

    // The grading scale below everything laid out: a points class's as one list wrapped at
    // its semicolons, a standards-based class's as its heading and one line per level.
    void Scale()
    {
        // The laid-out page ties the scale to the letter grade for notices too; the web page makes
        // an exception for the deficiency notice.
        if (!m_request.letterGrade)
            return;
        const QString scale = GradeScales::GradingScaleTextOf(m_doc, &m_subject, m_second);
        if (!m_doc.m_standardsBased) {
            PlaceScalePiece(scale, CellKind::List, WrapRule::Semicolons);
            return;
        }
        const qsizetype colon = scale.indexOf(QLatin1Char(':'));
        // Cuts "H: a; b;" into "H:", " a" and " b". Without a colon the position is -1, so the
        // heading is empty and the levels start at the first character.
        PlaceScalePiece(scale.left(colon + 1), CellKind::Label, WrapRule::Words);
        qsizetype start = colon + 1;
        // Each level must end in a semicolon to be placed, because the loop stops when it finds no
        // further one.
        for (qsizetype end = scale.indexOf(QLatin1Char(';'), start); end >= 0;
             end = scale.indexOf(QLatin1Char(';'), start)) {
            PlaceScalePiece(scale.mid(start, end - start), CellKind::Label, WrapRule::Words);
            start = end + 1;
        }
    }

    void PlaceScalePiece(const QString& text, std::uint32_t kind, WrapRule rule)
    {
        const CGBTextCell cell = CGBTextCell::Set(text, kScaleWidth, 0, kReportLeft, m_cursor.y, kind);
        m_cursor.PlaceLines(cell, WrapText(text, cell.box.Width() + 2, m.font, rule));
    }

    // The measures come first because the header needs their line height, and the layout comes
    // before the cursor built on it. The order of these three members is the order in which they
    // are initialised.
    const Measures m;
    ReportLayout m_layout;
    PageCursor m_cursor;
};

// ---- the web page

class SubjectReport::PageWriter : public Reading<PageWriter>
{
public:
    PageWriter(const SubjectReport& report, const Rows& rows, CGBHTMLFile& html)
        : Reading(report, rows)
        , m_html(html)
    {
    }

    void Write()
    {
        // The style stays open for the whole page, so EndStyle has to remain the last call.
        m_html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
        m_request.header.WriteLines(m_html);
        m_html.WriteLineBreak();
        m_html.WriteLines(
            StudentReportPart::TitleText(ReportLabels::Text(TitleLabel(m_report.m_title), m_second),
                StudentReportPart::TitleName(m_doc, m_student)));
        if (m_doc.m_standardsBased)
            StandardsBody();
        else
            PointsBody();
        WriteScale();
        m_html.EndStyle();
    }

private:
    friend class Reading<PageWriter>; // shows each form through the members below
    // The break that separates a category from the one before it.
    void LineBreakBefore(int k)
    {
        // The first category follows the table's heading row directly; later ones are set off by a
        // break.
        if (k > 1)
            m_html.WriteLineBreak();
    }
    bool ShowsClassAverages() const { return m_request.categoryAverages || m_request.assignmentAverages; }
    void Cell(const QString& text, int align) { m_html.WriteCell(text, align, 0, -1); }
    void Cell(const QString& text, int align, bool underlined)
    {
        if (underlined)
            m_html.WriteUnderlinedCell(text, align, -1);
        else
            Cell(text, align);
    }
    void Right(const QString& text) { Cell(text, CGBHTMLFile::AlignRight); }
    void Left(const QString& text) { Cell(text, CGBHTMLFile::AlignLeft); }
    void RowOf(const QString& left, bool underlined = false)
    {
        // The row holds a single cell, so the number columns stay open; an empty text makes a
        // spacer row.
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Cell(left, CGBHTMLFile::AlignLeft, underlined);
        m_html.EndRow();
    }
    void CategoryName(const Category& category) { RowOf(category.name, true); }
    // The summary line's missing count: "0" for none.
    void MissingCountRow(const Category& category)
    {
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (category.missingCount.isEmpty() ? QStringLiteral("0") : category.missingCount));
    }

    void WriteScale()
    {
        // A deficiency notice always names the scale; the other pages when the letter shows.
        if (!m_request.letterGrade && m_report.m_title != Title::Deficiency)
            return;
        const QString scale = GradeScales::GradingScaleTextOf(m_doc, &m_subject, m_second);
        // A notice writes the scale as one text even in a standards-based class; only the student
        // report of such a class gets a line for each level.
        if (!m_doc.m_standardsBased || m_report.m_title != Title::StudentReport) {
            m_html.WriteLines(scale);
            return;
        }
        const qsizetype colon = scale.indexOf(QLatin1Char(':'));
        m_html.WriteLines(scale.left(colon + 1));
        // Cuts the text as the laid-out page does: the part up to the colon first, then each piece
        // that ends in a semicolon.
        qsizetype start = colon + 1;
        for (qsizetype end = scale.indexOf(QLatin1Char(';'), start); end >= 0;
             end = scale.indexOf(QLatin1Char(';'), start)) {
            m_html.WriteLines(scale.mid(start, end - start));
            start = end + 1;
        }
    }

    // ---- points and weighted grading

    void PointsBody()
    {
        m_html.BeginTable(500, CGBHTMLFile::AlignNone, 0, 0);
        m_html.BeginRow(CGBHTMLFile::AlignRight);
        // The empty cell stands above the assignment names, so that the headings line up with the
        // numbers.
        Left(QString());
        // Counts through the label numbers, so the labels from maximum to percent must keep
        // consecutive values in the order of the columns.
        for (int label = ReportLabels::MaximumPoints; label <= ReportLabels::Percent; ++label)
            Right(ReportLabels::Text(label, m_second));
        if (ShowsClassAverages())
            Right(ReportLabels::Text(ReportLabels::ClassAverage, m_second));
        m_html.EndRow();
        // A category without assignments keeps its rows here, as the teacher chose them.
        m_rows.Walk([this](int k) { LineBreakBefore(k); },
            [this](const Category& category) {
                CategoryName(category);
                if (m_subject.m_weighted)
                    RowOf(ReportLabels::Line(ReportLabels::Weight, m_second) + QString::number(category.weight)
                        + QLatin1Char('%'));
                Show(category.form, category);
            });
        RowOf(QString());
        RowOf(QString());
        // Points are shown only in an unweighted subject; the other two lines follow the request's
        // options.
        SubjectRow(!m_subject.m_weighted, ReportLabels::TotalPoints, m_rows.subjectPoints);
        SubjectRow(m_request.studentAverage, ReportLabels::Percent, m_rows.average);
        SubjectRow(m_request.letterGrade, ReportLabels::LetterGrade, m_rows.letter);
        m_html.EndTable();
        m_html.WriteLineBreak();
        StudentReportPart::WriteClosing(m_html, m_doc, m_student, m_footnote);
    }

    void SubjectRow(bool shown, int label, const std::optional<QString>& text)
    {
        // The row is written even when its content is not wanted, so the end of the table has the
        // same number of rows under all options.
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        if (shown) {
            Left(ReportLabels::Line(label, m_second));
            Right(text.value_or(QString()));
        }
        m_html.EndRow();
    }

    QString Starred(const QString& text, bool star, bool shortOnly)
    {
        // Asking for a star also turns the footnote on, so call this only for text that will be
        // written. "20" becomes "20*", while a text of 15 characters stays as it is when only
        // short ones count.
        if (!star || (shortOnly && text.size() >= kLongValue))
            return text;
        m_footnote = true;
        return text + QLatin1Char('*');
    }

    void PointsRow(const Category& category, bool shortStarOnly)
    {
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(ReportLabels::Line(ReportLabels::Points, m_second));
        Right(Starred(Decimals(category.possible, 0), category.dropLowest, shortStarOnly));
        // The dropped points are taken off here, as on the laid-out page, so the number agrees
        // with the starred maximum beside it.
        Right(Decimals(category.earned - category.droppedEarned, 0));
        Right(category.percent);
        if (m_request.categoryAverages)
            Right(category.classAverage);
        m_html.EndRow();
    }

    void MissingPoints(const Category& category)
    {
        PointsRow(category, true);
        // The count is written when there is one, and "0" stands for none unless missing work is
        // excused; in that case only the label appears.
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second) + category.missingCount
            + (category.missingCount.isEmpty() && !m_request.excuseMissing ? QStringLiteral("0") : QString()));
        MissingRows(category);
    }

    void MissingRows(const Category& category)
    {
        for (const Rows::Named& missing : category.missing) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(missing.name);
            m_html.EndRow();
        }
    }

    // Maxima are written up to the last labelled column; the cells from it on are underlined.
    void AllPoints(const Category& category)
    {
        // One score that is neither a number, excused nor empty clears this for the whole
        // category, and the earned total is then left blank.
        bool allNumeric = true;
        for (const Rows::Assignment& assignment : category.scored) {
            // With two labelled columns, columns 0 and 1 are labelled and underlining starts at
            // column 1, the last of them.
            const bool labelled = assignment.column + 1 <= category.labelled;
            const bool underline = assignment.column + 1 >= category.labelled;
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(assignment.name);
            float maximum = 0;
            if (assignment.maximum) {
                QString text = *assignment.maximum;
                // The number is read before the text may be replaced by words or given a star, so
                // the percent still has its base.
                maximum = ParseFloatText(text);
                if (text == QLatin1String("0"))
                    text = QStringLiteral("Extra Credit");
                // The star requires a labelled column because the maximum of an unlabelled one is
                // not written, and its star would call up a footnote that nothing on the page
                // refers to.
                text = Starred(text, category.dropLowest && assignment.hasCell && assignment.dropped && labelled, true);
                if (labelled)
                    Cell(text, CGBHTMLFile::AlignRight, underline);
            } else {
                Left(QString());
            }
            float value = 0;
            bool excused = false;
            bool numeric = true;
            if (assignment.hasCell) {
                const QString& text = assignment.displayText;
                // The displayed text is compared here, whereas the laid-out page compares the
                // score as entered.
                excused = text.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0;
                value = assignment.value;
                // With no decimal places, the percent rests on the rounded score: 7.6 of 10 counts
                // as 8 and gives 80.0%.
                if (m_doc.m_decimalPlaces == 0)
                    value = RoundToWhole(value);
                numeric = IsNumericText(text);
                allNumeric = allNumeric && (numeric || excused || text.isEmpty());
                Cell(text, CGBHTMLFile::AlignRight, underline);
            }
            const float percent = maximum != 0 ? value * 100.0f / maximum : 0.0f;
            // A letter or an excused score gets an empty cell instead of a percent, which keeps a
            // following class average in its column.
            if ((numeric || !assignment.hasCell) && !excused)
                Cell(Decimals(percent, 1) + QLatin1Char('%'), CGBHTMLFile::AlignRight, underline);
            else
                Left(QString());
            if (m_request.assignmentAverages)
                Right(Decimals(maximum != 0 ? assignment.average * 100.0f / maximum : 0.0f, 1) + QLatin1Char('%'));
            m_html.EndRow();
        }
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(QString());
        Right(Decimals(category.possible, 0));
        // An empty cell takes the total's place when scores were letters, so the category's
        // percent stays in its column.
        Right(allNumeric ? EarnedText(category.earned) : QString());
        Right(category.percent);
        if (m_request.categoryAverages)
            Right(category.classAverage);
        m_html.EndRow();
    }

    void SummaryPoints(const Category& category)
    {
        MissingCountRow(category);
        PointsRow(category, false);
    }

    // ---- standards-based grading

    // A subject without categories still gets its table and the closing section, as a
    // traditional subject does.
    void StandardsBody()
    {
        m_html.BeginTable(200, CGBHTMLFile::AlignNone, 0, 0);
        if (ShowsClassAverages()) {
            m_html.BeginRow(CGBHTMLFile::AlignRight);
            Left(QString(21, QLatin1Char(' ')));
            Right(ReportLabels::Text(ReportLabels::ClassAverage, m_second));
            m_html.EndRow();
        }
        // A category without assignments shows its summary here.
        m_rows.Walk([this](int k) { LineBreakBefore(k); },
            [this](const Category& category) {
                CategoryName(category);
                // Only the form changes for a category without assignments; its name is already
                // written above like the others.
                Show(category.excusedEmpty ? Category::Form::Summary : category.form, category);
            });
        RowOf(QString());
        if (m_doc.m_reports.showSubjectAverages) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            // Label and average share one cell, and a subject without an average cell still shows
            // the label.
            Right(ReportLabels::Line(ReportLabels::Average, m_second) + m_rows.average.value_or(QString()));
            m_html.EndRow();
        }
        RowOf(QString());
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        m_html.EndRow();
        m_html.EndTable();
        m_html.WriteLineBreak();
        StudentReportPart::WriteClosing(m_html, m_doc, m_student, m_footnote);
    }

    void LevelRow(const Category& category)
    {
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(ReportLabels::Line(ReportLabels::ProficiencyLevel, m_second));
        Right(category.level);
        if (m_request.categoryAverages)
            Right(category.classAverage);
        m_html.EndRow();
    }

    void MissingLevels(const Category& category)
    {
        // The footnote is requested here without a star in the row, under the same length limit
        // that applies to starred values.
        if (category.dropLowest && Decimals(category.possible, 0).size() < kLongValue)
            m_footnote = true;
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        // The level is joined to its label, which leaves the second cell free for the class's
        // average of that level.
        Left(ReportLabels::Line(ReportLabels::ProficiencyLevel, m_second) + category.level);
        if (m_request.categoryAverages)
            Right(category.levelAverage);
        m_html.EndRow();
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second));
        MissingRows(category);
        // Writes a row in place of the names, so the heading is not left without an answer.
        if (category.missing.empty()) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(QStringLiteral("None"));
            m_html.EndRow();
        }
        RowOf(QString());
    }

    void AllLevels(const Category& category)
    {
        for (const Rows::Assignment& assignment : category.scored) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Left(assignment.name);
            if (assignment.hasCell)
                Cell(assignment.displayText, CGBHTMLFile::AlignRight, assignment.column + 1 >= category.labelled);
            m_html.EndRow();
        }
        LevelRow(category);
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        m_html.EndRow();
    }

    void SummaryLevel(const Category& category)
    {
        MissingCountRow(category);
        // A category that drops its lowest score asks for the footnote here regardless of the
        // length of its values.
        if (category.dropLowest)
            m_footnote = true;
        LevelRow(category);
    }

    // Borrowed from the caller, who keeps the page; the writer adds to it between its own style
    // calls.
    CGBHTMLFile& m_html;
};

// ---- the report

SubjectReport::SubjectReport(const ReportRequest& request, Title title)
    : m_doc(request.doc)
    , m_subject(request.Subject())
    , m_student(StudentReportPart::Student(request))
    , m_request(request)
    , m_title(title)
{
}

QString SubjectReport::Refusal() const
{
    // The order of the checks matters: the student and the subject must exist before the rows of
    // the grids can be tested. A notice words the missing student differently from the report.
    if (!m_student)
        return m_title == Title::StudentReport ? kSelectStudentForReport : kClickStudentForNotice;
    if (!m_subject)
        return kNoSubjectForReport;
    const int row = m_request.student;
    // The cells lie row after row in one list, so row 4 of a grid with 3 columns needs at least 5
    // * 3 = 15 cells. Grids without columns pass, and excluded categories are tested as well.
    for (const auto& category : m_subject->m_categories) {
        // Every grid of the subject must hold the student's row, or the report would show
        // another student's cells or stop half-way.
        if (category && category->m_columnCount > 0
            && category->m_cells.size() < std::size_t(row + 1) * std::size_t(category->m_columnCount))
            return kNoRowForStudent;
    }
    return {};
}

ReportLayout SubjectReport::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    // The caller still receives a layout with the page's header, but no body. WriteHtml differs
    // here and writes nothing at all.
    if (!IsValid()) {
        ReportHeader header = m_request.header;
        header.subjectLine = true;
        return header.Start(font.Height());
    }
    // The builder keeps only a reference to the rows, so they stay in a local until Run has
    // returned.
    const Rows rows = Rows::Of(*this);
    return Builder(*this, rows, font, page).Run();
}

void SubjectReport::WriteHtml(CGBHTMLFile& html) const
{
    if (!IsValid())
        return;
    // The same rows feed both outputs, so a change to what is read from the class reaches the page
    // and the web page alike.
    const Rows rows = Rows::Of(*this);
    PageWriter(*this, rows, html).Write();
}

QString SubjectReport::FileName() const
{
    // A name needs only the student, so it is available even when the subject is missing. The
    // stored name is taken without its mark.
    return m_student ? StudentReportPart::PageFileName(m_student->NameUnmarked(), StudentReportPart::Page::Report)
                     : QString();
}

QString SubjectReport::StudentAverageText() const
{
    if (!IsValid())
        return {};
    // Finds the average by the same column rule as the full report, so the two texts cannot
    // differ, but without walking the categories.
    const SummaryColumns columns { m_subject->m_weighted != 0, m_doc->m_standardsBased };
    return CellText(SummaryCell(*m_subject, m_request.student, columns.Average()));
}

namespace {

// The title is a template argument, so the functions below can use it without capturing anything.
template <Title T>
ReportKind SubjectKind(const char* name, const char* description, const char* tab, int tabPlace, int command, int bar,
    ReportKind::Listing mail, ReportKind::WebPost post)
{
    // The named initialisers must stand in the order in which ReportKind declares its fields. Each
    // function builds a new SubjectReport from the request it is given, so nothing is carried from
    // one call to the next.
    return ReportKind {
        .name = QString::fromLatin1(name),
        .description = QString::fromLatin1(description),
        .tab = QString::fromLatin1(tab),
        .tabPlace = tabPlace,
        .command = command,
        .contextBar = bar,
        .options = ReportKind::kSubject | ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .readsGrades = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font,
                      const PageMetrics& page) { return SubjectReport(request, T).Layout(font, page); },
        .refusal = [](const ReportRequest& request) { return SubjectReport(request, T).Refusal(); },
        .writePage
        = [](CGBHTMLFile& html, const ReportRequest& request) { SubjectReport(request, T).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return SubjectReport(request, T).FileName(); },
        .notice = T == Title::Proficiency ? ReportKind::Notice::Proficiency
                  : T == Title::Deficiency ? ReportKind::Notice::Deficiency
                                           : ReportKind::Notice::None,
        .customized = true,
        .mail = std::move(mail),
        .webPosts = {std::move(post)},
    };
}

} // namespace

const ReportKind& SubjectReport::Kind(Title title)
{
    // The three kinds are made on the first call, whichever title it asks for, and last until the
    // program ends. Callers may therefore keep a pointer to the result, as a run over the students
    // does.
    static const ReportKind subject = SubjectKind<Title::StudentReport>("subject",
        "the Subject Report of one student (--student) in one subject", "Subject Report", 5, ID_SUBJECT_REPORT,
        CONTEXT_BAR_STUDENT_REPORT, {},
        {.upload = ReportKind::Upload::SubjectReports,
            .choice = {.place = 1, .uploadLabel = QStringLiteral("Subject Report"),
                .deleteLabel = QStringLiteral("Student Report")},
            .title = QStringLiteral("Subject Report"), .page = 2});
    static const ReportKind proficiency = SubjectKind<Title::Proficiency>("proficiency",
        "the proficiency notice of one student (--student) in one subject", "Proficiency", 6,
        ID_PROFICIENCY_REPORT, CONTEXT_BAR_CUTOFF_REPORT, {.place = 5, .title = QStringLiteral("Proficiency Report")},
        {.upload = ReportKind::Upload::SubjectReports,
            .choice = {.place = 4, .uploadLabel = QStringLiteral("Proficiency Report"),
                .deleteLabel = QStringLiteral("Proficiency Report")},
            .title = QStringLiteral("Proficiency Report"), .page = 2});
    static const ReportKind deficiency = SubjectKind<Title::Deficiency>("deficiency",
        "the deficiency notice of one student (--student) in one subject", "Deficiency", 7, ID_DEFICIENCY_REPORT,
        CONTEXT_BAR_CUTOFF_REPORT, {.place = 4, .title = QStringLiteral("Deficiency Report")},
        {.upload = ReportKind::Upload::SubjectReports,
            .choice = {.place = 3, .uploadLabel = QStringLiteral("Deficiency Report"),
                .deleteLabel = QStringLiteral("Deficiency Report")},
            .title = QStringLiteral("Deficiency Report"), .page = 2});
    // A title that is neither of the two notices ends at the subject report after the switch.
    switch (title) {
    case Title::Proficiency:
        return proficiency;
    case Title::Deficiency:
        return deficiency;
    case Title::StudentReport:
        break;
    }
    return subject;
}
