#pragma once

#include "exchange/ImportChange.h"

#include <QString>

#include <vector>

struct ExportClass;
class ImportPrompt;

// Where the student records of a roster import go. A record whose ID number is that of a
// student replaces that student's information once the teacher agrees; the others fill
// the rows that hold neither a name nor an ID number, in row order, and then rows appended
// at the end. A named student is never overwritten by a new one.
class RosterPlanner
{
public:
    using Record = ImportChange::StudentEdit;

    // For each student row in order, each remaining record with the row's ID number (an
    // empty ID never matches) asks whether to replace the student's information; on Yes
    // the row takes the record's non-empty values. Either way the record is used up. The
    // records left are returned in file order.
    static std::vector<Record> ReplaceById(const ExportClass& cls, std::vector<Record> records, ImportChange& change);
    // Puts each record (every value set) into the next empty row, appending rows when
    // allowed. False, after a message, when the records do not fit: appending past the
    // rows a class can have, or, when appending is not allowed, more records than empty
    // rows (the message is the caller's).
    static bool Place(const ExportClass& cls, const std::vector<Record>& records, bool append, ImportChange& change);
    // Rows whose record exists and holds neither a name nor an ID number.
    static std::vector<int> EmptyRows(const ExportClass& cls);

    // True when the name holds no line break or other control character; false after a
    // message naming the file line.
    static bool NameFits(const ImportPrompt& prompt, const QString& name, std::size_t line);

    // "Last, First"; the last or the first name alone when the other is empty.
    static QString ComposeName(const QString& last, const QString& first);
    // Address lines joined with CR LF; empty when every line is.
    static QString ComposeAddress(const QStringList& lines);
};
