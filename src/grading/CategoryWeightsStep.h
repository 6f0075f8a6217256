#pragma once

#include "grading/GradingOptions.h"

#include <functional>
#include <optional>
#include <vector>

class ClassRecords;

// The category weights as the teacher enters them: the weights dialog over the current
// subject's categories that are not excluded, shown again while the weights do not total
// 100, and the commands that need it (switching to weighted categories, Category Weights,
// excluding categories of a weighted subject).
class CategoryWeightsStep
{
public:
    // Shows the weights dialog with its rows pre-filled; the edited percents on OK, none
    // on Cancel.
    using Ask = std::function<std::optional<std::vector<int>>(const std::vector<GradingOptions::WeightRow>&)>;

    // One showing of the dialog. Cancel keeps the pre-filled weights, which are then
    // stored as if entered. True when the weights are accepted.
    static bool EditOnce(ClassRecords& doc, const Ask& ask);
    // The dialog until the weights are accepted.
    static void EditUntilAccepted(ClassRecords& doc, const Ask& ask);

    // Weighted Categories: the weights are asked for first when they do not total 100.
    static void SwitchToWeighted(ClassRecords& doc, const Ask& ask);
    // Category Weights: only a weighted subject has weights to edit.
    static void EditWeights(ClassRecords& doc, const Ask& ask);
    // Excuse Categories: one flag per category; a weighted subject whose exclusions changed
    // gets the weights dialog once.
    static void SetExcludedCategories(ClassRecords& doc, const std::vector<bool>& excluded, const Ask& ask);
};
