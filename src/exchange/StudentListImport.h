#pragma once

#include "exchange/ImportChange.h"

class CGDoc;
struct ImportOptions;

// The class list filled from a plain list of names or from the district's tab-separated
// student file. Each import returns the change it would make, or nothing after the
// message that stopped it.
class StudentListImport
{
public:
    // One name per line (records of one field), double quotes removed, blank lines
    // skipped; the names go into the rows that hold neither a name nor an ID number. More
    // names than such rows stops with a message asking the teacher to add students first.
    static ImportPlan Names(CGDoc& doc, const ImportRecords& lines, const ImportOptions& options);

    // The district's class numbers (field 2) in order of first appearance, for the teacher
    // to choose from.
    static QStringList ClassNumbers(const ImportRecords& records);
    // The students of the chosen class numbers, as new students: ID number (field 3), name
    // (4), year in school (13), parent (14, and 15 in brackets), address (17 to 19) and
    // telephone (20). A chosen class number the file does not hold stops with a message.
    static ImportPlan District(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);
};
