/*
 * Holds the steps the score imports share: finding the category, choosing the column to start at,
 * matching lines to students, and cutting a line into scores. Find has to succeed first, as the
 * free column is looked up in the category it returns. Values and Fit then bring the lines to one
 * common width.
 */
#include "exchange/ScoreLines.h"

#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"

namespace {

bool HasText(const CGBCellRecord* cell)
{
    return cell && !cell->m_text.isEmpty();
}

// An ID or maximum points alone make a column used, even without scores. AssignmentHasScores
// counts from 1, hence the added one.
bool ColumnInUse(const CGBCategory& category, int column)
{
    return HasText(category.HeaderCell(0, column)) || HasText(category.HeaderCell(1, column))
        || category.AssignmentHasScores(column + 1);
}

} // namespace

std::optional<ScoreLines::Target> ScoreLines::Find(const ExportClass& cls, const ImportOptions& options)
{
    // The class must have its subject list set; it is dereferenced without a test.
    const auto& subjects = *cls.subjects;
    const int subject = options.subject;
    if (subject < 0 || std::size_t(subject) >= subjects.size() || !subjects[std::size_t(subject)])
        return std::nullopt;
    // Subjects are counted from 0 but categories from 1.
    const CGBCategory* category = options.category >= 1 ? subjects[std::size_t(subject)]->Category(options.category) : nullptr;
    if (!category)
        return std::nullopt;
    return Target{subject, category};
}

int ScoreLines::FirstFreeColumn(const CGBCategory& category)
{
    // Searches from the right, so gaps are not filled: with columns 1 and 3 of 6 in use, the
    // result is 4. If the last column is in use, the result equals the column count and the new
    // column is appended.
    for (int column = category.m_columnCount - 1; column >= 0; --column) {
        if (ColumnInUse(category, column))
            return column + 1;
    }
    return 0;
}

std::optional<StudentMatcher::Matches> ScoreLines::MatchLines(const ExportClass& cls,
    const ImportRecords& records, std::size_t from, qsizetype keyField)
{
    QStringList keys;
    QStringList lines;
    for (std::size_t i = from; i < records.size(); ++i) {
        const QStringList fields = records[i];
        // A line too short for the key field gives an empty key instead of failing.
        keys.append(fields.value(keyField));
        lines.append(fields.join(QLatin1Char(',')));
    }
    // The joined lines go along with the keys, in the same order. Line numbers in the result count
    // from 0 at the record given by from.
    StudentMatcher::Matches matches = StudentMatcher(cls).Match(keys, lines);
    if (!StudentMatcher::ConfirmUnplaced(ImportPrompt(cls.prompt), matches))
        return std::nullopt;
    return matches;
}

bool ScoreLines::Fits(const ImportPrompt& prompt, int first, int width)
{
    if (first + width <= kMaxColumns)
        return true;
    prompt.Warn(ImportPrompt::TooManyColumns(kMaxColumns));
    return false;
}

QStringList ScoreLines::Values(const QStringList& fields)
{
    // Drops the label or student key, then the empty fields at the end. A key followed by "5", "",
    // "7", "" gives "5", "", "7"; the inner gap stays so that 7 keeps its column.
    QStringList values = fields.mid(1);
    while (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    return values;
}

QStringList ScoreLines::Fit(QStringList values, int width)
{
    // Cuts or pads to exactly width values: "5" and "7" become "5", "7", "" for 3 and just "5" for
    // 1.
    values = values.mid(0, width);
    while (values.size() < width)
        values.append(QString());
    return values;
}
