/*
 * Reads one student's figures from a subject's categories: category 0 is the calculated Summary,
 * and the work is in categories 1 upwards. ColumnsOf says where a traditional subject's Summary
 * keeps each figure, the cell readers fetch it from the student's row, and PointsOf goes to the
 * category itself. ForEachCategory supplies the k that the per-category calls take.
 */
#include "studentreports/StudentReportFigures.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"

StudentReportFigures::StudentReportFigures(int student, bool excuseMissing)
    : m_student(student)
    , m_excuseMissing(excuseMissing)
{
}

bool StudentReportFigures::Lists(const CGDoc& doc, const CGBSubject& subject)
{
    return subject.m_categoryCount > 0 && (doc.m_standardsBased || subject.m_selectedForReports);
}

void StudentReportFigures::ForEachCategory(const CGBSubject& subject, bool leaveOutExcluded,
    const std::function<void(int, const CGBCategory&)>& listed, const std::function<void(int)>& each)
{
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        if (each)
            each(k);
        const CGBCategory* category = subject.Category(k);
        if (category && !(leaveOutExcluded && category->m_excluded))
            listed(k, *category);
    }
}

StudentReportFigures::Columns StudentReportFigures::ColumnsOf(const CGBSubject& subject)
{
    // Weighted: category 1 has its percent in column 2 * 1 + 0 = 2 and its missing count in 3.
    // Otherwise they are in 3 * 1 + 1 = 4 and 5, and category 2's in 7 and 8.
    return subject.m_weighted ? Columns{-1, 0, 1, 0, 2} : Columns{0, 1, 2, 1, 3};
}

bool StudentReportFigures::HasRow(const CGBSubject& subject) const
{
    const CGBCategory* summary = subject.Category(0);
    return summary && summary->GetCellIndex({0, m_student}, false) != 0;
}

bool StudentReportFigures::HasCell(const CGBSubject& subject, int column) const
{
    const CGBCategory* summary = subject.Category(0);
    // Column -1, the total of a weighted subject, counts as no cell.
    return column >= 0 && summary && summary->Cell(m_student, column) != nullptr;
}

QString StudentReportFigures::Text(const CGBSubject& subject, int column) const
{
    const CGBCategory* summary = subject.Category(0);
    const CGBCellRecord* cell = summary && column >= 0 ? summary->Cell(m_student, column) : nullptr;
    return cell ? cell->m_text : QString();
}

QString StudentReportFigures::Count(const CGBSubject& subject, int column) const
{
    const QString text = Text(subject, column);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

StudentReportFigures::Points StudentReportFigures::PointsOf(const CGBSubject& subject, int k) const
{
    // k must be a category that exists, as ForEachCategory ensures; the pointer is not tested
    // here.
    const CGBCategory& category = *subject.Category(k);
    const CategoryScores scores = category.RowWithDrops(&subject, m_excuseMissing, m_student);
    Points points{category.GetPointsPossible(scores).total, category.GetStudentTotals(m_student, scores, true).earned};
    // With 100 possible, 80 earned and 5 dropped, the result is 100 and 75.
    if (category.m_dropLowest)
        points.earned -= scores.DroppedEarned(m_student);
    return points;
}
