/*
 * Applies changes of a class's grading options: dropped scores, category and term weights,
 * weighting, excused work, decimal places, display mode and scales. Most operations first compare
 * the new setting with the stored one, then change the records and end in Recalculate, for the
 * whole class, or RecalculateSubject, for one subject. Both mark the change before they calculate,
 * so the calculation finds the grades due. Weights are stored before their total is checked, and
 * the returned bool tells the caller whether to ask again. Category 0 of a subject is its summary,
 * so the loops over categories start at 1.
 */
#include "grading/GradingOptions.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/GradeScales.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <numeric>

namespace {

// Category weights are totalled in whole percent, both when they are entered and when they are
// checked later.
constexpr int kWholeWeights = 100;
constexpr std::size_t kRubricLevels = 7;

void Warn(Prompt* prompt, const QString& text)
{
    if (prompt)
        prompt->Inform(ProgramName::kTitle, text, Prompt::Icon::Warning);
}

// Leaves out the summary at index 0. A subject with no categories at all gives -1: loops from 1
// then do nothing, and the places that size a list from it clamp it to 0 first.
int CategoryCount(const CGBSubject& subject)
{
    return int(subject.m_categories.size()) - 1;
}

void ClearGreyMarks(CGBSubject& subject)
{
    if (CGBCategory* summary = subject.Category(0)) {
        for (auto& cell : summary->m_cells) {
            if (cell)
                cell->m_greyed = 0;
        }
    }
}

// Switches the subject's weighting: the summary's columns follow the grading system, the
// grey marks go and the panes are rebuilt around the new grades.
void SwitchWeighting(ClassRecords& doc, CGBSubject& subject, bool weighted)
{
    // Without a summary there is nothing to resize, and a subject that already has this weighting
    // must not lose its grey marks or be recalculated.
    if (!subject.Category(0) || (subject.m_weighted != 0) == weighted)
        return;
    CGBCategory& summary = *subject.Category(0);
    // The column count of a standards-based class's summary is left alone; elsewhere it depends on
    // the weighting, and both stored counts must get the same value.
    if (!doc.m_standardsBased) {
        const int columns = CGBSubject::SummaryColumns(CategoryCount(subject), false, weighted);
        summary.m_columnCount = summary.m_columnCountCopy = std::int16_t(columns);
    }
    subject.m_weighted = weighted ? 1 : 0;
    ClearGreyMarks(subject);
    doc.m_rebuildPanes = 1;
    GradingOptions::RecalculateSubject(doc, subject);
}

// Each score cell with the maximum-points cell of its column: header m + (index mod m),
// with m the smaller of the column count and half the header list.
template <typename Update>
void ForEachScoreCell(const CGBSubject& subject, CGBCategory& category, Update update)
{
    // A calculation that stopped at the missing-maximum warning holds its latch: the
    // texts wait for the calculation that follows it.
    const int m = std::min<int>(category.m_columnCount, int(category.m_headerCells.size() / 2));
    if ((subject.m_gradesUpToDate && subject.m_gradesStopped) || m <= 0)
        return;
    for (auto& cell : category.m_cells) {
        // With m = 5, a cell of index 12 gives 12 mod 5 = 2 and so header 7. Adding m before the
        // second modulo brings a negative index into range as well: -1 gives 4, header 9. The
        // header pointer may be null and is passed on as it is.
        if (cell)
            update(*cell, category.m_headerCells[std::size_t(m + (cell->m_index % m + m) % m)].get());
    }
}

} // namespace

void GradingOptions::Recalculate(ClassRecords& doc, CGBSubject* shown)
{
    doc.SetModified(true, true);
    doc.CalculateGrades(shown, true);
}

void GradingOptions::RecalculateSubject(ClassRecords& doc, CGBSubject& subject)
{
    // Goes through the subject's own edit notice instead of SetModified, which would make the
    // grades of the other subjects due as well.
    doc.SubjectGradesEdited(subject);
    doc.CalculateGrades(&subject, true);
}

