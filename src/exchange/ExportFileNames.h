#pragma once

#include <QString>

struct ExportClass;

// The file names the export dialogs propose. Names are made from the class's texts with
// the characters a file name cannot hold taken out; the handheld and label files get
// short names for handheld file systems.
class ExportFileNames
{
public:
    // Colons, slashes, backslashes, double quotes and angle brackets removed.
    static QString Clean(const QString& name);
    // The short form: colons, slashes, asterisks, question marks, backslashes, double
    // quotes and lower-case vowels removed, blanks made "_"; the first part cut to 30
    // characters when both parts together are longer.
    static QString Short(const QString& first, const QString& second);

    static QString Summary(const ExportClass& cls);
    static QString Category(const ExportClass& cls, int category);
    static QString Roster(const ExportClass& cls);
    static QString HandheldStudentList(const ExportClass& cls);
    static QString HandheldAssignments(const ExportClass& cls, int category);
    static QString MailingLabels(const ExportClass& cls);
    static QString PartnerClassSummary(const ExportClass& cls);
    static QString PartnerStudentSummary(const ExportClass& cls, int row);
    static QString DailyAttendance(const ExportClass& cls, const QString& teacherName, const QString& longDate);
};
