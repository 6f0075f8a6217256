#pragma once

#include "exchange/ImportChange.h"

class CGDoc;
struct ImportOptions;

// Assignment IDs, maximum points and scores of one category from a spreadsheet laid out as
// the handheld assignments export writes it: line 1 a label and the IDs, line 2 a label and
// the maximum points, then one line per student, named by its first value, with the
// scores. A line that names no student, or several, is shown to the teacher, who may
// import the others or stop.
class ScoreImport
{
public:
    enum class Mode {
        Add,       // into new columns after the last one in use
        Overwrite, // into the category's columns from the first on
    };

    // With Overwrite, the teacher is asked first when students the file has no line for
    // have scores in the columns it overwrites, which would stay under the new headings.
    static ImportPlan Plan(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options, Mode mode);
};
