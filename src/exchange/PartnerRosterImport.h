#pragma once

#include "exchange/ImportChange.h"

class CGDoc;
struct ImportOptions;

// The partner service's class roster: a "#Class Header" section with the class name,
// section, period and grading period, and a "#Student Header" section with one student
// per line. Values are taken by their column's name. A student whose ID number the file
// holds is replaced once the teacher agrees; the others become new students. A file that
// breaks the format changes nothing.
class PartnerRosterImport
{
public:
    static const QString kNotFormatted;

    static ImportPlan Plan(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);
};
