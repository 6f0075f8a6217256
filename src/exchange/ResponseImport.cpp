/*
 * Turns the lines of a lesson or results file into a plan for new score columns, without changing
 * the document itself. Lesson and Vottaro both find the target category, match lines to students,
 * check that the columns fit, collect scores by row and pass them to ColumnChange. A step that
 * fails, or that the teacher stops, yields an empty plan. LessonInfo and VottaroInfo supply the
 * assignment information when the options carry none.
 */
#include "exchange/ResponseImport.h"

#include "document/AssignmentInfoEditor.h"
#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/ScoreLines.h"
#include "exchange/StudentMatcher.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/FormatHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// LessonColumns::Of picks the title, student ID and score names by their positions 0, 3 and 4, so
// the order here must not change on its own.
const QStringList kLessonColumns = {QStringLiteral("SessionTitle"), QStringLiteral("First"), QStringLiteral("Last"),
    QStringLiteral("StudentID"), QStringLiteral("Score")};
const QString kHundred = QStringLiteral("100");
// Line numbers in a match count from the first student line, so this is added back to index the
// records.
constexpr std::size_t kResultsHeaderLines = 2;

// The columns of a lesson file: each field of the heading line is one of the known names,
// and there are at least two.
struct LessonColumns {
    // A position of -1 means the file has no such column; Value then gives empty text.
    qsizetype title = -1;
    qsizetype studentId = -1;
    qsizetype score = -1;

    // The headings may stand in any order, but the comparison is exact: "score" in lower case
    // rejects the whole file. First and Last are accepted without their positions being kept,
    // because students are found by ID.
    static std::optional<LessonColumns> Of(const ImportRecords& records)
    {
        if (records.empty() || records.front().size() < 2)
            return std::nullopt;
        for (const QString& name : records.front()) {
            if (!kLessonColumns.contains(name))
                return std::nullopt;
        }
        const QStringList& names = records.front();
        return LessonColumns{names.indexOf(kLessonColumns[0]), names.indexOf(kLessonColumns[3]),
            names.indexOf(kLessonColumns[4])};
    }

    // The value of a column in a line; empty when the file has no such column.
    static QString Value(const QStringList& line, qsizetype column) { return column < 0 ? QString() : line.value(column).trimmed(); }

    // The session title: the last one a line gives.
    QString Title(const ImportRecords& records) const
    {
        QString text;
        // Starts after the heading line. Titles "A", "B" and an empty one give "B", since an empty
        // value does not replace an earlier title.
        for (std::size_t i = 1; i < records.size(); ++i) {
            if (!Value(records[i], title).isEmpty())
                text = Value(records[i], title);
        }
        return text;
    }
};

// Average, high, low and standard deviation of the numeric scores, with one decimal.
void FillStatistics(AssignmentInfo& info, const QStringList& scores)
{
    // Text that is not a number, an empty score included, is left out rather than counted as zero:
    // "80", "" and "90" average 85 over two values.
    std::vector<double> values;
    for (const QString& score : scores) {
        bool numeric = false;
        const double value = score.toDouble(&numeric);
        if (numeric)
            values.push_back(value);
    }
    double sum = 0;
    for (double value : values)
        sum += value;
    const double mean = values.empty() ? 0 : sum / double(values.size());
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    // With no values, min_element and max_element return the end iterator, which must not be
    // dereferenced, so the empty case is handled first.
    const auto [low, high] = values.empty() ? std::pair<double, double>{0, 0}
                                            : std::pair<double, double>{*std::min_element(values.begin(), values.end()),
                                                  *std::max_element(values.begin(), values.end())};
    info.average = FormatOneDecimal(float(mean));
    info.high = FormatOneDecimal(float(high));
    info.low = FormatOneDecimal(float(low));
    // Divides by the number of values, not by one less: 80 and 90 have squares of 25 each, and the
    // root of 50 / 2 is 5.
    info.stdDeviation = FormatOneDecimal(values.empty() ? 0.0f : float(std::sqrt(squares / double(values.size()))));
}

// The new column of the category and what goes into it, for the scores of the matched lines.
ImportChange ColumnChange(const ScoreLines::Target& target, int category, int first, int width,
    const AssignmentInfo& info, std::vector<std::pair<int, QStringList>> rowScores)
{
    ImportChange::ScoreColumns scores;
    scores.subject = target.subject;
    scores.category = category;
    scores.firstColumn = first;
    // The column count the category needs afterwards, which never shrinks. With 5 columns, a
    // single new one at index 5 gives 6, while one at index 3 leaves 5.
    scores.columns = std::max<int>(target.category->m_columnCount, first + width);
    scores.info = info;
    scores.rowScores = std::move(rowScores);
    ImportChange change;
    change.scores = std::move(scores);
    return change;
}

} // namespace