void GradingOptions::SetDropCounts(ClassRecords& doc, CGBSubject& subject, const std::vector<int>& counts)
{
    // Category k takes entry k - 1 of the list, held to what the 16-bit field can store: -3
    // becomes 0 and 40000 becomes 32767. Both passes below use this value, so a count that was
    // clamped when stored compares equal the next time.
    const auto stored = [&counts](int k) { return std::int16_t(std::clamp(counts[std::size_t(k - 1)], 0, 32767)); };
    bool changed = false;
    for (int k = 1; k <= CategoryCount(subject) && std::size_t(k) <= counts.size(); ++k) {
        const CGBCategory* category = subject.Category(k);
        changed = changed || (category && category->m_dropCount != stored(k));
    }
    if (!changed)
        return;
    // The second pass writes every listed category once one of them differs. Categories beyond the
    // end of a shorter list keep their counts.
    for (int k = 1; k <= CategoryCount(subject) && std::size_t(k) <= counts.size(); ++k) {
        CGBCategory* category = subject.Category(k);
        if (!category)
            continue;
        // The marks belong to the old count and are cleared before the new one is set; the
        // recalculation below works from the new count.
        category->ClearDropMarks();
        category->m_dropCount = stored(k);
        category->m_dropLowest = category->m_dropCount != 0 ? 1 : 0;
    }
    RecalculateSubject(doc, subject);
}

QString GradingOptions::DropStatusText(const CGBSubject& subject)
{
    for (int k = 1; k <= CategoryCount(subject); ++k) {
        if (const CGBCategory* category = subject.Category(k); category && category->m_dropLowest)
            return QStringLiteral("Drop Lowest Score");
    }
    return QStringLiteral(" ");
}

std::vector<GradingOptions::WeightRow> GradingOptions::CategoryWeightRows(CGBSubject& subject)
{
    const int n = CategoryCount(subject);
    // Gives each category an entry in the weight list before it is read; entries added here start
    // at 0, and entries beyond the last category are cut off.
    subject.m_weights.resize(std::size_t(std::max(n, 0)));
    std::vector<WeightRow> rows;
    for (int k = 1; k <= n; ++k) {
        // The subject stores weights in hundredths of a percent and the division drops the
        // fraction: 2550 is shown as 25.
        if (const CGBCategory* category = subject.Category(k); category && !category->m_excluded)
            rows.push_back({category->GetName(), int(subject.CategoryWeight(k) / 100)});
    }
    return rows;
}

bool GradingOptions::ApplyCategoryWeights(
    CGBSubject& subject, const std::vector<int>& percents, Prompt* prompt)
{
    const int n = CategoryCount(subject);
    subject.m_weights.resize(std::size_t(std::max(n, 0)));
    auto next = percents.begin();
    int total = 0;
    bool anyIncluded = false;
    for (int k = 1; k <= n; ++k) {
        CGBCategory* category = subject.Category(k);
        const bool included = category && !category->m_excluded;
        // Only included categories take a value from the list, in the order CategoryWeightRows
        // gave the rows. With the second of three categories excluded, 60 and 40 become 60, 0, 40.
        // A list that runs out gives 0, and so does a negative value.
        const int percent = included && next != percents.end() ? std::max(*next++, 0) : 0;
        total += percent;
        // The weight is kept twice, in hundredths of a percent with the subject and in whole
        // percent with the category, so both must be written together. 60 percent is stored as
        // 6000 here and as 60 below.
        subject.SetCategoryWeight(k, std::uint32_t(percent) * 100);
        if (included) {
            category->SetWeight(std::int16_t(std::min(percent, 32767)));
            anyIncluded = true;
        }
    }
    if (total == kWholeWeights)
        return true;
    // With every category excluded the total can only be 0 and the dialog would have no rows to
    // correct, so the weights are accepted after the message instead of being asked for again.
    if (!anyIncluded) {
        Warn(prompt,
            QStringLiteral("All Assignment Categories have been excluded from grading\n"
                           "Select Excuse Categories from the Grading menu and uncheck boxes"));
        return true;
    }
    Warn(prompt, QStringLiteral("Category weights must total 100"));
    return false;
}

