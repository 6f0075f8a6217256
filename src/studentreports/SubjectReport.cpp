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

QString ClassAverageHeading(bool secondLanguage)
{
    return secondLanguage ? QStringLiteral("Medio") : QStringLiteral("Class Ave.");
}

QString ProficiencyLabel(bool secondLanguage)
{
    return (secondLanguage ? QStringLiteral("Nivel de la habilidad") : QStringLiteral("Proficiency Level"))
        + QStringLiteral(":  ");
}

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
    return Decimals(earned, earned == float(int(earned)) ? 0 : 1);
}

const CGBCellRecord* SummaryCell(const CGBSubject& subject, int row, int column)
{
    const CGBCategory* summary = subject.Category(0);
    return summary ? summary->Cell(row, column) : nullptr;
}

QString CellText(const CGBCellRecord* cell)
{
    return cell ? cell->m_text : QString();
}

// What one category offers a student: the columns with an ID or a maximum ("used"),
// those with scores, and the student's points.
struct CategoryFacts {
    const CGBCategory& category;
    int row;
    CategoryScores scores;
    StudentTotals totals;
    PointsPossible possible;
    float droppedEarned = 0;

    CategoryFacts(const CGBCategory& owner, const CGBSubject& subject, int studentRow, bool excuseMissing)
        : category(owner)
        , row(studentRow)
        , scores(CategoryScores::OfRow(owner, &subject, excuseMissing, studentRow))
        , totals(owner.GetStudentTotals(studentRow, scores, true))
        , possible(owner.GetPointsPossible(scores))
    {
        // The calculation marked the dropped scores; their points leave the earned ones.
        const CategoryScores::Cell* cells = scores.Row(row);
        for (int c = 0; cells && c < scores.Columns(); ++c) {
            if (cells[c].dropped && cells[c].kind == CategoryScores::Kind::Scored)
                droppedEarned += cells[c].Counted(true) * scores.ColumnAt(c).weight;
        }
    }

    int Columns() const { return category.m_columnCount; }
    bool Used(int column) const // 0-based
    {
        const CGBCellRecord* id = category.HeaderCell(0, column);
        const CGBCellRecord* maximum = category.HeaderCell(1, column);
        return (id && id->m_length != 0) || (maximum && maximum->m_length != 0);
    }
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
            sum += category.GetAssignmentAverage(c + 1);
            totalMaximum = int(float(totalMaximum) + ParseFloatText(CellText(Maximum(c))));
        }
        return totalMaximum == 0 ? QString()
                                 : FormatOneDecimal(sum / float(totalMaximum) * 100.0f) + QLatin1Char('%');
    }
    float Weight(int column) const
    {
        const CGBAssignRecord* record = category.AssignRecord(column);
        return record ? record->m_weight : 1.0f;
    }
};

enum class CategoryLayout { All, Summary, Missing, NameOnly };

CategoryLayout LayoutOf(const CGBCategory& category)
{
    if (category.m_excusedEmpty)
        return CategoryLayout::NameOnly;
    if (category.m_reportMissingOnly)
        return CategoryLayout::Missing;
    return category.m_reportSummaryOnly ? CategoryLayout::Summary : CategoryLayout::All;
}

// Walks the categories a report shows (those not excluded), in order, with the student's
// facts of each: `between(k)` comes before every category, shown or not (the space or
// break that separates them), then `each(category, facts, k)`.
template <typename Between, typename Each>
void WalkReportedCategories(const CGBSubject& subject, int row, bool excuseMissing, Between between, Each each)
{
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        between(k);
        const CGBCategory* category = subject.Category(k);
        if (!category || category->m_excluded)
            continue;
        each(*category, CategoryFacts(*category, subject, row, excuseMissing), k);
    }
}

} // namespace

// The summary columns of a student's results: a weighted and a total-points subject keep
// them in different places; a standards-based one in its own.
struct SubjectReport::SummaryColumns {
    bool weighted = false;
    bool standards = false;

    int Percent(int k) const { return weighted ? 2 * k : 3 * k + 1; }
    int Missing(int k) const { return standards ? 2 * k : (weighted ? 2 * k + 1 : 3 * k + 2); }
    int Level(int k) const { return 2 * k - 1; }
    int Average() const { return standards || weighted ? 0 : 1; }
    int Letter() const { return weighted ? 1 : 2; }
    static constexpr int kTotalPoints = 0;
};

// ---- the layout

