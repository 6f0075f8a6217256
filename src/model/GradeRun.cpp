/*
 * Holds the facts of one calculation and gives the grading systems their way of reading totals and
 * writing summary cells. The constructor collects each real category's score table and points
 * possible; Totals and StandardTotals then fill per-row caches on first request. PointsLeft
 * derives the counted points from those cached sums, and the text functions turn numbers into what
 * SetText stores. Category numbers start at 1 because index 0 is the Summary, so the vectors are
 * indexed with k - 1.
 */
#include "model/GradeRun.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"

#include <algorithm>

namespace {

constexpr float kLargestPercent = 9999.0f;

// A result written into a computed cell; an empty one clears the cell whole.
template <typename Text>
void SetResult(CGBCellRecord* cell, const Text& text)
{
    if (!cell)
        return;
    if (text.isEmpty()) {
        cell->ClearResult();
        return;
    }
    if (cell->m_text == text)
        return;
    cell->m_text = text;
    cell->m_length = SaturateToInt16(double(text.size()));
}

} // namespace

GradeRun::GradeRun(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options)
    : m_doc(doc)
    , m_subject(subject)
    , m_summary(*subject.Category(0))
    , m_options(options)
{
    const int n = int(m_subject.m_categories.size()) - 1;
    // Without the max, a count of -1 would become an enormous size in the cast.
    m_scores.reserve(std::size_t(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) {
        CGBCategory& category = Category(k);
        // Only a pointer is kept, so the subject's categories must stay in place while the run is
        // in use.
        m_scores.push_back(&category.KeptScores(&m_subject, options.excuseMissingAssignments));
        m_possible.push_back(category.GetPointsPossible(*m_scores.back()));
    }
    // Sized by the student count at this moment; a row added during the run would have no slot.
    m_totals.assign(m_scores.size(), std::vector<std::optional<StudentTotals>>(std::size_t(Rows())));
    m_standardTotals = m_totals;
}

const StudentTotals& GradeRun::Totals(int k, int row)
{
    auto& totals = m_totals[std::size_t(k - 1)][std::size_t(row)];
    if (!totals)
        totals = Category(k).GetStudentTotals(row, Scores(k), true);
    return *totals;
}

GradeRun::CountedPoints GradeRun::PointsLeft(int k, int row)
{
    const PointsPossible& possible = Possible(k);
    // The totals are copied, so the deductions below do not reach the sums that Totals keeps for
    // the missing-work column.
    CountedPoints points{Totals(k, row), possible.total, possible.count, 0, false};
    StudentTotals& totals = points.totals;
    if (totals.excusedPossible != 0 && totals.excusedCount != 0) {
        points.counted -= totals.excusedCount;
        points.possible -= totals.excusedPossible;
    }
    CGBCategory& category = Category(k);
    if (!category.m_dropLowest)
        return points;
    // Each excused cell uses up one drop: with a drop count of 2 and one excused cell, one drop
    // remains.
    points.drops = category.m_dropCount - totals.excusedCount;
    const DroppedScores dropped = category.DropLowScores(row, Scores(k), false);
    points.possible -= dropped.possible;
    totals.earned -= dropped.earned;
    points.counted -= points.drops;
    // A drop on missing work counted as zero takes nothing from the scored cells, which
    // never held it: the scores not dropped keep their points.
    totals.scored -= points.drops - dropped.unscored;
    points.nothingLeft = category.m_dropCount + totals.excusedCount >= possible.count;
    return points;
}

void GradeRun::Grey(int row, int firstColumn, int columns, bool greyed) const
{
    // The end is exclusive: first column 2 with 3 columns marks columns 2, 3 and 4.
    for (int column = firstColumn; column < firstColumn + columns; ++column) {
        if (CGBCellRecord* cell = Cell(column, row))
            cell->m_greyed = greyed ? 1 : 0;
    }
}

const StudentTotals& GradeRun::StandardTotals(int k, int row)
{
    auto& totals = m_standardTotals[std::size_t(k - 1)][std::size_t(row)];
    if (totals)
        return *totals;
    // The points sums (the missing-work column's counts) come from the same reading.
    auto& points = m_totals[std::size_t(k - 1)][std::size_t(row)];
    // The points slot is filled only while it is empty, so sums already handed out by reference
    // are not replaced. Asking for Totals first would cost a second reading of the row.
    totals = Category(k).GetStudentStandardTotals(row, Scores(k), false, false, points ? nullptr : &points.emplace());
    return *totals;
}

CGBCategory& GradeRun::Category(int k) const
{
    return *m_subject.Category(k);
}

int GradeRun::Rows() const
{
    // A negative count is treated as no rows, because the result is cast to an unsigned size for
    // the caches.
    return std::max<int>(m_doc.m_studentCount, 0);
}

CGBStudentRecord* GradeRun::Student(ClassRecords& doc, int row)
{
    return row < 0 ? nullptr : doc.m_students.Get(std::size_t(row));
}

const CGBStudentRecord* GradeRun::Student(const ClassRecords& doc, int row)
{
    return row < 0 ? nullptr : doc.m_students.Get(std::size_t(row));
}

bool GradeRun::Counts(const ClassRecords& doc, int row)
{
    const CGBStudentRecord* student = Student(doc, row);
    return student && !student->m_archived;
}

CGBCellRecord* GradeRun::Cell(int column, int row) const
{
    // The category takes the row first, so the two arguments change places here.
    return m_summary.Cell(row, column);
}

void GradeRun::GrowSummary(ClassRecords& doc, CGBCategory& summary, int columns)
{
    // For 25 students and 3 columns the list grows to 75 cells. It never shrinks, and each new
    // cell is given its own position in the list.
    const std::size_t wanted = std::size_t(std::max<int>(doc.m_studentCount, 0)) * std::size_t(std::max(columns, 0));
    auto& cells = summary.m_cells;
    while (cells.size() < wanted)
        cells.push_back(std::make_unique<CGBCellRecord>(&doc, &summary, int(cells.size())));
}

void GradeRun::SetText(CGBCellRecord* cell, const QString& text)
{
    SetResult(cell, text);
}

void GradeRun::SetText(CGBCellRecord* cell, QLatin1StringView text)
{
    SetResult(cell, text);
}

ShortText GradeRun::NumberText(float value) const
{
    return FormatFloatShort(value, m_doc.m_decimalPlaces);
}

ShortText GradeRun::PercentText(float percent)
{
    if (percent > kLargestPercent)
        return ShortText(QLatin1StringView("???"));
    // When the number cannot be written the text stays empty and gets no "%", so SetText clears
    // the cell instead of showing a lone sign.
    ShortText text = FormatFloatShort(percent, 1);
    if (!text.IsEmpty())
        text.Append('%');
    return text;
}

QString GradeRun::LetterText(int row, float percent) const
{
    // Tested before the percent, so an incomplete student gets "I" even with a percent of 0.
    if (const CGBStudentRecord* student = Student(row); student && student->m_markIncomplete)
        return QStringLiteral("I");
    QString letter;
    if (percent != 0) {
        // PercentToLetter also hands back a colour, which is not needed for the text.
        std::uint32_t colour = 0;
        m_subject.PercentToLetter(percent, letter, colour);
    }
    return letter;
}

void GradeRun::Modified() const
{
    m_doc.GradesModified();
}

bool GradeRun::DropsEveryScore() const
{
    return std::any_of(m_scores.begin(), m_scores.end(), [](const CategoryScores* scores) {
        return scores->DropsEveryScore();
    });
}
