#pragma once

#include "document/AssignmentInfo.h"

#include <QString>

#include <vector>

class CGBCategory;

// What Display Assignment offers for one category: an entry for each scored column that has
// a description or an ID, then "Add New Assignment", and where a new assignment goes.
class SeatAssignmentChoice
{
public:
    struct Entry {
        QString text;
        int column = 0; // 0-based; for "Add New Assignment" the first column past the scored ones
        bool newAssignment = false;
    };

    static std::vector<Entry> Entries(const CGBCategory& category);
    // What the Assignment Information dialog of a new assignment opens with: what the
    // first column past the scored ones holds, or, when every column holds scores, nothing
    // but the weight 1.0.
    static AssignmentInfo NewAssignmentInfo(const CGBCategory& category);
    // Makes room for a new assignment: when every column holds scores one column is added
    // at the end. The column (0-based) that the new assignment takes.
    static int PrepareNewColumn(CGBCategory& category);
    // Writes the new assignment into the column's record and header cells.
    static void FillColumn(CGBCategory& category, int column, const AssignmentInfo& assignment);

    static const QString kAddNewAssignment;

private:
    static int ScoredColumns(const CGBCategory& category);
};
