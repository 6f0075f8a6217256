#pragma once

#include <QByteArray>

struct ExportClass;

// The class list alone or with one category's scores: the roster for a spreadsheet or a
// response system, the two files for handheld spreadsheets, and address labels.
class RosterExport
{
public:
    // "Last,First,StudentID", then one line per named student with the name turned into
    // last name, comma, first name, and the ID number.
    static QByteArray Roster(const ExportClass& cls);
    // The class name and an empty line, then "Last | First | ID" per student in use.
    static QByteArray HandheldStudentList(const ExportClass& cls);
    // Category k (1-based) of the current subject: class name and assignment IDs, the
    // category name and maximum points, then one line per student in use with the scores.
    // Empty when there is no such category.
    static QByteArray HandheldAssignments(const ExportClass& cls, int category);
    // The class name and period, then per student in use a label: the parent's name (or
    // the student's as first name, last name) and the address.
    static QByteArray MailingLabels(const ExportClass& cls);

    // A roster name as last name, comma, first name: "Smith, John" and "John Smith" give
    // "Smith,John", "Mary Ann Smith" gives "Ann Smith,Mary"; one word stays as it is.
    static QString RosterName(const QString& name);
};