const QString ResponseImport::kNotFormatted = QStringLiteral("The file you are importing is not correctly formatted.");

std::optional<AssignmentInfo> ResponseImport::LessonInfo(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options)
{
    const auto columns = LessonColumns::Of(records);
    const auto target = ScoreLines::Find(ExportClass::Of(doc, nullptr), options);
    if (!columns || !target)
        return std::nullopt;
    AssignmentInfo info;
    info.description = columns->Title(records);
    info.maxPoints = kHundred;
    info.weight = QStringLiteral("1.0");
    // The target column may already have an assignment record although nothing is entered in it.
    // Its weight and private information then take the place of the defaults.
    if (const CGBAssignRecord* record = target->category->AssignRecord(ScoreLines::FirstFreeColumn(*target->category))) {
        info.weight = record->m_weightText;
        info.privateInfo = record->m_privateInfo;
    }
    QStringList scores;
    // The statistics cover each line after the headings, including those that match no student.
    for (std::size_t i = 1; i < records.size(); ++i)
        scores.append(LessonColumns::Value(records[i], columns->score));
    FillStatistics(info, scores);
    return info;
}

ImportPlan ResponseImport::Lesson(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options)
{
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    const auto columns = LessonColumns::Of(records);
    if (!columns) {
        ImportPrompt::Of(doc).Warn(kNotFormatted);
        return std::nullopt;
    }
    const auto target = ScoreLines::Find(cls, options);
    if (!target)
        return std::nullopt;
    const auto matches = ScoreLines::MatchLines(cls, records, 1, columns->studentId);
    const int first = ScoreLines::FirstFreeColumn(*target->category);
    // The match is tested first, so a teacher who has just stopped the import gets no second
    // message about columns.
    if (!matches || !ScoreLines::Fits(ImportPrompt::Of(doc), first, 1))
        return std::nullopt;

    // Dereferencing is valid here because LessonInfo returns nothing only when the columns or the
    // target are missing, and both were found above.
    AssignmentInfo info = options.info ? *options.info : *LessonInfo(doc, records, options);
    bool showPoints = false;
    // The comparison is on text, so "100.0" also counts as different from "100". Answering No does
    // not stop the import; it sets the maximum back to 100 and goes on.
    if (info.maxPoints != kHundred && target->category->m_displayMode != DISPLAY_POINTS) {
        showPoints = ImportPrompt::Of(doc).Confirm(AssignmentInfoEditor::kShowPointsQuestion, Prompt::Icon::Warning);
        if (!showPoints)
            info.maxPoints = kHundred;
    }
    std::vector<std::pair<int, QStringList>> rowScores;
    for (const auto& [row, line] : matches->lineOfRow)
        rowScores.emplace_back(row, QStringList{LessonColumns::Value(records[1 + line], columns->score)});
    ImportChange change = ColumnChange(*target, options.category, first, 1, info, std::move(rowScores));
    change.scores->showPoints = showPoints;
    return change;
}

AssignmentInfo ResponseImport::VottaroInfo()
{
    AssignmentInfo info;
    info.weight = QStringLiteral("1.0");
    return info;
}

ImportPlan ResponseImport::Vottaro(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options)
{
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    const auto target = ScoreLines::Find(cls, options);
    if (!target)
        return std::nullopt;
    const AssignmentInfo info = options.info ? *options.info : VottaroInfo();
    // Tested before the lines are matched, so the teacher is not asked about unplaced lines for an
    // import that cannot go on.
    if (info.id.isEmpty() || info.maxPoints.isEmpty()) {
        ImportPrompt::Of(doc).Ask(QStringLiteral("Please enter an Assignment ID and Maximum Points"), Prompt::Icon::None,
            Prompt::Buttons::Ok);
        return std::nullopt;
    }
    const auto matches = ScoreLines::MatchLines(cls, records, kResultsHeaderLines, 0);
    if (!matches)
        return std::nullopt;
    // The widest matched line sets the number of new columns, and it is at least one. Matched
    // lines with 3 and 5 scores give 5; a line without a student does not widen the import.
    int width = 1;
    for (const auto& [row, line] : matches->lineOfRow)
        width = std::max(width, int(ScoreLines::Values(records[kResultsHeaderLines + line]).size()));
    const int first = ScoreLines::FirstFreeColumn(*target->category);
    if (!ScoreLines::Fits(ImportPrompt::Of(doc), first, width))
        return std::nullopt;
    std::vector<std::pair<int, QStringList>> rowScores;
    // Fit pads shorter lines with empty text, so each row brings exactly width values.
    for (const auto& [row, line] : matches->lineOfRow)
        rowScores.emplace_back(row, ScoreLines::Fit(ScoreLines::Values(records[kResultsHeaderLines + line]), width));
    return ColumnChange(*target, options.category, first, width, info, std::move(rowScores));
}
