#include "grading/CategoryWeightsStep.h"

#include "model/CGBSubject.h"
#include "model/ClassRecords.h"

bool CategoryWeightsStep::EditOnce(ClassRecords& doc, const Ask& ask)
{
    if (!doc.m_pCurrentSubject)
        return true;
    const std::vector<GradingOptions::WeightRow> rows = GradingOptions::CategoryWeightRows(*doc.m_pCurrentSubject);
    std::vector<int> percents;
    for (const GradingOptions::WeightRow& row : rows)
        percents.push_back(row.percent);
    if (std::optional<std::vector<int>> entered = ask(rows))
        percents = std::move(*entered);
    return GradingOptions::ApplyCategoryWeights(doc, percents);
}

void CategoryWeightsStep::EditUntilAccepted(ClassRecords& doc, const Ask& ask)
{
    while (!EditOnce(doc, ask)) {
    }
}

void CategoryWeightsStep::SwitchToWeighted(ClassRecords& doc, const Ask& ask)
{
    if (!doc.m_pCurrentSubject)
        return;
    if (GradingOptions::WeightsNeedEditing(*doc.m_pCurrentSubject))
        EditUntilAccepted(doc, ask);
    GradingOptions::SwitchToWeighted(doc);
}

void CategoryWeightsStep::EditWeights(ClassRecords& doc, const Ask& ask)
{
    if (!doc.m_pCurrentSubject || !doc.m_pCurrentSubject->m_weighted)
        return;
    EditUntilAccepted(doc, ask);
    GradingOptions::RecalculateSubject(doc);
}

void CategoryWeightsStep::SetExcludedCategories(ClassRecords& doc, const std::vector<bool>& excluded, const Ask& ask)
{
    if (!GradingOptions::SetExcludedCategories(doc, excluded))
        return;
    EditOnce(doc, ask);
    GradingOptions::RecalculateSubject(doc);
}
