/*
 * Picks the columns of one category that a student's report should name, and words them. Missing
 * and LateOrIncomplete both walk the columns counted by ExaminedColumns and return 0-based columns
 * with a state, in column order. Name and Describe then turn such a column into text. The category
 * is held by reference, so it must outlive the choice.
 */
#include "studentreports/MissingAssignmentChoice.h"

#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"

namespace {

bool ExaminedHasText(const CGBCellRecord* cell)
{
    return cell && cell->m_length != 0 && !cell->m_text.isEmpty();
}

} // namespace

MissingAssignmentChoice::MissingAssignmentChoice(const CGBCategory& category, int student, int classStudents)
    : m_category(category)
    , m_student(student)
    , m_oneStudent(classStudents < 2)
{
}

int MissingAssignmentChoice::ExaminedColumns(const CGBCategory& category)
{
    int count = 0;
    // Counting stops at the first column with neither header text: ID, maximum, blank, ID gives 2,
    // and the fourth column is not examined.
    while (count < category.m_columnCount
        && (ExaminedHasText(category.HeaderCell(0, count)) || ExaminedHasText(category.HeaderCell(1, count))))
        ++count;
    return count;
}

bool MissingAssignmentChoice::HandedOut(int column) const
{
    // AssignmentHasScores is given the assignment's number from 1, while columns here count from
    // 0.
    return m_category.AssignmentHasScores(column + 1);
}

std::vector<MissingAssignmentChoice::Assignment> MissingAssignmentChoice::Missing() const
{
    std::vector<Assignment> missing;
    const int columns = ExaminedColumns(m_category);
    for (int column = 0; column < columns; ++column) {
        // A column whose cell index is 0 is passed over even in a class of one student. The
        // HandedOut test is skipped for such a class.
        if (m_category.GetCellIndex({column, m_student}, false) == 0 || !(m_oneStudent || HandedOut(column)))
            continue;
        const CGBCellRecord* cell = m_category.Cell(m_student, column);
        if (!cell || cell->m_text.isEmpty())
            missing.push_back({column, State::Missing});
    }
    return missing;
}

std::vector<MissingAssignmentChoice::Assignment> MissingAssignmentChoice::LateOrIncomplete() const
{
    std::vector<Assignment> marked;
    const int columns = ExaminedColumns(m_category);
    for (int column = 0; column < columns; ++column) {
        if (!HandedOut(column))
            continue;
        const CGBCellRecord* cell = m_category.Cell(m_student, column);
        // Tested before the late mark, so a cell with both marks is listed once, as incomplete.
        if (cell && cell->m_incomplete)
            marked.push_back({column, State::Incomplete});
        else if (cell && cell->m_late)
            marked.push_back({column, State::Late});
    }
    return marked;
}

QString MissingAssignmentChoice::Name(int column) const
{
    const CGBAssignRecord* record = m_category.AssignRecord(column);
    const CGBCellRecord* id = m_category.HeaderCell(0, column);
    return record && !record->m_description.isEmpty() ? record->m_description : (id ? id->m_text : QString());
}

QString MissingAssignmentChoice::Describe(int column, bool withPoints) const
{
    const CGBAssignRecord* record = m_category.AssignRecord(column);
    QString text = Name(column);
    if (record && !record->m_date.isEmpty())
        text += QStringLiteral(";  Date: ") + record->m_date;
    const CGBCellRecord* maximum = m_category.HeaderCell(1, column);
    // A description "Essay", date "3/4" and maximum "20" give "Essay;  Date: 3/4;  Points: 20"; a
    // maximum cell with empty text still adds the "Points: " label.
    if (withPoints && maximum)
        text += QStringLiteral(";  Points: ") + maximum->m_text;
    return text;
}
