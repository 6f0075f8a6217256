#pragma once

#include "exchange/ImportChange.h"

class CGDoc;
struct ImportOptions;

// Students' ID numbers, names and contact data from a CSV file whose first line names the
// columns, in any order and letter case. A student whose ID number the file holds is
// replaced once the teacher agrees; the other lines become new students.
class StudentInfoImport
{
public:
    // The column names the import knows.
    static const QStringList kColumns;

    // Unknown column names are shown first and the teacher may cancel; nothing when the
    // import stopped.
    static ImportPlan Plan(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);
};