bool GradingOptions::WeightsNeedEditing(const CGBSubject& subject)
{
    // The sum is 64 bits wide so that large stored weights cannot wrap round to 100. Each weight
    // is cut to whole percent first, as in the dialog: 3333, 3333 and 3334 count as 99 and need
    // editing.
    std::uint64_t total = 0;
    for (int k = 1; k <= CategoryCount(subject); ++k) {
        if (const CGBCategory* category = subject.Category(k); category && !category->m_excluded)
            total += subject.CategoryWeight(k) / 100;
    }
    return total != kWholeWeights;
}

void GradingOptions::SwitchToWeighted(ClassRecords& doc, CGBSubject& subject)
{
    SwitchWeighting(doc, subject, true);
}

void GradingOptions::SwitchToUnweighted(ClassRecords& doc, CGBSubject& subject)
{
    SwitchWeighting(doc, subject, false);
}

QString GradingOptions::WeightingStatusText(const CGBSubject& subject)
{
    return subject.m_weighted ? QStringLiteral("  Weighted Categories") : QStringLiteral(" Unweighted Points ");
}

bool GradingOptions::SetExcludedCategories(
    ClassRecords& doc, CGBSubject& subject, const std::vector<bool>& excluded)
{
    bool changed = false;
    for (int k = 1; k <= CategoryCount(subject) && std::size_t(k) <= excluded.size(); ++k) {
        const CGBCategory* category = subject.Category(k);
        changed = changed || (category && excluded[std::size_t(k - 1)] != (category->m_excluded != 0));
    }
    if (!changed)
        return false;
    for (int k = 1; k <= CategoryCount(subject) && std::size_t(k) <= excluded.size(); ++k) {
        CGBCategory* category = subject.Category(k);
        if (!category)
            continue;
        const bool exclude = excluded[std::size_t(k - 1)];
        category->m_excluded = exclude ? 1 : 0;
        // Including the category again later does not bring its weight back here, which is why a
        // weighted subject reports that its weights need the dialog.
        if (exclude)
            category->SetWeight(0);
    }
    RecalculateSubject(doc, subject);
    doc.m_rebuildPanes = 1;
    return subject.m_weighted;
}

void GradingOptions::ToggleExcuseEmptyCategories(ClassRecords& doc, CGBSubject* shown)
{
    doc.m_excuseEmptyCategories = doc.m_excuseEmptyCategories ? 0 : 1;
    if (doc.m_currentCategory == 1)
        doc.m_rebuildPanes = 1;
    Recalculate(doc, shown);
}

void GradingOptions::ToggleExcuseMissing(ClassRecords& doc, CGBSubject* shown, AppState& program)
{
    // Passing the present excuse switch as the new count-as-zero value flips it: while missing
    // work is excused, true is passed and the switch becomes false.
    SetCountMissingAsZero(program, program.excuseMissingAssignments);
    // The switch belongs to the program, not to the class, so the grades are only made due again
    // and the class is not marked modified through SetModified.
    doc.InvalidateGrades();
    doc.CalculateGrades(shown, true);
}

void GradingOptions::SetCountMissingAsZero(AppState& program, bool countAsZero)
{
    program.excuseMissingAssignments = !countAsZero;
    // Without a profile the switch still changes, but only in the program state held in memory.
    if (Profile* profile = program.profile)
        profile->Set(ProfileKey::MissingCountsAsZero, countAsZero ? 1 : 0);
}

bool GradingOptions::SetDecimalPlaces(ClassRecords& doc, CGBSubject& subject, int places)
{
    if (places < 0 || places > 2)
        return false;
    if (places == doc.m_decimalPlaces)
        return true;
    doc.m_decimalPlaces = places;
    for (int k = 1; k <= CategoryCount(subject); ++k) {
        if (CGBCategory* category = subject.Category(k)) {
            // Both texts of every score are redone, whichever one the grid is showing at the
            // moment.
            UpdateCategoryPercents(subject, *category);
            UpdateCategoryPoints(subject, *category);
            category->RecalcCellWidth(true);
        }
    }
    // The places are stored in the class file, so the class asks to be saved; the summary
    // takes them at the next calculation, so the grades stay as they are.
    doc.SetModified(true, false);
    return true;
}