struct SubjectReport::Measures {
    const TextMeasurer& font;
    int lh = 0;
    int w0 = 0;
    int descriptionX = 0;
    int descriptionWidth = 0;
    int numberWidth = 0;
    int column[5] = {}; // x of number columns 1 to 4

    Measures(const TextMeasurer& measurer, const CGBSubject& subject)
        : font(measurer)
        , lh(measurer.Height())
        , w0(measurer.Width(QStringLiteral("0")))
    {
        descriptionX = (w0 + 3) * 5;
        descriptionWidth = (w0 + 3) * 15;
        numberWidth = w0 * 5;
        for (int k = 1; k <= subject.m_categoryCount; ++k) {
            const CGBCategory* category = subject.Category(k);
            if (!category)
                continue;
            for (const auto& record : category->m_assignRecords) {
                if (record)
                    descriptionWidth = std::max(descriptionWidth, font.Width(record->m_description));
            }
            numberWidth = std::max(numberWidth, w0 * std::min<int>(category->m_cellWidth, 10));
        }
        for (int k = 1; k <= 4; ++k)
            column[k] = descriptionX + descriptionWidth + (k - 1) * numberWidth + 3 * k * w0;
    }
};

class SubjectReport::Builder
{
public:
    Builder(const SubjectReport& report, const TextMeasurer& font, const PageMetrics& page)
        : m_report(report)
        , m_doc(*report.m_doc)
        , m_subject(*report.m_subject)
        , m_student(*report.m_student)
        , m_row(report.m_request.student)
        , m_request(report.m_request)
        , m_second(m_student.m_secondLanguage != 0)
        , m(font, m_subject)
        , m_columns { m_subject.m_weighted != 0, m_doc.m_standardsBased }
        , m_layout(Header(report.m_request, m.lh))
        , m_cursor(m_layout, page, m_layout.bodyTop)
    {
    }

    ReportLayout Run()
    {
        const int lh = m.lh;
        const bool school = !m_request.header.school.isEmpty();
        m_layout.bodyTop = (school ? 8 : 7) * lh;
        const int headingY = m_layout.bodyTop + 2 * lh;
        m_layout.header.push_back(
            StudentReportPart::TitleItem(ReportLabels::Text(TitleLabel(m_report.m_title), m_second),
                StudentReportPart::TitleName(m_doc, m_student), m.font,
                m.descriptionWidth + 6 * m.numberWidth, m_layout.bodyTop));
        if (!m_doc.m_standardsBased) {
            for (int k = 1; k <= 3; ++k)
                Heading(ReportLabels::Text(k - 1, m_second), k, headingY);
        }
        if (m_request.categoryAverages || m_request.assignmentAverages)
            Heading(ClassAverageHeading(m_second), 4, headingY);

        m_cursor.y = (school ? 10 : 9) * lh;
        if (m_doc.m_standardsBased)
            StandardsBody();
        else
            PointsBody();
        Scale();
        m_layout.contentHeight = m_cursor.y;
        return std::move(m_layout);
    }

private:
    static ReportLayout Header(const ReportRequest& request, int lineHeight)
    {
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
        return m_layout.body.back();
    }
    CGBTextCell& Number(const QString& text, int column, std::uint32_t kind = CellKind::Value, int dy = 0)
    {
        return Add(text, m.numberWidth, m.column[column], kind, dy);
    }
    void Label(const QString& text, int width = -1)
    {
        Add(text, width < 0 ? m.font.Width(text) : width, m.descriptionX, CellKind::Label);
    }
    void BreakCheck(int lines)
    {
        if (m_cursor.y + lines * m.lh > m_cursor.PageEnd())
            m_cursor.Break();
    }
    // Marks a maximum whose score was dropped: a star past the column, the digits in place.
    void Star(CGBTextCell& item)
    {
        item.text += QLatin1Char('*');
        const int star = m.font.Width(QStringLiteral("*"));
        item.box.left += star;
        item.box.right += star;
        item.drawBox = item.box;
        m_footnote = true;
    }
    void Spacing(int k) { m_cursor.y += k == 1 ? int(1.5 * m.lh) : m.lh + 2; }
    QString Summary(int column) const { return CellText(SummaryCell(m_subject, m_row, column)); }

    // ---- points and weighted grading

