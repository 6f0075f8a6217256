/*
 * Writes the class as text for other programs and for address labels. Each export fills its own
 * CGBCSVFile while walking the student rows and returns the bytes. Roster leaves out rows without
 * a name; the other three leave out rows that are not in use. HandheldAssignments produces the
 * layout that ScoreImport reads back, so the two must change together.
 */
#include "exchange/RosterExport.h"

#include "exchange/CGBCSVFile.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"

namespace {

// A header cell as a quoted field, or an empty plain field when the cell is missing.
void WriteHeaderField(CGBCSVFile& csv, const CGBCellRecord* cell)
{
    // Both branches ask for a separator, so a missing cell still holds its column's place and
    // later headings stay above their scores.
    if (cell)
        csv.WriteQuotedField(cell->m_text, true);
    else
        csv.WriteField(QString(), true);
}

} // namespace

QString RosterExport::RosterName(const QString& name)
{
    // The comma form is tested first, because such a name also contains a blank and would
    // otherwise be split there and turned around.
    const qsizetype comma = name.indexOf(QStringLiteral(", "));
    if (comma >= 0) {
        QString out = name;
        // Removes only the blank: in "Smith, John" the comma is at 5, so the character at 6 goes.
        return out.remove(comma + 1, 1);
    }
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        return name.mid(blank + 1) + QLatin1Char(',') + name.left(blank);
    return name;
}

QByteArray RosterExport::Roster(const ExportClass& cls)
{
    CGBCSVFile csv;
    // The heading brings its own line end, so no EndLine follows.
    csv.WriteString(QStringLiteral("Last,First,StudentID\n"));
    for (int i = 0; i < cls.studentRows; ++i) {
        const CGBStudentRecord* student = cls.Student(i);
        if (!student || student->m_nameLength == 0)
            continue;
        csv.WriteName(RosterName(student->NameUnmarked()), true);
        csv.WriteField(student->m_idNumber, false);
        // The last row of the class is written without a line end.
        if (i != cls.studentRows - 1)
            csv.EndLine();
    }
    return csv.Bytes();
}

QByteArray RosterExport::HandheldStudentList(const ExportClass& cls)
{
    CGBCSVFile csv;
    csv.WriteField(cls.className, false);
    csv.EndLine();
    csv.EndLine();
    for (int i = 0; i < cls.studentRows; ++i) {
        if (!cls.InUse(i))
            continue;
        csv.WriteField(ExportTexts::HandheldName(*cls.Student(i)), false);
        if (i != cls.studentRows - 1)
            csv.EndLine();
    }
    return csv.Bytes();
}

QByteArray RosterExport::HandheldAssignments(const ExportClass& cls, int k)
{
    // Categories are numbered from 1. Without a current subject, or with a smaller number, the
    // result is empty bytes rather than a file with headings only.
    const CGBCategory* category = cls.currentSubject && k >= 1 ? cls.currentSubject->Category(k) : nullptr;
    if (!category)
        return {};
    const int columns = std::max<int>(category->m_columnCount, 0);
    CGBCSVFile csv;
    csv.WriteQuotedField(cls.className, true);
    // Header row 0 holds the assignment IDs and row 1, written below, the maximum points.
    for (int j = 0; j < columns; ++j)
        WriteHeaderField(csv, category->HeaderCell(0, j));
    csv.EndLine();
    // Quoted, so that a comma in the category's name stays in the label field.
    csv.WriteQuotedField(category->m_name, true);
    for (int j = 0; j < columns; ++j)
        WriteHeaderField(csv, category->HeaderCell(1, j));
    csv.EndLine();
    for (int r = 0; r < cls.StudentRecords(); ++r) {
        if (!cls.InUse(r))
            continue;
        csv.WriteField(ExportTexts::HandheldName(*cls.Student(r)), true);
        // The last score is followed by a separator too. ScoreLines::Values drops empty fields at
        // the end when a file of this layout is read.
        for (int j = 0; j < columns; ++j)
            csv.WriteField(ExportTexts::ScoreText(*category, r, j), true);
        csv.EndLine();
    }
    return csv.Bytes();
}

QByteArray RosterExport::MailingLabels(const ExportClass& cls)
{
    CGBCSVFile csv;
    csv.WriteString(cls.className + QLatin1Char(' ') + cls.period);
    csv.EndLine();
    csv.EndLine();
    for (int i = 0; i < cls.studentRows; ++i) {
        if (!cls.InUse(i))
            continue;
        const CGBStudentRecord& student = *cls.Student(i);
        // A parent's name is written as it was entered; only the student's name is turned around.
        csv.WriteString(student.m_parentName.isEmpty() ? NameFirstLast(student.NameUnmarked()) : student.m_parentName);
        csv.EndLine();
        // An address can itself span several lines, as ComposeAddress joins them with CR LF, so
        // labels have no fixed number of lines.
        csv.WriteString(student.m_address);
        csv.EndLine();
        // The address line has already been ended, so this adds the empty line between two labels.
        if (i != cls.studentRows - 1)
            csv.EndLine();
    }
    return csv.Bytes();
}
