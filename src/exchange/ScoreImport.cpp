/*
 * Plans the import of a category's assignment IDs, maximum points and scores. It finds the
 * category, matches lines to students, works out how many columns the file needs, and checks the
 * limit before filling an ImportChange. The document is only read here, and each refusal or failed
 * check returns an empty plan. The number of columns has to be known before the overwrite
 * question, which depends on it.
 */
#include "exchange/ScoreImport.h"

#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/ScoreLines.h"
#include "exchange/StudentMatcher.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderLines = 2;

// Looks only at the first columns of the row, the ones an overwrite would replace; scores further
// right do not matter.
bool HasScoreIn(const CGBCategory& category, int row, int columns)
{
    for (int column = 0; column < columns; ++column) {
        const CGBCellRecord* cell = category.Cell(row, column);
        if (cell && !cell->m_text.isEmpty())
            return true;
    }
    return false;
}

// The names of the students the file has no line for whose scores in the overwritten
// columns would stay.
QStringList StayingScores(const ExportClass& cls, const CGBCategory& category, const StudentMatcher::Matches& matches,
    int columns)
{
    QStringList names;
    for (int row = 0; row < cls.studentRows; ++row) {
        // A row with a line in the file is passed over, since its old scores are replaced.
        if (!matches.lineOfRow.contains(row) && HasScoreIn(category, row, columns)) {
            const CGBStudentRecord* student = cls.Student(row);
            // A row without a name is listed by its number counted from 1, so index 4 appears as
            // "Row 5".
            names.append(student && !student->m_name.isEmpty() ? student->NameUnmarked() : QStringLiteral("Row %1").arg(row + 1));
        }
    }
    return names;
}

bool ConfirmOverwrite(const ImportPrompt& prompt, const QStringList& names)
{
    // With no names the test ends here and no question is shown.
    return names.isEmpty()
        || prompt.Confirm(QStringLiteral("The file has no scores for these students, so their old scores would stay "
                                                "under the new headings:\r\r")
                + ImportPrompt::Listing(names) + QStringLiteral("\r\rDo you want to overwrite the columns?"),
            Prompt::Icon::Warning);
}

} // namespace

ImportPlan ScoreImport::Plan(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options, Mode mode)
{
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    const auto target = ScoreLines::Find(cls, options);
    if (!target)
        return std::nullopt;
    // A file with fewer than two lines gives empty headings instead of reading past the end.
    const QStringList ids = records.size() > 0 ? ScoreLines::Values(records[0]) : QStringList();
    const QStringList maxima = records.size() > 1 ? ScoreLines::Values(records[1]) : QStringList();

    const auto matched = ScoreLines::MatchLines(cls, records, kHeaderLines, 0);
    if (!matched)
        return std::nullopt;
    const StudentMatcher::Matches& matches = *matched;

    // The widest of the headings and the matched lines decides: 3 IDs, 2 maximum points and a line
    // of 4 scores give 4 columns. Lines without a student are not counted.
    int width = int(std::max(ids.size(), maxima.size()));
    for (const auto& [row, line] : matches.lineOfRow)
        width = std::max(width, int(ScoreLines::Values(records[kHeaderLines + line]).size()));
    const CGBCategory& category = *target->category;
    const int first = mode == Mode::Add ? ScoreLines::FirstFreeColumn(category) : 0;
    if (!ScoreLines::Fits(ImportPrompt(cls.prompt), first, width))
        return std::nullopt;
    // An overwrite starts at column 0, so width is also the number of columns to look through for
    // staying scores.
    if (mode == Mode::Overwrite && !ConfirmOverwrite(ImportPrompt(cls.prompt), StayingScores(cls, category, matches, width)))
        return std::nullopt;

    ImportChange::ScoreColumns scores;
    scores.subject = target->subject;
    scores.category = options.category;
    scores.firstColumn = first;
    // Overwriting 3 of 8 columns keeps 8, while adding 3 after the eighth gives 11.
    scores.columns = std::max<int>(category.m_columnCount, first + width);
    // The IDs, the maximum points and each row's scores are brought to the same width, so that
    // equal positions mean the same column.
    scores.ids = ScoreLines::Fit(ids, width);
    scores.maxima = ScoreLines::Fit(maxima, width);
    for (const auto& [row, line] : matches.lineOfRow)
        scores.rowScores.emplace_back(row, ScoreLines::Fit(ScoreLines::Values(records[kHeaderLines + line]), width));
    ImportChange change;
    change.scores = std::move(scores);
    return change;
}
