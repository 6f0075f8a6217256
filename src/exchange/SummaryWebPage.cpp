/*
 * Writes the summary grid of the current subject as an HTML table through CGBHTMLFile. Bytes opens
 * the page, writes the headings, then walks the student rows and takes their values from two flat
 * cell lists, one for the summary and one for earlier terms. The headings and the cells are
 * produced separately, so the order and number of columns in Headings must agree with
 * SummaryColumns and the term cells. The grades are read as they stand; a caller that needs
 * current ones calculates them first.
 */
#include "exchange/SummaryWebPage.h"

#include "exchange/ExportClass.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "reports/CGBHTMLFile.h"

namespace {

constexpr int kTableBorder = 4;
constexpr int kTablePadding = 3;
constexpr int kFontSize = -1;

// Column widths in pixels: the student column, then each category's columns (and the
// overall ones) in a weighted or a points subject.
constexpr int kStudentWidth = 150;
constexpr int kWeightedWidth = 150;
// Wider because a points category can have three columns (name, points, Miss) where a weighted one
// has two.
constexpr int kPointsWidth = 200;

// Gives the heading row from left to right. A weighted subject with two categories and no earlier
// terms has 1 + 2 + 2 * 2 = 7 headings.
QStringList Headings(const ExportClass& cls, const CGBSubject& subject, StudentField field)
{
    const bool weighted = subject.m_weighted != 0;
    QStringList headings{field == StudentField::IdNumbers ? QStringLiteral("Student ID Number")
                                                          : QStringLiteral("Student Name")};
    if (cls.standardsBased)
        headings << QStringLiteral("Average");
    else if (weighted)
        headings << QStringLiteral("Percent") << QStringLiteral("Grade");
    else
        headings << QStringLiteral("Points") << QStringLiteral("Percent") << QStringLiteral("Grade");
    // Categories are counted from 1, and one that is missing still gets its headings, with an
    // empty name and 0, so that the later columns keep their place.
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory* category = subject.Category(k);
        const QString name = category ? category->m_name : QString();
        if (weighted) {
            headings << QStringLiteral("%1 (%2%)").arg(name).arg(category ? category->m_weight : 0);
        } else {
            headings << name;
            if (!cls.standardsBased)
                headings << QStringLiteral("(%1 pts)").arg(category ? category->GetTotalPoints() : 0);
        }
        headings << QStringLiteral("Miss");
    }
    if (!cls.hasPreviousTerms)
        return headings;
    // The terms are shown from 1 but TermWeight counts from 0, hence t - 1.
    for (int t = 1; t <= cls.previousTermCount; ++t)
        headings << QStringLiteral("Term %1").arg(t) << QStringLiteral("(%1%)").arg(subject.TermWeight(t - 1));
    headings << QStringLiteral("Combined") << QStringLiteral("Grade");
    return headings;
}

// The summary column holding the letter grade, written left-aligned; -1 when there is none.
int LetterColumn(const ExportClass& cls, const CGBSubject& subject)
{
    if (cls.standardsBased)
        return -1;
    // Counted without the student column: Percent, Grade puts the letter at 1, and Points,
    // Percent, Grade puts it at 2.
    return subject.m_weighted != 0 ? 1 : 2;
}

QString StudentText(const CGBStudentRecord* student, StudentField field)
{
    const QString value = !student ? QString() : field == StudentField::Names ? student->NameUnmarked() : student->m_idNumber;
    // A row without a student, or a student without the chosen text, shows "0", so the first cell
    // is never blank.
    return value.isEmpty() ? QStringLiteral("0") : value;
}

} // namespace

QByteArray SummaryWebPage::Bytes(const ExportClass& cls, StudentField field)
{
    if (!cls.currentSubject)
        return {};
    const CGBSubject& subject = *cls.currentSubject;
    const auto& cells = ExportClass::SummaryCells(subject);
    const auto& termCells = ExportClass::SummaryTermCells(subject);

    CGBHTMLFile page;
    page.BeginPage();
    page.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, kFontSize);
    page.WriteLines(cls.today);
    page.WriteLines(cls.className);
    page.WriteLineBreak();
    const int columnWidth = subject.m_weighted != 0 ? kWeightedWidth : kPointsWidth;
    // One category width is added for the overall columns: three weighted categories give (3 + 1)
    // * 150 + 150 = 750 pixels.
    page.BeginTable((subject.m_categoryCount + 1) * columnWidth + kStudentWidth, CGBHTMLFile::AlignLeft, kTableBorder,
        kTablePadding);

    page.BeginRow(CGBHTMLFile::AlignLeft);
    for (const QString& heading : Headings(cls, subject, field))
        page.WriteCell(heading, CGBHTMLFile::AlignCenter, 0, kFontSize);
    page.EndRow();

    const QString zero = QStringLiteral("0");
    const int columns = cls.SummaryColumns(subject);
    const int letter = LetterColumn(cls, subject);
    // Zero when there are no earlier terms, which makes the term loop below end at once.
    const int termsPerRow = cls.previousTermCount > 0 ? cls.TermCellsPerRow() : 0;
    // Runs on through all rows and is never reset, since the summary cells lie row after row. Each
    // row must use up exactly `columns` cells, even one without a student, or the rows after it
    // would show the wrong values.
    std::size_t cell = 0;
    for (int r = 0; r < cls.studentRows; ++r) {
        page.BeginRow(CGBHTMLFile::AlignRight);
        page.WriteCell(StudentText(cls.Student(r), field), CGBHTMLFile::AlignLeft, 0, kFontSize);
        for (int c = 0; c < columns; ++c) {
            const int align = c == letter ? CGBHTMLFile::AlignLeft : CGBHTMLFile::AlignRight;
            page.WriteCell(ExportTexts::CellText(cells, cell++, zero), align, 0, kFontSize);
        }
        const std::size_t firstTerm = std::size_t(r) * std::size_t(termsPerRow);
        // The second bound ends the row early when the term list is shorter than the rows call
        // for.
        for (std::size_t t = firstTerm; t < firstTerm + std::size_t(termsPerRow) && t < termCells.size(); ++t) {
            // An empty entry writes no cell at all, not a "0".
            if (termCells[t])
                page.WriteCell(ExportTexts::CellText(termCells, t, zero), CGBHTMLFile::AlignRight, 0, kFontSize);
        }
        page.EndRow();
    }
    // Closed in the reverse order of opening, before the bytes are taken.
    page.EndTable();
    page.EndStyle();
    page.EndPage();
    return page.FileBytes();
}
