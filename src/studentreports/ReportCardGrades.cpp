/*
 * Looks up one student's averages, letters and term weights in a subject's first category, which
 * serves as its Summary. Running grades come from the cell grid by column, earlier periods and the
 * combined average from one flat list of term cells. A lookup that finds no cell gives no value,
 * so callers can tell a missing grade from an empty text.
 */
#include "studentreports/ReportCardGrades.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

#include <algorithm>

// The subject is kept by reference and must outlive this object. A negative term count becomes 0,
// which keeps the index arithmetic in TermText from going below zero.
ReportCardGrades::ReportCardGrades(const CGDoc& doc, const CGBSubject& subject, int student)
    : m_subject(subject)
    , m_summary(subject.m_categories.empty() ? nullptr : subject.m_categories.front())
    , m_student(student)
    , m_previousTerms(std::max(0, doc.m_previousTermCount))
    , m_standardsBased(doc.m_standardsBased)
{
}

std::optional<QString> ReportCardGrades::SummaryText(int column) const
{
    // A cell index of 0 means the student has no such cell.
    if (!m_summary || m_summary->GetCellIndex({column, m_student}, false) == 0)
        return std::nullopt;
    const CGBCellRecord* cell = m_summary->Cell(m_student, column);
    return cell ? std::optional<QString>(cell->m_text) : std::nullopt;
}

int ReportCardGrades::AverageColumn() const
{
    // The condition groups as (standards-based or weighted), then picks the column.
    return m_standardsBased || m_subject.m_weighted ? 0 : 1;
}

bool ReportCardGrades::Located() const
{
    return m_summary && m_summary->GetCellIndex({AverageColumn(), m_student}, false) != 0;
}

std::optional<QString> ReportCardGrades::Average() const
{
    return SummaryText(AverageColumn());
}

std::optional<QString> ReportCardGrades::Letter() const
{
    return SummaryText(AverageColumn() + 1);
}

std::optional<QString> ReportCardGrades::TermText(int period, int offset) const
{
    if (!m_summary || m_student < 0 || period < 0 || period > m_previousTerms)
        return std::nullopt;
    const int perPeriod = m_standardsBased ? 1 : 2;
    // Without this check a letter asked of a standards-based class would read the next period's
    // value.
    if (offset >= perPeriod)
        return std::nullopt;
    // Cells run student by student, then period by period, with one extra period slot for the
    // combined average. With 3 previous terms in a traditional class, the letter of period 1 for
    // student 2 is at 2*4*2 + 2*1 + 1 = 19.
    const std::size_t index = std::size_t(perPeriod) * std::size_t(m_previousTerms + 1) * std::size_t(m_student)
        + std::size_t(perPeriod) * std::size_t(period) + std::size_t(offset);
    if (index >= m_summary->m_termCells.size() || !m_summary->m_termCells[index])
        return std::nullopt;
    return m_summary->m_termCells[index]->m_text;
}

std::optional<QString> ReportCardGrades::TermAverage(int period) const
{
    return TermText(period, 0);
}

std::optional<QString> ReportCardGrades::TermLetter(int period) const
{
    return TermText(period, 1);
}

std::optional<int> ReportCardGrades::TermWeight(int period) const
{
    if (period < 0 || std::size_t(period) >= m_subject.m_termWeights.size())
        return std::nullopt;
    return int(m_subject.m_termWeights[std::size_t(period)]);
}
