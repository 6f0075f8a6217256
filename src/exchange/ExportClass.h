#pragma once

#include "platform/OwnedList.h"

#include <QString>

#include <memory>
#include <vector>

class CGBAttendanceCategory;
class CGBCategory;
class CGBCellRecord;
class CGBStudentRecord;
class CGBSubject;
class CGDoc;
class Prompt;

// What the exports read of a class, taken from the document in one place. The records
// themselves are borrowed from the document, which must outlive this view; nothing here
// changes them.
struct ExportClass {
    QString className;
    QString period;
    QString sectionId;
    QString termName; // the grading period's name
    int studentRows = 0;
    const OwnedList<CGBStudentRecord>* students = nullptr;
    const OwnedList<CGBSubject>* subjects = nullptr;
    // The subject an export concerns, handed in by the caller (the window: the one it
    // shows); null for none.
    const CGBSubject* currentSubject = nullptr;
    const std::vector<std::unique_ptr<CGBAttendanceCategory>>* attendanceMonths = nullptr;
    int previousTermCount = 0;
    bool hasPreviousTerms = false;
    bool standardsBased = false;
    // Today in the long form by the program's clock, which the dated exports print.
    QString today;
    // The program's prompt, through which the imports ask and tell (none: they ask nothing).
    Prompt* prompt = nullptr;

    // The imports ask for no subject here: they name theirs in their options.
    static ExportClass Of(CGDoc& doc, const CGBSubject* subject);

    // The record of a student row; null when the row has none.
    const CGBStudentRecord* Student(int row) const;
    // Elements of the student list, which may be more or fewer than the rows.
    int StudentRecords() const;
    // A row the handheld and label files write: a name or an ID number.
    bool InUse(int row) const;
    // The "Summary" of a subject; null when it has none.
    static const CGBCategory* Summary(const CGBSubject& subject);
    // The computed summary cells and earlier-period cells of a subject; empty when it has
    // no "Summary".
    static const OwnedList<CGBCellRecord>& SummaryCells(const CGBSubject& subject);
    static const OwnedList<CGBCellRecord>& SummaryTermCells(const CGBSubject& subject);
    // Summary cells per student row of a subject, as the grade calculation lays them out.
    int SummaryColumns(const CGBSubject& subject) const;
    // Earlier-period cells per student row: each earlier period and the combined result,
    // as percent and letter, or as one mean in a standards-based class.
    int TermCellsPerRow() const;
};
