/*
 * Produces two files about the current subject: the summary of all its categories and the scores
 * of a single category. Both begin with title lines and a student column, then write one line per
 * student. In the summary, the headings and the cells come from separate places and meet only by
 * position, so a change to the columns in WriteHeadings has to match the layout that
 * SummaryColumns and TermCellsPerRow describe.
 */
#include "exchange/GradeSummaryExport.h"

#include "exchange/CGBCSVFile.h"
#include "exchange/ExportClass.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

namespace {

QString HeaderText(const CGBCategory& category, int row, int column)
{
    // A missing header cell still yields an empty text, so its column keeps its place.
    const CGBCellRecord* cell = category.HeaderCell(row, column);
    return cell ? cell->m_text : QString();
}

void WriteHeadings(CGBCSVFile& csv, const ExportClass& cls, const CGBSubject& subject)
{
    const bool weighted = subject.m_weighted != 0;
    if (cls.standardsBased) {
        csv.WriteField(QStringLiteral("Average"), true);
    } else {
        // A weighted subject has no points column; its line starts with the percent.
        if (!weighted)
            csv.WriteField(QStringLiteral("Points"), true);
        csv.WriteField(QStringLiteral("Percent"), true);
        csv.WriteField(QStringLiteral("Grade"), true);
    }
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory* category = subject.Category(k);
        const QString name = category ? category->m_name : QString();
        if (weighted) {
            const QString weight = QString::number(category ? category->m_weight : 0);
            // Both texts are put in by one arg call, so a category name that itself contains "%2"
            // is left alone. A weight of 40 gives "Tests (40%)".
            csv.WriteField(QStringLiteral("%1 (%2%)").arg(name, weight), true);
        } else {
            csv.WriteField(name, true);
            // Without weights a category takes a name and a points heading, but in a
            // standards-based class only the name.
            if (!cls.standardsBased)
                csv.WriteField(QStringLiteral("(%1 pts)").arg(category ? category->GetTotalPoints() : 0), true);
        }
        csv.WriteField(QStringLiteral("Miss"), true);
    }
    // Earlier periods get headings only when there are weights to print in them, and an unweighted
    // subject also needs the class to be marked as having previous terms.
    const bool terms = cls.previousTermCount > 0 && !subject.m_termWeights.empty() && (weighted || cls.hasPreviousTerms);
    for (int t = 1; terms && t <= cls.previousTermCount; ++t) {
        // Terms are numbered from 1 in the heading, but their weights are stored from 0.
        csv.WriteField(QStringLiteral("Term %1 (%2%)").arg(t).arg(subject.TermWeight(t - 1)), true);
        // The empty heading stands over the letter that follows each period's percent.
        if (!cls.standardsBased)
            csv.WriteField(QString(), true);
    }
    csv.WriteField(QStringLiteral("Combined"), true);
    csv.EndLine();
}

void WriteTermCells(CGBCSVFile& csv, const OwnedList<CGBCellRecord>& cells, std::size_t first,
    int count)
{
    // The second limit stops a row at the end of a list that is shorter than the rows need.
    for (std::size_t i = first; i < first + std::size_t(count) && i < cells.size(); ++i) {
        if (cells[i])
            csv.WriteField(cells[i]->m_text, true);
    }
}

void WriteTitleLines(CGBCSVFile& csv, const QStringList& lines)
{
    for (const QString& line : lines) {
        csv.WriteField(line, false);
        csv.EndLine();
    }
}

} // namespace

QByteArray GradeSummaryExport::SummaryCsv(const ExportClass& cls, StudentField field)
{
    // No subject gives an empty array, which differs from any real summary, since that has at
    // least its title lines.
    if (!cls.currentSubject)
        return {};
    const CGBSubject& subject = *cls.currentSubject;
    CGBCSVFile csv;
    WriteTitleLines(csv, {ExportTexts::WithoutCommas(cls.today), cls.className, subject.m_name});
    // The student heading leaves the line open; WriteHeadings continues it and ends it.
    ExportTexts::WriteStudentHeading(csv, field);
    WriteHeadings(csv, cls, subject);

    const auto& cells = ExportClass::SummaryCells(subject);
    const auto& termCells = ExportClass::SummaryTermCells(subject);
    const int columns = cls.SummaryColumns(subject);
    const int termsPerRow = cls.TermCellsPerRow();
    const QString zero = QStringLiteral("0");
    // These positions run on through all the rows and are never reset. With 6 columns, row 2
    // starts at cell 12, so each row has to use up its full share even when it has no student.
    std::size_t cell = 0;
    std::size_t term = 0;
    for (int r = 0; r < cls.studentRows; ++r) {
        ExportTexts::WriteStudent(csv, cls.Student(r), field);
        // A missing or empty cell is written as "0", not left blank.
        for (int c = 0; c < columns; ++c)
            csv.WriteField(ExportTexts::CellText(cells, cell++, zero), true);
        if (term < termCells.size()) {
            WriteTermCells(csv, termCells, term, termsPerRow);
            // The position moves by a whole row however many fields were written: with one earlier
            // period as percent and letter, that is 4 cells.
            term += std::size_t(termsPerRow);
        }
        csv.EndLine();
    }
    return csv.Bytes();
}

QByteArray GradeSummaryExport::CategoryCsv(const ExportClass& cls, int k, StudentField field, const QString& schoolName)
{
    // Category 0, the summary, is refused here because SummaryCsv covers it.
    const CGBCategory* category = cls.currentSubject && k >= 1 ? cls.currentSubject->Category(k) : nullptr;
    if (!category)
        return {};
    CGBCSVFile csv;
    if (!schoolName.isEmpty())
        WriteTitleLines(csv, {schoolName});
    WriteTitleLines(csv, {ExportTexts::WithoutCommas(cls.today), cls.className, cls.currentSubject->m_name, category->m_name});

    const int columns = std::max<int>(category->m_columnCount, 0);
    ExportTexts::WriteStudentHeading(csv, field);
    for (int j = 0; j < columns; ++j)
        csv.WriteField(HeaderText(*category, 0, j), true);
    csv.EndLine();
    // A second heading line follows with header row 1; the blanks under the student heading keep
    // its texts above the same score columns.
    ExportTexts::WriteStudentBlank(csv, field);
    for (int j = 0; j < columns; ++j)
        csv.WriteField(HeaderText(*category, 1, j), true);
    csv.EndLine();

    // This walks the student list and not studentRows, because ScoreText finds a score by the
    // student's position in that list.
    for (int r = 0; r < cls.StudentRecords(); ++r) {
        ExportTexts::WriteStudent(csv, cls.Student(r), field);
        for (int j = 0; j < columns; ++j)
            csv.WriteField(ExportTexts::ScoreText(*category, r, j), true);
        csv.EndLine();
    }
    return csv.Bytes();
}