    void PointsBody()
    {
        const int lh = m.lh;
        std::int64_t totalPoints = 0;
        WalkReportedCategories(m_subject, m_row, m_request.excuseMissing, [this](int k) { Spacing(k); },
            [&](const CGBCategory& category, const CategoryFacts& facts, int k) {
                totalPoints += category.GetTotalPoints();
                Add(category.GetName(), m.descriptionWidth, kReportLeft, CellKind::CategoryName);
                if (m_subject.m_weighted) {
                    m_cursor.y += lh;
                    QString weight = ReportLabels::Line(ReportLabels::Weight, m_second)
                        + QString::number(category.m_weight) + QLatin1Char('%');
                    if (category.m_excusedEmpty)
                        weight += QStringLiteral(" Not Included in average (no assignments).");
                    Add(weight, m.descriptionWidth, m.descriptionX, CellKind::CategoryName);
                }
                const CategoryLayout layout = LayoutOf(category);
                if (layout == CategoryLayout::NameOnly)
                    return;
                if (layout == CategoryLayout::All)
                    AllPoints(facts, k);
                else if (layout == CategoryLayout::Summary)
                    SummaryPoints(facts, k);
                else
                    MissingPoints(facts, k);
                BreakCheck(5);
                m_cursor.y += lh;
            });
        m_cursor.y += lh / 2;
        if (!m_subject.m_weighted) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::TotalPoints, m_second), m.descriptionWidth);
            Number(QString::number(totalPoints), 1);
            if (const CGBCellRecord* cell = SummaryCell(m_subject, m_row, SummaryColumns::kTotalPoints))
                Number(cell->m_text, 2);
        }
        if (m_request.studentAverage) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::Percent, m_second), m.descriptionWidth);
            if (const CGBCellRecord* cell = SummaryCell(m_subject, m_row, m_columns.Average()))
                Number(cell->m_text, 3);
        }
        if (m_request.letterGrade) {
            m_cursor.y += lh;
            Label(ReportLabels::Line(ReportLabels::LetterGrade, m_second), m.descriptionWidth);
            // The letter ends where the whole part of the percent above it ends.
            if (const CGBCellRecord* cell = SummaryCell(m_subject, m_row, m_columns.Letter()))
                Add(cell->m_text, m.numberWidth, m.column[3] - m.font.Width(QStringLiteral(".0%")),
                    CellKind::Value);
        }
        Closing(StudentReportPart::AttendanceShown::Always);
    }

    // Every scored assignment with its maximum, score, percent and class average.
    void AllPoints(const CategoryFacts& facts, int k)
    {
        const CGBCategory& category = facts.category;
        const bool letters
            = category.m_displayMode == DISPLAY_LETTERS || category.m_displayMode == DISPLAY_POINTS_LETTERS;
        const int decimals = m_doc.m_decimalPlaces;
        m_cursor.y += m.lh;
        bool lastShowedNumber = true;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Scored(c))
                continue;
            const auto [name, nameKind] = facts.Name(c);
            Add(name, m.descriptionWidth, m.descriptionX, nameKind);
            const CGBCellRecord* maximumCell = facts.Maximum(c);
            float maximum = 0;
            // An index, not a reference: the items placed after it may move the list.
            std::optional<std::size_t> maximumItem;
            if (maximumCell) {
                maximum = ParseFloatText(maximumCell->m_text) * facts.Weight(c);
                QString text = Decimals(maximum, decimals);
                if (text == QLatin1String("0"))
                    text = QStringLiteral("Extra Credit");
                maximumItem = m_layout.body.size();
                Number(text, 1, CellKind::PointsValue);
            }
            const CGBCellRecord* cell = facts.Cell(c);
            float value = 0;
            bool excused = false;
            if (cell) {
                QString text;
                if (cell->m_text.Utf16().View().compare(QLatin1String("e"), Qt::CaseInsensitive) == 0) {
                    text = QStringLiteral("E");
                    excused = true;
                } else if (!cell->m_text.isEmpty()) {
                    value = facts.scores.Value(facts.row, c, false); // valued on the reported subject's scale
                    if (decimals == 0)
                        value = RoundToWhole(value);
                    value *= facts.Weight(c);
                    text = Decimals(value, decimals);
                    if (letters && IsNumericText(text) && maximum != 0) {
                        std::uint32_t colour = 0;
                        m_subject.PercentToLetter(value * 100.0f / maximum, text, colour);
                    }
                }
                const bool numeric = text.isEmpty() || IsNumericText(text);
                if (cell->m_late)
                    text += QStringLiteral("-L");
                else if (cell->m_incomplete)
                    text += QStringLiteral(" -i");
                Number(text, 2, numeric ? CellKind::Points : CellKind::Letter);
                lastShowedNumber = numeric;
            }
            if (category.m_dropLowest && cell && cell->m_dropped && maximumItem
                && m_layout.body[*maximumItem].text.size() < kLongValue)
                Star(m_layout.body[*maximumItem]);
            if (!excused) {
                const float percent = maximum != 0 ? value * 100.0f / maximum : 0.0f;
                Number(Decimals(percent, 1) + QLatin1Char('%'), 3);
            }
            if (m_request.assignmentAverages) {
                const float columnMaximum = ParseFloatText(CellText(maximumCell));
                const float average = category.GetAssignmentAverage(c + 1);
                Number(FormatOneDecimal(columnMaximum != 0 ? average * 100.0f / columnMaximum : 0.0f)
                        + QLatin1Char('%'),
                    4);
            }
            m_cursor.y += m.lh;
            BreakCheck(3);
        }
        if (lastShowedNumber)
            Number(EarnedText(facts.totals.earned), 2, CellKind::Total, 2);
        Number(Decimals(facts.possible.total, 0), 1, CellKind::Total, 2);
        Number(Summary(m_columns.Percent(k)), 3, CellKind::TotalPercent, 2);
        if (m_request.categoryAverages)
            Number(facts.ClassAverage(), 4);
    }

    // The category's missing count and its points.
    void SummaryPoints(const CategoryFacts& facts, int k)
    {
        m_cursor.y += m.lh;
        const QString missing = Summary(m_columns.Missing(k));
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (missing.isEmpty() ? QStringLiteral("0") : missing));
        m_cursor.y += m.lh;
        PointsLine(facts, k, ReportLabels::Line(ReportLabels::Points, m_second), false);
    }

    // The category's points and its missing assignments by name.
    void MissingPoints(const CategoryFacts& facts, int k)
    {
        m_cursor.y += m.lh;
        PointsLine(
            facts, k, ReportLabels::Text(ReportLabels::Points, m_second) + QStringLiteral(".  "), true);
        m_cursor.y += m.lh;
        const QString count = Summary(m_columns.Missing(k));
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (count.isEmpty() && !m_request.excuseMissing ? QStringLiteral("0") : QString()));
        m_cursor.y += m.lh;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Missing(c))
                continue;
            const auto [name, kind] = facts.Name(c);
            Add(name, m.descriptionWidth, m.descriptionX + kMissingIndent, kind);
            m_cursor.y += m.lh;
            BreakCheck(3);
        }
        m_cursor.y -= m.lh;
    }

    void PointsLine(const CategoryFacts& facts, int k, const QString& label, bool shortStarOnly)
    {
        CGBTextCell& possible = Number(Decimals(facts.possible.total, 0), 1);
        if (facts.category.m_dropLowest && (!shortStarOnly || possible.text.size() < kLongValue))
            Star(possible);
        Label(label, m.numberWidth);
        Number(Decimals(facts.totals.earned - facts.droppedEarned, 0), 2);
        Number(Summary(m_columns.Percent(k)), 3);
        if (m_request.categoryAverages)
            Number(facts.ClassAverage(), 4);
    }

    // ---- standards-based grading

    void StandardsBody()
    {
        WalkReportedCategories(m_subject, m_row, m_request.excuseMissing, [this](int k) { Spacing(k); },
            [this](const CGBCategory& category, const CategoryFacts& facts, int k) {
                Add(category.GetName(), m.descriptionWidth, kReportLeft, CellKind::CategoryName);
                switch (LayoutOf(category)) {
                case CategoryLayout::All:
                    AllLevels(facts, k);
                    break;
                case CategoryLayout::Summary:
                    SummaryLevel(facts, k);
                    break;
                case CategoryLayout::Missing:
                    MissingLevels(facts, k);
                    break;
                case CategoryLayout::NameOnly:
                    break;
                }
            });
        if (m_doc.m_reports.showSubjectAverages) {
            m_cursor.y += m.lh;
            Add(m_second ? QStringLiteral("Medio:") : QStringLiteral("Average:"), m.descriptionWidth,
                kReportLeft, CellKind::CategoryName);
            if (const CGBCellRecord* cell = SummaryCell(m_subject, m_row, 0))
                Number(cell->m_text, 1);
        }
        m_cursor.y += m.lh / 2;
        Closing(StudentReportPart::AttendanceShown::WhenSetUp);
    }

    int UsedColumns(const CategoryFacts& facts) const
    {
        int used = 0;
        for (int c = 0; c < facts.Columns(); ++c)
            used += facts.Used(c) ? 1 : 0;
        return used;
    }

    QString SummaryLevelAverage(int k) const
    {
        const CGBCategory* summary = m_subject.Category(0);
        return summary ? Decimals(summary->GetAssignmentAverage(m_columns.Level(k) + 1), 1) : QString();
    }

    void AllLevels(const CategoryFacts& facts, int k)
    {
        const int used = UsedColumns(facts);
        m_cursor.y += m.lh;
        float sum = 0;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Scored(c))
                continue;
            const auto [name, nameKind] = facts.Name(c);
            Add(name, m.descriptionWidth, m.descriptionX, nameKind);
            if (const CGBCellRecord* cell = facts.Cell(c)) {
                QString text = cell->GetDisplayText(&m_doc);
                if (cell->m_late)
                    text += QStringLiteral("-L");
                else if (cell->m_incomplete)
                    text += QStringLiteral(" -i");
                Number(text, 1);
            }
            const float average = facts.category.GetAssignmentAverage(c + 1);
            sum += average;
            if (m_request.assignmentAverages)
                Number(FormatOneDecimal(average), 4);
            m_cursor.y += m.lh;
            BreakCheck(3);
        }
        m_cursor.y += 3;
        Add(ProficiencyLabel(m_second), m.numberWidth, m.descriptionX, CellKind::Label);
        Number(Summary(m_columns.Level(k)), 1, CellKind::TotalPercent);
        if (m_request.categoryAverages)
            Number(used == 0 ? QString() : Decimals(sum / float(used), 1), 4);
        m_cursor.y += 2 * m.lh;
    }

    void SummaryLevel(const CategoryFacts&, int k)
    {
        m_cursor.y += m.lh;
        const QString missing = Summary(m_columns.Missing(k));
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (missing.isEmpty() ? QStringLiteral("0") : missing));
        m_cursor.y += m.lh;
        LevelLine(k);
        m_cursor.y += m.lh;
    }

    void LevelLine(int k)
    {
        Add(ProficiencyLabel(m_second) + Summary(m_columns.Level(k)), m.numberWidth, m.descriptionX,
            CellKind::Label);
        if (m_request.categoryAverages)
            Number(SummaryLevelAverage(k), 4);
    }

    void MissingLevels(const CategoryFacts& facts, int k)
    {
        m_cursor.y += m.lh;
        LevelLine(k);
        m_cursor.y += m.lh;
        Label(ReportLabels::Line(ReportLabels::MissingAssignments, m_second));
        m_cursor.y += m.lh;
        bool listed = false;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Missing(c))
                continue;
            const auto [name, kind] = facts.Name(c);
            Add(name, m.descriptionWidth, m.descriptionX + kMissingIndent, kind);
            m_cursor.y += m.lh;
            listed = true;
        }
        if (!listed) {
            Add(m_second ? QString() : QStringLiteral("No missing assignments"), m.descriptionWidth,
                m.descriptionX + kMissingIndent, CellKind::ShortName);
            m_cursor.y += 2 * m.lh;
        }
    }

    // ---- the end of the page

    void Closing(StudentReportPart::AttendanceShown attendance)
    {
        StudentReportPart::PlaceClosing(
            m_cursor, m.font, m_doc, m_student, { .footnote = m_footnote, .attendance = attendance });
    }

    // The grading scale below everything laid out: a points class's as one list wrapped at
    // its semicolons, a standards-based class's as its heading and one line per level.
    void Scale()
    {
        if (!m_request.letterGrade)
            return;
        const QString scale = GradeScales::GradingScaleTextOf(m_doc, &m_subject, m_second);
        if (!m_doc.m_standardsBased) {
            PlaceScalePiece(scale, CellKind::List, WrapRule::Semicolons);
            return;
        }
        const qsizetype colon = scale.indexOf(QLatin1Char(':'));
        PlaceScalePiece(scale.left(colon + 1), CellKind::Label, WrapRule::Words);
        qsizetype start = colon + 1;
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

    const SubjectReport& m_report;
    const CGDoc& m_doc;
    const CGBSubject& m_subject;
    const CGBStudentRecord& m_student;
    const int m_row;
    const ReportRequest& m_request;
    const bool m_second;
    const Measures m;
    const SummaryColumns m_columns;
    ReportLayout m_layout;
    PageCursor m_cursor;
    bool m_footnote = false;
};

