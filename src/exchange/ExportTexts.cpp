/*
 * Holds the pieces the exports share: the student columns at the start of a line and the lookup of
 * cell texts. The heading and blank writers take two columns for names and one for ID numbers, and
 * each field ends with a comma so that the caller can go on with its own fields and end the line
 * itself.
 */
#include "exchange/ExportTexts.h"

#include "exchange/CGBCSVFile.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"

#include <algorithm>

QString ExportTexts::WithoutCommas(const QString& text)
{
    QString out = text;
    return out.remove(QLatin1Char(','));
}

void ExportTexts::WriteStudentHeading(CGBCSVFile& csv, StudentField field)
{
    if (field == StudentField::IdNumbers) {
        csv.WriteField(QStringLiteral("Student ID Number"), true);
        return;
    }
    csv.WriteField(QStringLiteral("Student Name"), true);
    csv.WriteField(QString(), true);
}

void ExportTexts::WriteStudentBlank(CGBCSVFile& csv, StudentField field)
{
    csv.WriteField(QString(), true);
    if (field == StudentField::Names)
        csv.WriteField(QString(), true);
}

void ExportTexts::WriteStudent(CGBCSVFile& csv, const CGBStudentRecord* student, StudentField field)
{
    // A missing record is treated as an empty value, so both take the blank path below.
    const QString value = !student ? QString() : field == StudentField::Names ? student->NameUnmarked() : student->m_idNumber;
    if (value.isEmpty()) {
        WriteStudentBlank(csv, field);
        return;
    }
    if (field == StudentField::Names)
        csv.WriteName(value, true);
    else
        csv.WriteField(value, true);
}

QString ExportTexts::HandheldName(const CGBStudentRecord& student)
{
    QString name = student.NameUnmarked();
    // The blank after the comma stays, so "Smith, John" becomes "Smith | John" before the ID
    // number is added.
    name.replace(QLatin1Char(','), QStringLiteral(" |"));
    return name + QStringLiteral(" | ") + student.m_idNumber;
}

QString ExportTexts::CellText(const OwnedList<CGBCellRecord>& cells, std::size_t index,
    const QString& empty)
{
    // The order matters: the index is checked before the cell is fetched, and the cell before its
    // text is read.
    if (index >= cells.size() || !cells[index] || cells[index]->m_text.isEmpty())
        return empty;
    return cells[index]->m_text;
}

QString ExportTexts::ScoreText(const CGBCategory& category, int row, int column)
{
    const std::size_t columns = std::size_t(std::max<int>(category.m_columnCount, 0));
    // Cells lie row by row: with 5 columns, row 2 and column 3 give index 13. Row and column must
    // not be negative.
    return CellText(category.m_cells, std::size_t(row) * columns + std::size_t(column));
}
