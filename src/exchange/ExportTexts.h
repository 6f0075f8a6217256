#pragma once

#include "platform/OwnedList.h"

#include <QString>

#include <memory>
#include <vector>

class CGBCSVFile;
class CGBCategory;
class CGBCellRecord;
class CGBStudentRecord;

// How the grade exports name a student: by name ("Last, First", two columns) or by ID
// number (one column).
enum class StudentField { Names, IdNumbers };

// Texts and fields that several exports write alike.
class ExportTexts
{
public:
    // The long date with every comma taken out: "December 09 2026".
    static QString WithoutCommas(const QString& text);
    // The heading of the student column: "Student ID Number", or "Student Name" and an
    // empty field beside it for the first name.
    static void WriteStudentHeading(CGBCSVFile& csv, StudentField field);
    // The empty fields under the student heading.
    static void WriteStudentBlank(CGBCSVFile& csv, StudentField field);
    // The student's name or ID number, followed by a comma; a missing record or an empty
    // value fills the column(s) with empty fields.
    static void WriteStudent(CGBCSVFile& csv, const CGBStudentRecord* student, StudentField field);
    // The text of cell `index` of a list; `empty` for an empty text, a missing cell or an
    // index past the end.
    static QString CellText(const OwnedList<CGBCellRecord>& cells, std::size_t index,
        const QString& empty = QString());
    // The score text of a row and column of a category, by the position in its cell list
    // (the rows of the student list, whatever the category's row count); empty when missing.
    static QString ScoreText(const CGBCategory& category, int row, int column);
    // Name and ID number for handheld files: "Smith | John | 123".
    static QString HandheldName(const CGBStudentRecord& student);
};