// ---- the web page

class SubjectReport::PageWriter
{
public:
    PageWriter(const SubjectReport& report, CGBHTMLFile& html)
        : m_report(report)
        , m_doc(*report.m_doc)
        , m_subject(*report.m_subject)
        , m_student(*report.m_student)
        , m_row(report.m_request.student)
        , m_request(report.m_request)
        , m_second(m_student.m_secondLanguage != 0)
        , m_columns { m_subject.m_weighted != 0, m_doc.m_standardsBased }
        , m_html(html)
    {
    }

    void Write()
    {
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
    QString Summary(int column) const { return CellText(SummaryCell(m_subject, m_row, column)); }
    // The break that separates a category from the one before it.
    void LineBreakBefore(int k)
    {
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
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Cell(left, CGBHTMLFile::AlignLeft, underlined);
        m_html.EndRow();
    }
    void CategoryName(const CGBCategory& category) { RowOf(category.GetName(), true); }

    void WriteScale()
    {
        // A deficiency notice always names the scale; the other pages when the letter shows.
        if (!m_request.letterGrade && m_report.m_title != Title::Deficiency)
            return;
        const QString scale = GradeScales::GradingScaleTextOf(m_doc, &m_subject, m_second);
        if (!m_doc.m_standardsBased || m_report.m_title != Title::StudentReport) {
            m_html.WriteLines(scale);
            return;
        }
        const qsizetype colon = scale.indexOf(QLatin1Char(':'));
        m_html.WriteLines(scale.left(colon + 1));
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
        Left(QString());
        for (int label = ReportLabels::MaximumPoints; label <= ReportLabels::Percent; ++label)
            Right(ReportLabels::Text(label, m_second));
        if (ShowsClassAverages())
            Right(ClassAverageHeading(m_second));
        m_html.EndRow();
        WalkReportedCategories(m_subject, m_row, m_request.excuseMissing, [this](int k) { LineBreakBefore(k); },
            [this](const CGBCategory& category, const CategoryFacts& facts, int k) {
                CategoryName(category);
                if (m_subject.m_weighted)
                    RowOf(ReportLabels::Line(ReportLabels::Weight, m_second) + QString::number(category.m_weight)
                        + QLatin1Char('%'));
                if (category.m_reportMissingOnly)
                    MissingPoints(facts, k);
                else if (!category.m_reportSummaryOnly)
                    AllPoints(facts, k);
                else
                    SummaryPoints(facts, k);
            });
        RowOf(QString());
        RowOf(QString());
        SubjectRow(!m_subject.m_weighted, ReportLabels::TotalPoints, SummaryColumns::kTotalPoints);
        SubjectRow(m_request.studentAverage, ReportLabels::Percent, m_columns.Average());
        SubjectRow(m_request.letterGrade, ReportLabels::LetterGrade, m_columns.Letter());
        m_html.EndTable();
        m_html.WriteLineBreak();
        StudentReportPart::WriteClosing(m_html, m_doc, m_student, m_footnote);
    }

    void SubjectRow(bool shown, int label, int column)
    {
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        if (shown) {
            Left(ReportLabels::Line(label, m_second));
            Right(Summary(column));
        }
        m_html.EndRow();
    }

    QString Starred(const QString& text, bool star, bool shortOnly)
    {
        if (!star || (shortOnly && text.size() >= kLongValue))
            return text;
        m_footnote = true;
        return text + QLatin1Char('*');
    }

    void PointsRow(const CategoryFacts& facts, int k, bool shortStarOnly)
    {
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(ReportLabels::Line(ReportLabels::Points, m_second));
        Right(Starred(Decimals(facts.possible.total, 0), facts.category.m_dropLowest != 0, shortStarOnly));
        Right(Decimals(facts.totals.earned - facts.droppedEarned, 0));
        Right(Summary(m_columns.Percent(k)));
        if (m_request.categoryAverages)
            Right(facts.ClassAverage());
        m_html.EndRow();
    }

    void MissingPoints(const CategoryFacts& facts, int k)
    {
        PointsRow(facts, k, true);
        const QString count = Summary(m_columns.Missing(k));
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second) + count
            + (count.isEmpty() && !m_request.excuseMissing ? QStringLiteral("0") : QString()));
        MissingRows(facts);
    }

    bool MissingRows(const CategoryFacts& facts)
    {
        bool any = false;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Missing(c))
                continue;
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(facts.Name(c).first);
            m_html.EndRow();
            any = true;
        }
        return any;
    }

    // The column up to which maxima are written: the columns with an ID or a maximum,
    // counted from the first until one has neither.
    static int LabelledColumns(const CategoryFacts& facts)
    {
        int count = 0;
        while (count < facts.Columns() && facts.Used(count))
            ++count;
        return count;
    }

    void AllPoints(const CategoryFacts& facts, int k)
    {
        const int labelled = LabelledColumns(facts);
        bool allNumeric = true;
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Scored(c))
                continue;
            const bool underline = c + 1 >= labelled;
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(facts.Name(c).first);
            const CGBCellRecord* maximumCell = facts.Maximum(c);
            const CGBCellRecord* cell = facts.Cell(c);
            float maximum = 0;
            if (maximumCell) {
                QString text = maximumCell->m_text;
                maximum = ParseFloatText(text);
                if (text == QLatin1String("0"))
                    text = QStringLiteral("Extra Credit");
                text = Starred(
                    text, facts.category.m_dropLowest && cell && cell->m_dropped && c + 1 <= labelled, true);
                if (c + 1 <= labelled)
                    Cell(text, CGBHTMLFile::AlignRight, underline);
            } else {
                Left(QString());
            }
            float value = 0;
            bool excused = false;
            bool numeric = true;
            if (cell) {
                const QString text = cell->GetDisplayText(&m_doc);
                excused = text.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0;
                value = facts.scores.Value(facts.row, c, false);
                if (m_doc.m_decimalPlaces == 0)
                    value = RoundToWhole(value);
                numeric = IsNumericText(text);
                allNumeric = allNumeric && (numeric || excused || text.isEmpty());
                Cell(text, CGBHTMLFile::AlignRight, underline);
            }
            const float percent = maximum != 0 ? value * 100.0f / maximum : 0.0f;
            if ((numeric || !cell) && !excused)
                Cell(Decimals(percent, 1) + QLatin1Char('%'), CGBHTMLFile::AlignRight, underline);
            else
                Left(QString());
            if (m_request.assignmentAverages)
                Right(Decimals(
                          maximum != 0 ? facts.category.GetAssignmentAverage(c + 1) * 100.0f / maximum : 0.0f,
                          1)
                    + QLatin1Char('%'));
            m_html.EndRow();
        }
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(QString());
        Right(Decimals(facts.possible.total, 0));
        Right(allNumeric ? EarnedText(facts.totals.earned) : QString());
        Right(Summary(m_columns.Percent(k)));
        if (m_request.categoryAverages)
            Right(facts.ClassAverage());
        m_html.EndRow();
    }

    void SummaryPoints(const CategoryFacts& facts, int k)
    {
        const QString count = Summary(m_columns.Missing(k));
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (count.isEmpty() ? QStringLiteral("0") : count));
        PointsRow(facts, k, false);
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
            Right(ClassAverageHeading(m_second));
            m_html.EndRow();
        }
        WalkReportedCategories(m_subject, m_row, m_request.excuseMissing, [this](int k) { LineBreakBefore(k); },
            [this](const CGBCategory& category, const CategoryFacts& facts, int k) {
                CategoryName(category);
                switch (LayoutOf(category)) {
                case CategoryLayout::Missing:
                    MissingLevels(facts, k);
                    break;
                case CategoryLayout::All:
                    AllLevels(facts, k);
                    break;
                case CategoryLayout::Summary:
                case CategoryLayout::NameOnly:
                    SummaryLevel(facts, k);
                    break;
                }
            });
        RowOf(QString());
        if (m_doc.m_reports.showSubjectAverages) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right((m_second ? QStringLiteral("Medio:  ") : QStringLiteral("Average:  ")) + Summary(0));
            m_html.EndRow();
        }
        RowOf(QString());
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        m_html.EndRow();
        m_html.EndTable();
        m_html.WriteLineBreak();
        StudentReportPart::WriteClosing(m_html, m_doc, m_student, m_footnote);
    }

    void LevelRow(const CategoryFacts& facts, int k)
    {
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(ProficiencyLabel(m_second));
        Right(Summary(m_columns.Level(k)));
        if (m_request.categoryAverages)
            Right(facts.ClassAverage());
        m_html.EndRow();
    }

    void MissingLevels(const CategoryFacts& facts, int k)
    {
        if (facts.category.m_dropLowest && Decimals(facts.possible.total, 0).size() < kLongValue)
            m_footnote = true;
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        Left(ProficiencyLabel(m_second) + Summary(m_columns.Level(k)));
        if (m_request.categoryAverages) {
            const CGBCategory* summary = m_subject.Category(0);
            Right(summary ? Decimals(summary->GetAssignmentAverage(m_columns.Level(k) + 1), 1) : QString());
        }
        m_html.EndRow();
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second));
        if (!MissingRows(facts)) {
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Right(QStringLiteral("None"));
            m_html.EndRow();
        }
        RowOf(QString());
    }

    void AllLevels(const CategoryFacts& facts, int k)
    {
        const int labelled = LabelledColumns(facts);
        for (int c = 0; c < facts.Columns(); ++c) {
            if (!facts.Scored(c))
                continue;
            m_html.BeginRow(CGBHTMLFile::AlignLeft);
            Left(facts.Name(c).first);
            if (const CGBCellRecord* cell = facts.Cell(c)) {
                const QString text = cell->GetDisplayText(&m_doc);
                Cell(text, CGBHTMLFile::AlignRight, c + 1 >= labelled);
            }
            m_html.EndRow();
        }
        LevelRow(facts, k);
        m_html.BeginRow(CGBHTMLFile::AlignLeft);
        m_html.EndRow();
    }

    void SummaryLevel(const CategoryFacts& facts, int k)
    {
        const QString count = Summary(m_columns.Missing(k));
        RowOf(ReportLabels::Line(ReportLabels::MissingAssignments, m_second)
            + (count.isEmpty() ? QStringLiteral("0") : count));
        if (facts.category.m_dropLowest)
            m_footnote = true;
        LevelRow(facts, k);
    }

    const SubjectReport& m_report;
    const CGDoc& m_doc;
    const CGBSubject& m_subject;
    const CGBStudentRecord& m_student;
    const int m_row;
    const ReportRequest& m_request;
    const bool m_second;
    const SummaryColumns m_columns;
    CGBHTMLFile& m_html;
    bool m_footnote = false;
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
    if (!m_student)
        return m_title == Title::StudentReport ? kSelectStudentForReport : kClickStudentForNotice;
    if (!m_subject)
        return kNoSubjectForReport;
    const int row = m_request.student;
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
    if (!IsValid()) {
        ReportHeader header = m_request.header;
        header.subjectLine = true;
        return header.Start(font.Height());
    }
    return Builder(*this, font, page).Run();
}

