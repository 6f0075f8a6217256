/*
 * Works out which columns of a category can be picked for display and where a new assignment goes.
 * The entry list, the opening contents of the dialog and the prepared column all start from the
 * same count of scored columns, so they agree on the place. PrepareNewColumn has to come before
 * FillColumn, which skips a record or header cell that does not exist.
 */
#include "seating/SeatAssignmentChoice.h"

#include "document/AssignmentInfoEditor.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CategoryScores.h"

const QString SeatAssignmentChoice::kAddNewAssignment = QStringLiteral("Add New Assignment");

int SeatAssignmentChoice::ScoredColumns(const CGBCategory& category)
{
    return category.GetPointsPossible(CategoryScores(category)).count;
}

std::vector<SeatAssignmentChoice::Entry> SeatAssignmentChoice::Entries(const CGBCategory& category)
{
    std::vector<Entry> entries;
    const int count = ScoredColumns(category);
    for (int column = 0; column < count; ++column) {
        const CGBAssignRecord* record = category.AssignRecord(column);
        const CGBCellRecord* id = category.HeaderCell(0, column);
        QString text = record ? record->m_description : QString();
        // The ID in header row 0 stands in for an empty description. A column with neither gets no
        // entry, so an entry's position in the list can differ from its column.
        if (text.isEmpty() && id)
            text = id->m_text;
        if (!text.isEmpty())
            entries.push_back({text, column, false});
    }
    entries.push_back({kAddNewAssignment, count, true});
    return entries;
}

AssignmentInfo SeatAssignmentChoice::NewAssignmentInfo(const CGBCategory& category)
{
    const int column = ScoredColumns(category);
    if (column < category.m_columnCount)
        return AssignmentInfoEditor::Read(category, column);
    AssignmentInfo info;
    info.weight = QStringLiteral("1.0");
    return info;
}

int SeatAssignmentChoice::PrepareNewColumn(CGBCategory& category)
{
    const int count = ScoredColumns(category);
    // With 5 columns, all scored, one is inserted at index 5, the count returned. With 3 of 5
    // scored, column 3 already exists and nothing is inserted.
    if (category.m_columnCount == count)
        category.InsertAssignments(category.m_columnCount, 1);
    return count;
}

void SeatAssignmentChoice::FillColumn(CGBCategory& category, int column, const AssignmentInfo& assignment)
{
    if (CGBAssignRecord* record = category.AssignRecord(column)) {
        record->SetDate(assignment.date);
        record->SetDescription(assignment.description);
        record->SetPrivateInfo(assignment.privateInfo);
        record->SetWeightText(assignment.weight);
        record->m_reportText = assignment.reportText;
    }
    if (CGBCellRecord* id = category.HeaderCell(0, column))
        id->SetText(assignment.id);
    if (CGBCellRecord* maximum = category.HeaderCell(1, column))
        maximum->SetText(assignment.maxPoints);
    // The grid's column is as wide as its new heading needs.
    category.RecalcCellWidth(true);
}
