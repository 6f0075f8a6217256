#pragma once

#include "grading/GradingOptions.h"

#include <functional>
#include <optional>
#include <vector>

class CGBSubject;
class ClassRecords;
class Prompt;

// The category weights as the teacher enters them: the weights dialog over the categories
// of a subject that are not excluded, shown again while the weights of an OK do not
// total 100, and the commands that need it (switching to weighted categories, Category
// Weights, deleting a category of a weighted subject, excluding categories of one). What
// the weights refused say goes through the prompt given (when there is one).
class CategoryWeightsStep
{
public:
    // Shows the weights dialog with its rows pre-filled; the edited percents on OK, none
    // on Cancel.
    using Ask = std::function<std::optional<std::vector<int>>(const std::vector<GradingOptions::WeightRow>&)>;

    // One showing of the dialog. Cancel keeps the pre-filled weights, which are then
    // stored in the subject as if entered. True when the weights are accepted.
    static bool EditOnce(CGBSubject& subject, const Ask& ask, Prompt* prompt);
    // The dialog until an OK's weights are accepted: true then. Cancel puts back the weights
    // from before the first showing: false.
    static bool EditUntilAccepted(CGBSubject& subject, const Ask& ask, Prompt* prompt);

    // Weighted Categories: the weights are asked for first when they do not total 100;
    // Cancel leaves the subject unweighted.
    static void SwitchToWeighted(ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt);
    // Category Weights: only a weighted subject has weights to edit; weights that changed
    // recalculate the grades, and Cancel or the same weights leave the class as it is.
    static void EditWeights(ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt);
    // Delete Category (k from 1), before the category goes: in a weighted subject the weights
    // of the categories that stay and count, asked with the weights started again from 0 (a
    // delete empties them) until an OK's weights total 100. None on Cancel, the subject's
    // weights as they were; empty when there is nothing to ask.
    static std::optional<std::vector<int>> WeightsWithout(
        CGBSubject& subject, int k, const Ask& ask, Prompt* prompt);
    // Once the category went: a weighted subject takes those weights; with none to take, the
    // dialog shows once over what is left (and says when nothing counts).
    static void TakeAfterDelete(ClassRecords& doc, CGBSubject& subject, const std::vector<int>& weights,
        const Ask& ask, Prompt* prompt);
    // Excuse Categories: one flag per category; a weighted subject whose exclusions changed
    // gets the weights dialog once.
    static void SetExcludedCategories(ClassRecords& doc, CGBSubject& subject,
        const std::vector<bool>& excluded, const Ask& ask, Prompt* prompt);
};
