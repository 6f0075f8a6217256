/*
 * Builds the summary as CSV text in memory and returns its bytes. Both public methods run Summary,
 * where an absent row means the whole class and a given row means one student. After the class
 * section, each subject that exists gets its headings, its student lines and an empty line.
 * Percent and grade come from the subject's summary category, addressed as a flat array of cells,
 * and the earlier periods' values come from that category's m_termCells.
 */
#include "exchange/PartnerSummaryExport.h"

#include "exchange/CGBCSVFile.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The flag passed with each field says whether another one follows, so the last field gets no
// separator.
void WriteLine(CGBCSVFile& csv, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        csv.WriteField(fields[i], i + 1 < fields.size());
    csv.EndLine();
}

void WriteClassHeader(CGBCSVFile& csv, const ExportClass& cls, bool quotedSection)
{
    csv.WriteQuotedField(ExportTexts::WithoutCommas(cls.today), false);
    csv.EndLine();
    WriteLine(csv, {QStringLiteral("#Class Header")});
    WriteLine(csv, {QStringLiteral("Section Name"), QStringLiteral("Section_id"), QStringLiteral("Period"),
                       QStringLiteral("Grading Period")});
    csv.WriteQuotedField(cls.className, true);
    if (quotedSection)
        csv.WriteQuotedField(cls.sectionId, true);
    else
        csv.WriteField(cls.sectionId, true);
    csv.WriteQuotedField(cls.period, true);
    csv.WriteQuotedField(cls.termName, false);
    csv.EndLine();
    csv.EndLine();
}

// Two earlier periods give nine names: the ID, percent and grade, two for each term, and the two
// combined ones. With none, the combined pair is left out as well, since it would only repeat the
// current period.
QStringList StudentColumns(int earlierPeriods)
{
    QStringList names = {QStringLiteral("Student_id"), QStringLiteral("Percent"), QStringLiteral("Grade")};
    if (earlierPeriods <= 0)
        return names;
    for (int t = 1; t <= earlierPeriods; ++t)
        names << QStringLiteral("Term %1 Percent").arg(t) << QStringLiteral("Term %1 Grade").arg(t);
    return names << QStringLiteral("Combined Percent") << QStringLiteral("Combined Grade");
}

// Subject header and column names; false when the summary has no row for `onlyRow` (the
// file then ends there).
bool WriteSubjectHeader(CGBCSVFile& csv, const ExportClass& cls, const CGBSubject& subject, std::optional<int> onlyRow)
{
    WriteLine(csv, {QStringLiteral("#Subject Header")});
    csv.WriteQuotedField(subject.m_name, false);
    csv.EndLine();
    WriteLine(csv, {QStringLiteral("#Student Header")});
    WriteLine(csv, StudentColumns(cls.previousTermCount));
    const CGBCategory* summary = ExportClass::Summary(subject);
    // For the whole class this is true even without a summary, because WriteStudentLine then
    // writes zeros. For a single student the range test also keeps a negative row out of the
    // unsigned index arithmetic in WriteStudentLine.
    return !onlyRow || (summary && *onlyRow >= 0 && *onlyRow < summary->m_rowCount);
}

void WriteStudentLine(CGBCSVFile& csv, const ExportClass& cls, const CGBSubject& subject, int row)
{
    const CGBStudentRecord* student = cls.Student(row);
    QStringList fields = {student ? student->m_idNumber : QStringLiteral("0")};
    const CGBCategory* summary = ExportClass::Summary(subject);
    if (!summary) {
        WriteLine(csv, fields << QStringLiteral("0") << QStringLiteral("0"));
        return;
    }
    // Cells lie row after row, so row 2 of a summary with 5 columns starts at index 10. The
    // percent is read there for a weighted subject and at 11 otherwise, and the grade is the cell
    // after it. A negative column count is taken as zero before the unsigned cast.
    const std::size_t first = std::size_t(row) * std::size_t(std::max<int>(summary->m_columnCount, 0))
        + (subject.m_weighted ? 0 : 1);
    const QString zero = QStringLiteral("0");
    fields << ExportTexts::CellText(summary->m_cells, first, zero) << ExportTexts::CellText(summary->m_cells, first + 1, zero);
    if (cls.previousTermCount > 0) {
        const std::size_t perRow = std::size_t(cls.TermCellsPerRow());
        const auto& terms = summary->m_termCells;
        // Each row owns perRow consecutive term cells: with 6 per row, row 2 reads 12 to 17. The
        // size test ends the loop early when the array is shorter than that.
        for (std::size_t i = std::size_t(row) * perRow; i < std::size_t(row + 1) * perRow && i < terms.size(); ++i) {
            if (terms[i])
                fields << terms[i]->m_text;
        }
    }
    WriteLine(csv, fields);
}

QByteArray Summary(const ExportClass& cls, std::optional<int> onlyRow)
{
    CGBCSVFile csv;
    WriteClassHeader(csv, cls, !onlyRow);
    if (!cls.subjects)
        return csv.Bytes();
    for (const auto& subject : *cls.subjects) {
        if (!subject)
            continue;
        // Leaving the loop also drops the subjects after this one and the empty line that would
        // close the section.
        if (!WriteSubjectHeader(csv, cls, *subject, onlyRow))
            break;
        if (onlyRow) {
            WriteStudentLine(csv, cls, *subject, *onlyRow);
        } else {
            for (int r = 0; r < cls.studentRows; ++r)
                WriteStudentLine(csv, cls, *subject, r);
        }
        csv.EndLine();
    }
    return csv.Bytes();
}

} // namespace

QByteArray PartnerSummaryExport::ClassSummary(const ExportClass& cls)
{
    return Summary(cls, std::nullopt);
}

QByteArray PartnerSummaryExport::StudentSummary(const ExportClass& cls, int row)
{
    return Summary(cls, row);
}
