#pragma once

#include "document/AssignmentInfo.h"
#include "exchange/ImportChange.h"

class CGDoc;
struct ImportOptions;

// The results of a classroom-response system turned into a new assignment column of a
// chosen category: the first column nothing has been entered in, appended when there is
// none. The Assignment Information dialog's values (ImportOptions::info, else the ones
// the import would show) describe the column. A line that names no student, or several,
// is shown to the teacher, who may import the others or stop.
class ResponseImport
{
public:
    static const QString kNotFormatted;

    // A lesson session file: line 1 names the columns, each one of "SessionTitle",
    // "First", "Last", "StudentID" and "Score"; every further line is one student's score,
    // found by its StudentID.
    static ImportPlan Lesson(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);
    // What the dialog shows for a lesson: the session title as the description, the
    // statistics of the scores, weight and private information of the target column's
    // assignment record and 100 maximum points. Nothing when the file is not a lesson file
    // (no message) or the options name no category.
    static std::optional<AssignmentInfo> LessonInfo(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);

    // A results file: two heading lines, then one line per student, named by its first
    // value, with scores for consecutive columns from the target column on. The column
    // needs an assignment ID and maximum points.
    static ImportPlan Vottaro(CGDoc& doc, const ImportRecords& records,
        const ImportOptions& options);
    // What the dialog shows for a results file: the weight 1.0.
    static AssignmentInfo VottaroInfo();
};
