#pragma once

#include "reports/WrapText.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class CGBHTMLFile;
class CGBStudentRecord;
class CGDoc;
class PageCursor;
class TextMeasurer;
struct CGBTextCell;
struct ReportRequest;

// What every report of one student shares: the student of a request, the title with the
// name and ID, the first and last names that the standard comments' "first.name" and
// "last.name" stand for, the attendance line, the closing block (footnote, attendance,
// chosen comments, the student's own comment) on the page and in the web page, and the
// name of the page file. The subject report, the student report, the parent letter, the
// report cards and the notices all use it.
class StudentReportPart
{
public:
    struct Names {
        QString first;
        QString last;
    };

    // The ending of a page file's name.
    enum class Page { Report, Attendance, MissingAssignments };

    // When the closing block shows the attendance line.
    enum class AttendanceShown {
        Always, // its line is taken even when the student has no marks
        WhenSetUp, // as Always, in a class that keeps attendance; otherwise not at all
        WhenNotEmpty, // only when there is something to show
    };

    struct Closing {
        bool footnote = false; // a value was marked "*": the lowest-score footnote comes first
        AttendanceShown attendance = AttendanceShown::Always;
    };

    static constexpr int kLeft = 41;
    static constexpr int kCommentWidth = 450;
    static constexpr int kAttendanceWidth = 600;
    static constexpr int kLastNameOnlyLength = 15;

    // The student the request reports; null when it names none of the class's students.
    static const CGBStudentRecord* Student(const ReportRequest& request);

    // The stored "Last, First" name as first name, blank, last name; a name without ", "
    // stays as it is.
    static QString ShownName(const QString& storedName);
    // The shown name without the archive mark, with " [ID]" after it when the class shows
    // IDs on reports.
    static QString TitleName(const CGDoc& doc, const CGBStudentRecord& student);
    // The title's text: the label, ":  " and the title name.
    static QString TitleText(const QString& label, const QString& titleName);
    // The title item: the label, ":  " and the title name, underlined, at y; centred on
    // `centreWidth` by the width of the name alone.
    static CGBTextCell TitleItem(
        const QString& label, const QString& titleName, const TextMeasurer& font, int centreWidth, int y);

    // First and last name: "Last, First"; else "First Last" at the first blank; else the
    // whole name (its first 15 characters) is the last name and the first name is empty.
    static Names SplitName(const QString& storedName);
    // The comment with each "first.name" and "last.name" replaced, scanned once from left to
    // right: a name that itself holds a placeholder is inserted as it stands.
    static QString MergeNames(const QString& comment, const Names& names);
    // The class's standard comments the student chose, in order, names merged; empty
    // results are left out.
    static QStringList ChosenComments(const CGDoc& doc, const CGBStudentRecord& student);
    // The student's own comment cut into its lines (at each carriage return, the line feed
    // after it skipped); empty lines kept. None for an empty comment.
    static QStringList OwnCommentLines(const CGBStudentRecord& student);

    // "Attendance:  " and, for every code of the class in order, the code, a blank, the
    // count of the student's marks of exactly that code and "; ". Empty when the student
    // has no marks or the class no codes.
    static QString AttendanceLine(const CGDoc& doc, const CGBStudentRecord& student);

    // Places text at the cursor at x, wrapped by the rule into a box `width` wide, as many
    // lines as it takes, carried to the next page where it does not fit.
    static void PlaceWrapped(PageCursor& cursor, const TextMeasurer& font, const QString& text, int x, int width,
        std::uint32_t kind, WrapRule rule);
    // Places the closing block at the cursor, at its font's line height: the footnote,
    // the attendance line, the chosen comments and the student's own comment, each
    // wrapped and carried to the next page where it does not fit.
    static void PlaceClosing(PageCursor& cursor, const TextMeasurer& font, const CGDoc& doc,
        const CGBStudentRecord& student, const Closing& closing);
    // Writes the closing section of the web page: the attendance line, the chosen
    // comments, the own comment and, when `footnote`, the lowest-score footnote.
    static void WriteClosing(
        CGBHTMLFile& html, const CGDoc& doc, const CGBStudentRecord& student, bool footnote);

    // The page file's name: first name, "_", last name, blanks and commas as "_", the
    // characters a file name cannot hold removed, and the ending of the page.
    static QString PageFileName(const QString& storedName, Page page);
};
