/*
 * Asks for the category weights of a subject, stores what is accepted and recalculates grades
 * where a command calls for it. EditOnce shows the dialog a single time, while EditUntilAccepted
 * repeats it and undoes its changes on Cancel. StoredWeights is the copy behind that undo, the
 * comparison in EditWeights and the trial run in WeightsWithout. Deleting a category takes two
 * calls, WeightsWithout before it goes and TakeAfterDelete afterwards.
 */
#include "grading/CategoryWeightsStep.h"

#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"

#include <algorithm>

namespace {

// The weights of a subject as they stand, put back when the teacher cancels.
class StoredWeights
{
public:
    // Weights live both in the subject's m_weights and in each category's m_weight, so both are
    // copied. A null category is stored as 0 to keep the positions matching in PutBack.
    explicit StoredWeights(CGBSubject& subject)
        : m_subject(subject)
        , m_weights(subject.m_weights)
    {
        for (const auto& category : subject.m_categories)
            m_categoryWeights.push_back(category ? category->m_weight : std::int16_t(0));
    }

    // The subject's weights are still those stored.
    bool Kept() const { return StoredWeights(m_subject).Same(*this); }

    void PutBack() const
    {
        m_subject.m_weights = m_weights;
        for (std::size_t k = 0; k < m_subject.m_categories.size() && k < m_categoryWeights.size(); ++k) {
            if (CGBCategory* category = m_subject.m_categories[k].get())
                category->SetWeight(m_categoryWeights[k]);
        }
    }

private:
    bool Same(const StoredWeights& other) const
    {
        return m_weights == other.m_weights && m_categoryWeights == other.m_categoryWeights;
    }

    CGBSubject& m_subject;
    std::vector<std::uint32_t> m_weights;
    std::vector<std::int16_t> m_categoryWeights;
};

// Whether a category of the subject other than `k` counts in the averages.
bool OtherIncluded(const CGBSubject& subject, int k)
{
    for (int other = 1; other <= subject.m_categoryCount; ++other) {
        if (const CGBCategory* category = subject.Category(other); other != k && category && !category->m_excluded)
            return true;
    }
    return false;
}

// The percents the rows show.
std::vector<int> Percents(const std::vector<GradingOptions::WeightRow>& rows)
{
    std::vector<int> percents;
    for (const GradingOptions::WeightRow& row : rows)
        percents.push_back(row.percent);
    return percents;
}

} // namespace

bool CategoryWeightsStep::EditOnce(CGBSubject& subject, const Ask& ask, Prompt* prompt)
{
    const std::vector<GradingOptions::WeightRow> rows = GradingOptions::CategoryWeightRows(subject);
    std::vector<int> percents = Percents(rows);
    if (std::optional<std::vector<int>> entered = ask(rows))
        percents = std::move(*entered);
    return GradingOptions::ApplyCategoryWeights(subject, percents, prompt);
}

bool CategoryWeightsStep::EditUntilAccepted(CGBSubject& subject, const Ask& ask, Prompt* prompt)
{
    // Copied once before the loop, so Cancel after several refused entries goes back to the start
    // and not to the latest round.
    const StoredWeights before(subject);
    for (;;) {
        const std::optional<std::vector<int>> entered = ask(GradingOptions::CategoryWeightRows(subject));
        if (!entered) {
            before.PutBack();
            return false;
        }
        if (GradingOptions::ApplyCategoryWeights(subject, *entered, prompt))
            return true;
    }
}

void CategoryWeightsStep::SwitchToWeighted(
    ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt)
{
    if (GradingOptions::WeightsNeedEditing(subject) && !EditUntilAccepted(subject, ask, prompt))
        return;
    GradingOptions::SwitchToWeighted(doc, subject);
}

void CategoryWeightsStep::EditWeights(ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt)
{
    if (!subject.m_weighted)
        return;
    // An OK that changes nothing is accepted too; comparing with this copy then spares the
    // recalculation.
    const StoredWeights before(subject);
    if (EditUntilAccepted(subject, ask, prompt) && !before.Kept())
        GradingOptions::RecalculateSubject(doc, subject);
}

// Tries out the deletion and undoes it again. With weights 50, 30 and 20 and k = 3, the dialog
// covers the first two categories; entering 60 and 40 returns {60, 40}, while the subject is back
// at 50, 30 and 20.
std::optional<std::vector<int>> CategoryWeightsStep::WeightsWithout(
    CGBSubject& subject, int k, const Ask& ask, Prompt* prompt)
{
    CGBCategory* category = subject.Category(k);
    if (!category || !subject.m_weighted || !OtherIncluded(subject, k))
        return std::vector<int>();
    // The dialog goes over the categories that stay; the subject keeps its own weights
    // until the category goes.
    const StoredWeights before(subject);
    const std::uint8_t excluded = category->m_excluded;
    category->m_excluded = 1;
    std::fill(subject.m_weights.begin(), subject.m_weights.end(), 0u);
    std::optional<std::vector<int>> weights;
    // The percents have to be read before the old weights return below, or the rows would give
    // those instead.
    if (EditUntilAccepted(subject, ask, prompt))
        weights = Percents(GradingOptions::CategoryWeightRows(subject));
    // Both restores are needed after OK and Cancel alike. StoredWeights does not hold the
    // exclusion flag, and EditUntilAccepted made its own copy after the zeroing, so its undo only
    // leads back to the zeros.
    category->m_excluded = excluded;
    before.PutBack();
    return weights;
}

void CategoryWeightsStep::TakeAfterDelete(
    ClassRecords& doc, CGBSubject& subject, const std::vector<int>& weights, const Ask& ask, Prompt* prompt)
{
    if (!subject.m_weighted || subject.m_categoryCount == 0)
        return;
    // Empty weights mean that WeightsWithout had nothing to ask, so the dialog is shown now.
    if (weights.empty())
        EditOnce(subject, ask, prompt);
    else
        GradingOptions::ApplyCategoryWeights(subject, weights, prompt);
    GradingOptions::RecalculateSubject(doc, subject);
}

void CategoryWeightsStep::SetExcludedCategories(
    ClassRecords& doc, CGBSubject& subject, const std::vector<bool>& excluded, const Ask& ask, Prompt* prompt)
{
    if (!GradingOptions::SetExcludedCategories(doc, subject, excluded))
        return;
    EditOnce(subject, ask, prompt);
    // EditOnce's result is not looked at, so the grades are recalculated even when the weights
    // were refused.
    GradingOptions::RecalculateSubject(doc, subject);
}