void SubjectReport::WriteHtml(CGBHTMLFile& html) const
{
    if (IsValid())
        PageWriter(*this, html).Write();
}

QString SubjectReport::FileName() const
{
    return m_student ? StudentReportPart::PageFileName(m_student->m_name, StudentReportPart::Page::Report)
                     : QString();
}

QString SubjectReport::StudentAverageText() const
{
    if (!IsValid())
        return {};
    const SummaryColumns columns { m_subject->m_weighted != 0, m_doc->m_standardsBased };
    return CellText(SummaryCell(*m_subject, m_request.student, columns.Average()));
}

namespace {

template <Title T>
ReportKind SubjectKind(const char* name, const char* description, const char* tab, int command, int bar,
    ReportKind::Listing mail, ReportKind::WebPost post)
{
    return ReportKind {
        .name = QString::fromLatin1(name),
        .description = QString::fromLatin1(description),
        .tab = QString::fromLatin1(tab),
        .command = command,
        .contextBar = bar,
        .options = ReportKind::kSubject | ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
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
    static const ReportKind subject = SubjectKind<Title::StudentReport>("subject",
        "the Subject Report of one student (--student) in one subject", "Subject Report", ID_SUBJECT_REPORT,
        CONTEXT_BAR_STUDENT_REPORT, {},
        {.upload = ReportKind::Upload::SubjectReports, .choice = 0, .title = QStringLiteral("Subject Report"), .page = 2});
    static const ReportKind proficiency = SubjectKind<Title::Proficiency>("proficiency",
        "the proficiency notice of one student (--student) in one subject", "Proficiency",
        ID_PROFICIENCY_REPORT, CONTEXT_BAR_CUTOFF_REPORT, {.place = 5, .title = QStringLiteral("Proficiency Report")},
        {.upload = ReportKind::Upload::SubjectReports, .choice = 3, .title = QStringLiteral("Proficiency Report"),
            .page = 2});
    static const ReportKind deficiency = SubjectKind<Title::Deficiency>("deficiency",
        "the deficiency notice of one student (--student) in one subject", "Deficiency", ID_DEFICIENCY_REPORT,
        CONTEXT_BAR_CUTOFF_REPORT, {.place = 4, .title = QStringLiteral("Deficiency Report")},
        {.upload = ReportKind::Upload::SubjectReports, .choice = 2, .title = QStringLiteral("Deficiency Report"),
            .page = 2});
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
