/*
 * Curves the scores of one assignment column, previews the result and writes it to the cells or
 * takes it back. The constructor reads each student's entered score into m_rows; Display fills in
 * the curved texts there without touching a cell, and Distribution sums up either set as letters.
 * Apply writes the curved texts, and Restore puts the entered ones back. Both recalculate the
 * subject at most once, after their last write. Each cell keeps its entered score beside the
 * curved one, so a new curve starts from the entered score and curves do not add up.
 */
#include "graphs/ScoreCurve.h"

#include "document/CGDoc.h"
#include "graphs/ScoreTexts.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"

#include <algorithm>

const QString ScoreCurve::kSelectAssignment = QStringLiteral(
    "Please select an assignment.\nYou can do so by clicking on an Assignment Category Tab and then clicking on an "
    "assignment column.");

namespace {

float ValueOf(const QString& text)
{
    // -1 marks a text that is not a number. The callers test for values below zero, so a score of
    // 0 still counts as a real score.
    return !text.isEmpty() && IsNumericText(text) ? ParseFloatText(text) : -1.0f;
}

} // namespace

const std::vector<double>& ScoreCurve::ExampleFactors()
{
    static const std::vector<double> factors = {0.8, 0.65, 0.5};
    return factors;
}

ScoreCurve::ScoreCurve(CGDoc& doc, CGBSubject* subject, int category, int column)
    : m_doc(doc)
    , m_subject(subject)
    , m_column(column)
    , m_roundToWholes(doc.m_curveRoundToWholes != 0)
{
    CGBCategory* chosen = subject && category >= 1 ? subject->Category(category) : nullptr;
    if (!chosen || chosen->IsSummary() || column < 0 || column >= chosen->m_columnCount)
        return;
    // An invalid choice has returned by now, with no category set and no rows read. MaximumText
    // and ReadRows both go through m_category, so it has to be set first.
    m_category = chosen;
    m_maximum = ParseFloatText(MaximumText());
    ReadRows();
}

QString ScoreCurve::AssignmentName() const
{
    const CGBAssignRecord* record = m_category->AssignRecord(m_column);
    if (record && !record->m_description.isEmpty())
        return record->m_description;
    const CGBCellRecord* id = m_category->HeaderCell(0, m_column);
    return id ? id->m_text : QString();
}

QString ScoreCurve::MaximumText() const
{
    const CGBCellRecord* cell = m_category->HeaderCell(1, m_column);
    return cell ? cell->m_text : QString();
}

void ScoreCurve::SetRoundToWholes(bool on)
{
    m_roundToWholes = on;
    // The choice is kept in the document, where the next ScoreCurve picks it up. Rows already
    // curved keep their old rounding until Display runs again.
    m_doc.m_curveRoundToWholes = on ? 1 : 0;
}

CGBCellRecord* ScoreCurve::CellOf(int row) const
{
    if (m_category->GetCellIndex({m_column, row}, false) == 0)
        return nullptr;
    return m_category->Cell(row, m_column);
}

void ScoreCurve::ReadRows()
{
    m_rows.clear();
    for (int r = 0; r < int(m_doc.m_students.size()); ++r) {
        Row row;
        // The rows are sorted by score below, so each one carries its student's index, which
        // CellOf needs to find the cell again.
        row.row = r;
        if (const CGBStudentRecord* student = m_doc.m_students[std::size_t(r)].get())
            row.name = student->NameUnmarked();
        if (const CGBCellRecord* cell = CellOf(r)) {
            row.hasCell = true;
            row.uncurved = cell->GetUncurvedDisplayText();
            if (row.uncurved.isEmpty())
                row.uncurved = cell->GetDisplayText(&m_doc);
            // The number comes from the score as typed, not as rounded for the grid.
            row.value = ValueOf(cell->m_uncurvedText.isEmpty() ? cell->m_text : cell->m_uncurvedText);
        }
        m_rows.push_back(row);
    }
    // Highest score first; equal scores stay in class order. A text score has the value -1 and so
    // comes after the numbers.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
}

QString ScoreCurve::CurvedText(const QString& uncurved, float value, float maximum, double factor, bool wholes)
{
    if (value < 0)
        return uncurved;
    // The factor scales the distance from the maximum: 30 of 50 at a factor of 0.5 becomes 50 - 20
    // * 0.5 = 40. A score above the maximum moves down towards it, 55 becoming 52.5. A factor
    // above 1 lowers scores, and the floor of 0 stops them from going negative.
    const double curved = std::max(0.0, double(maximum) - (double(maximum) - double(value)) * factor);
    // A value too large to write keeps the score as entered.
    QString text = uncurved;
    if (wholes)
        FormatFloat(RoundToWhole(float(curved)), text, 0);
    else
        FormatFloat(float(curved), text, 1);
    return text;
}

QString ScoreCurve::ExampleText(const Row& row, double factor) const
{
    return CurvedText(row.uncurved, row.value, m_maximum, factor, false);
}

void ScoreCurve::Display(double factor)
{
    // A factor of 0 would lift every number to the maximum, so it counts as no curve and leaves
    // the rows alone.
    if (factor == 0)
        return;
    for (Row& row : m_rows)
        row.curved = CurvedText(row.uncurved, row.value, m_maximum, factor, m_roundToWholes);
    m_curved = true;
}

