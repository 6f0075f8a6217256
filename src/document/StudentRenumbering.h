#pragma once

#include <vector>

class CGDoc;

// After the student rows changed order or count: every student's seat becomes its 1-based
// row, and every seating arrangement (the current one and the saved ones), which names its
// students by their 1-based place in the list, follows them so that each student keeps
// their seat; the seat of a removed student is left empty (student number 0).
class StudentRenumbering
{
public:
    // newNumberOfOld[k] is the new 1-based place of the student who stood at place k + 1,
    // 0 when that student is gone. Places beyond the list are left alone.
    static void Apply(CGDoc& doc, const std::vector<int>& newNumberOfOld);
    // The map of count rows inserted before the 0-based row, over a list of oldCount rows.
    static std::vector<int> Inserted(int oldCount, int row, int count);
    // The map of the 0-based row removed from a list of oldCount rows.
    static std::vector<int> Removed(int oldCount, int row);
};