void GradingOptions::SetDisplayMode(
    ClassRecords& doc, const CGBSubject& subject, CGBCategory& category, int mode)
{
    if (category.m_displayMode == mode)
        return;
    category.m_displayMode = std::int16_t(mode);
    category.RecalcCellWidth(true);
    // Changing to percents refreshes the percent texts and stops there. The other modes refresh
    // the points texts, then mark the class modified and its grades due, leaving the calculation
    // itself to a later call.
    if (mode == DISPLAY_PERCENTS) {
        UpdateCategoryPercents(subject, category);
        return;
    }
    UpdateCategoryPoints(subject, category);
    doc.SetModified(true, true);
}

void GradingOptions::UpdateCategoryPercents(const CGBSubject& subject, CGBCategory& category)
{
    ForEachScoreCell(subject, category,
        [](CGBCellRecord& cell, const CGBCellRecord* header) { cell.UpdatePercentText(header); });
}

void GradingOptions::UpdateCategoryPoints(const CGBSubject& subject, CGBCategory& category)
{
    ForEachScoreCell(subject, category,
        [](CGBCellRecord& cell, const CGBCellRecord* header) { cell.UpdatePointsText(header); });
}

bool GradingOptions::TermWeightsReachTotal(const std::vector<std::uint32_t>& weights)
{
    if (weights.size() <= 1)
        return true;
    // The 64-bit start value makes the whole sum 64 bits wide, so large weights cannot wrap round
    // to an accepted total.
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    // Two periods of 40 and 60 pass with 100; four of 50, 50, 40 and 60 pass with 200. Three
    // periods need 200 as well.
    return total == (weights.size() == 2 ? 100 : 200);
}

bool GradingOptions::SetTermWeights(CGBSubject& subject, const std::vector<int>& weights, Prompt* prompt)
{
    return SetTermWeights(subject.m_termWeights, weights, prompt);
}

bool GradingOptions::SetTermWeights(std::vector<std::uint32_t>& stored, const std::vector<int>& weights, Prompt* prompt)
{
    // The old weights are replaced before the check, so a caller that asks again can show the
    // teacher the refused values.
    stored.clear();
    for (int weight : weights)
        stored.push_back(std::uint32_t(std::max(weight, 0)));
    const bool accepted = TermWeightsReachTotal(stored);
    if (!accepted)
        Warn(prompt, QStringLiteral("Term Weights must total 100% for each semester"));
    return accepted;
}

bool GradingOptions::HasTermWeights(const ClassRecords& doc)
{
    return std::any_of(doc.m_subjects.begin(), doc.m_subjects.end(),
        [](const auto& subject) { return subject && !subject->m_termWeights.empty(); });
}

void GradingOptions::GradingScaleEdited(
    ClassRecords& doc, CGBSubject* shown, bool changed, bool saveAsDefault, Profile* profile)
{
    // Saving the default does not depend on whether the scale changed, so an unchanged scale can
    // be made the default too.
    if (saveAsDefault)
        GradeScales::SaveDefaultGradeScales(doc, shown, profile);
    // An unchanged scale marks nothing modified. A changed one makes every subject's grades due
    // when no subject is shown, and otherwise only those of the subject shown.
    if (!changed)
        doc.CalculateGrades(shown, true);
    else if (!shown)
        Recalculate(doc, shown);
    else
        RecalculateSubject(doc, *shown);
}

void GradingOptions::PadRubricScale(ClassRecords& doc)
{
    // Missing levels are added at the end, each as an object of its own so that editing one does
    // not alter another. A scale that already has seven or more levels is left as it is.
    while (doc.m_rubricScale.size() < kRubricLevels)
        doc.m_rubricScale.push_back(std::make_shared<CGBGradeConverter>());
}