QString ScoreCurve::LetterOf(const QString& text, float value) const
{
    const CGBSubject* subject = m_category ? m_category->Subject() : nullptr;
    QString letter;
    if (value >= 0) {
        std::uint32_t colour = 0;
        if (subject)
            subject->PercentToLetter(value * 100 / m_maximum, letter, colour);
        // Just the first character is kept, so "B+" and "B-" count together as "B". The division
        // above needs a maximum other than 0, which Distribution checks before it calls.
        return letter.left(1);
    }
    if (!subject)
        return {};
    // A letter typed as a score counts under that letter when the scale has it.
    for (const auto& entry : subject->m_gradeScale) {
        if (entry && !entry->m_letter.isEmpty() && entry->m_letter == text)
            return text.left(1);
    }
    return {};
}

QString ScoreCurve::Distribution(bool curved) const
{
    QString text = curved ? QStringLiteral("Curved Distribution:      ") : QStringLiteral("Uncurved Distribution:  ");
    if (m_maximum == 0)
        return text + QStringLiteral("none, as the assignment has no maximum points to take a percent of.");
    if (m_maximum < 0 || m_maximum >= ScoreTexts::kMaximumLimit)
        return text + QStringLiteral("none, as the assignment's maximum points are out of range.");
    QStringList letters;
    for (const Row& row : m_rows) {
        const QString& score = curved ? row.curved : row.uncurved;
        if (!row.hasCell || score.isEmpty() || ScoreTexts::IsExcusedMark(score))
            continue;
        // The scores as entered count at their full value, not as rounded for the column.
        const float value = curved ? ValueOf(score) : row.value;
        if (const QString letter = LetterOf(score, value); !letter.isEmpty())
            letters.append(letter);
    }
    // The loop below counts runs of neighbours, so equal letters have to stand together.
    std::sort(letters.begin(), letters.end());
    QStringList runs;
    for (qsizetype first = 0; first < letters.size();) {
        qsizetype last = first;
        while (last < letters.size() && letters[last] == letters[first])
            ++last;
        // The share is taken of the letters counted, not of the whole class: A, B, B, C gives
        // 25.0% for A and C and 50.0% for B, however many students have no score.
        runs.append(letters[first] + QStringLiteral(":  ") + FormatFixed(double(last - first) * 100 / double(letters.size()), 1)
            + QLatin1Char('%'));
        first = last;
    }
    return runs.isEmpty() ? text : text + runs.join(QStringLiteral(";  ")) + QLatin1Char('.');
}

void ScoreCurve::WriteCurved(CGBCellRecord& cell, const QString& curved)
{
    // The entered score is saved before SetText replaces it, and just the first time. If 70 is
    // curved to 85 and then to 92.5, the saved text stays 70; saving again would make 85 the score
    // that Restore brings back.
    if (cell.m_uncurvedText.isEmpty())
        cell.SetUncurvedText(cell.m_text);
    cell.SetText(curved);
    cell.EndEdit();
}

int ScoreCurve::Apply(double factor)
{
    if (factor == 0)
        return 0;
    // The rows may hold texts from another factor or rounding, so they are worked out afresh
    // before any is written.
    Display(factor);
    int written = 0;
    bool changed = false;
    for (const Row& row : m_rows) {
        CGBCellRecord* cell = CellOf(row.row);
        // A score that is not a number stays as it is.
        if (!cell || row.value < 0)
            continue;
        // The count comes before the check for an unchanged cell, so the result is the number of
        // numeric scores under the curve, not the number of cells altered.
        ++written;
        // A score stored curved as this curve has it is left as it is.
        if (!cell->m_uncurvedText.isEmpty() && cell->m_text == row.curved)
            continue;
        WriteCurved(*cell, row.curved);
        changed = true;
    }
    // A curve that leaves every score as it was stored leaves the class as it is.
    if (changed)
        Recalculate();
    return written;
}

int ScoreCurve::Restore()
{
    int restored = 0;
    for (const Row& row : m_rows) {
        CGBCellRecord* cell = CellOf(row.row);
        if (!cell || cell->m_uncurvedText.isEmpty() || cell->m_text == cell->m_uncurvedText)
            continue;
        cell->SetText(cell->m_uncurvedText);
        cell->EndEdit();
        ++restored;
    }
    // The rows still hold what was read before the loop above, so they are read again. This has to
    // come before Display, as it throws away the curved texts.
    ReadRows();
    // The scores as entered are then written as a curve of factor 1 writes them, in the
    // tool's number format (95 as 95.0); a score that format would change (7.25, 85%)
    // stays exactly as entered.
    Display(kRestoreFactor);
    bool rewritten = false;
    for (Row& row : m_rows) {
        CGBCellRecord* cell = CellOf(row.row);
        if (!cell || row.value < 0 || row.curved == cell->m_text)
            continue;
        const QString entered = cell->m_text;
        // With one decimal place, 95 and 95.0 are the same number, so the cell is rewritten, while
        // 7.25 would lose a digit and stays. With whole numbers on, 95.5 stays for the same
        // reason. The row then takes the entered text, so that the preview matches the cell.
        if (entered.contains(QLatin1Char('%')) || ValueOf(row.curved) != ValueOf(entered)) {
            row.curved = entered;
            continue;
        }
        WriteCurved(*cell, row.curved);
        rewritten = true;
    }
    // Scores already as entered leave the class as it is.
    if (restored > 0 || rewritten)
        Recalculate();
    // Counts the curved scores that were put back; cells that just changed their number format are
    // not included.
    return restored;
}

void ScoreCurve::Recalculate()
{
    // Runs after the loops of Apply and Restore, so the grades are worked out from the finished
    // set of scores rather than once per cell.
    m_doc.SetModified(true, true);
    m_doc.CalculateGrades(m_subject, false);
}
