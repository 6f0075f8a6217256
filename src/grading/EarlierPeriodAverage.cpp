/*
 * Reads and changes the averages of earlier periods, kept as text cells in category 0 of a
 * subject. Text and Change both go through CellIndex, which turns a row and a period into a cell
 * position or refuses them with -1. Change then carries the new text on to the letter cell, the
 * student record and the grades.
 */
#include "grading/EarlierPeriodAverage.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"

#include <algorithm>

namespace {

const CGBCategory* Summary(const ClassRecords& doc, const CGBSubject& subject)
{
    return doc.m_hasPreviousTerms ? subject.Category(0) : nullptr;
}

// Compares addresses; a subject that is not in the class would give the size of the list, one past
// its last index.
int SubjectIndex(const ClassRecords& doc, const CGBSubject& subject)
{
    const auto found = std::find_if(doc.m_subjects.begin(), doc.m_subjects.end(),
        [&subject](const CGBSubject* held) { return held == &subject; });
    return int(found - doc.m_subjects.begin());
}

} // namespace

int EarlierPeriodAverage::CellIndex(const ClassRecords& doc, const CGBSubject& subject, int row, int period)
{
    const CGBCategory* summary = Summary(doc, subject);
    const int periods = std::max(doc.m_previousTermCount, 0);
    if (!summary || row < 0 || row >= int(doc.m_students.size()) || period < 0 || period >= periods)
        return -1;
    const int perBlock = doc.m_standardsBased ? 1 : 2;
    // Each row holds one block more than there are periods. With 3 periods and 2 cells per block a
    // row takes 8 cells, so row 2, period 1 is at 2 * 8 + 1 * 2 = 18, with its letter at 19. A
    // standards-based class has 1 cell per block, which gives 2 * 4 + 1 = 9.
    const std::size_t index = std::size_t(row) * std::size_t((periods + 1) * perBlock) + std::size_t(period * perBlock);
    if (index >= summary->m_termCells.size() || !summary->m_termCells[index])
        return -1;
    return int(index);
}

std::optional<QString> EarlierPeriodAverage::Text(
    const ClassRecords& doc, const CGBSubject& subject, int row, int period)
{
    const int index = CellIndex(doc, subject, row, period);
    if (index < 0)
        return std::nullopt;
    return Summary(doc, subject)->m_termCells[std::size_t(index)]->m_text;
}

bool EarlierPeriodAverage::Change(
    ClassRecords& doc, CGBSubject& subject, int row, int period, const QString& text)
{
    const int index = CellIndex(doc, subject, row, period);
    if (index < 0)
        return false;
    CGBCategory& summary = *subject.Category(0);
    // Unchanged text counts as success but neither marks the class as modified nor recalculates.
    if (summary.m_termCells[std::size_t(index)]->m_text == text)
        return true;
    summary.m_termCells[std::size_t(index)]->SetText(text);
    const std::size_t letterIndex = std::size_t(index) + 1;
    if (!doc.m_standardsBased && letterIndex < summary.m_termCells.size() && summary.m_termCells[letterIndex]) {
        QString letter;
        std::uint32_t colour = 0;
        summary.PercentToLetter(ParseFloatText(text), letter, colour);
        summary.m_termCells[letterIndex]->SetText(letter);
    }
    // The student record keeps its own copy of the average, which must be updated with the cell
    // and before the grades are calculated.
    if (CGBStudentRecord* student = doc.m_students[std::size_t(row)].get())
        student->SetTermAverage(text, SubjectIndex(doc, subject), period);
    doc.SetModified(true, true);
    doc.CalculateGrades(&subject, true);
    return true;
}
