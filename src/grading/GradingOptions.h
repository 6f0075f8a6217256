#pragma once

#include <QString>

#include <vector>

struct AppState;
class CGBCategory;
class CGBSubject;
class ClassRecords;
class Profile;
class Prompt;

// The grading options of a class and what changing each of them does to the class: the
// Grading menu's commands and the grid bar's display buttons after their dialogs. Each
// operation changes the records, clears the grades-up-to-date latch where the grades may
// change and recalculates; the menus, dialogs and panes around them belong to the UI.
class GradingOptions
{
public:
    // ---- Drop Low Score
    // One count per category of the current subject; a count other than 0 drops.
    static void SetDropCounts(ClassRecords& doc, const std::vector<int>& counts);
    // "Drop Lowest Score" while a category of the subject drops, else " ".
    static QString DropStatusText(const CGBSubject& subject);

    // ---- category weights
    // The rows of the weights dialog: each category that is not excluded with its stored
    // weight in whole percent. The weight list is first sized to the categories.
    struct WeightRow {
        QString name;
        int percent = 0;
    };
    static std::vector<WeightRow> CategoryWeightRows(CGBSubject& subject);
    // Stores the rows' percents (one per row above, in order; an excluded category gets 0).
    // True when they total 100, or, with a message, when every category is excluded; false
    // with "Category weights must total 100" otherwise: the dialog is shown again. The
    // messages go through the prompt (when there is one).
    static bool ApplyCategoryWeights(ClassRecords& doc, const std::vector<int>& percents, Prompt* prompt);
    // True when the weights of the included categories do not total 100 percent.
    static bool WeightsNeedEditing(const CGBSubject& subject);

    // ---- weighting of the current subject (the weights are in order beforehand)
    static void SwitchToWeighted(ClassRecords& doc);
    static void SwitchToUnweighted(ClassRecords& doc);
    // " Unweighted Points " or "  Weighted Categories".
    static QString WeightingStatusText(const CGBSubject& subject);

    // ---- Excuse Categories: one flag per category; an excluded category loses its
    // weight. True when an exclusion changed in a weighted subject: its weights need the
    // weights dialog once.
    static bool SetExcludedCategories(ClassRecords& doc, const std::vector<bool>& excluded);

    // ---- Excuse Empty Categories (per class) and Don't Excuse Missing Assignments
    static void ToggleExcuseEmptyCategories(ClassRecords& doc);
    // Switches the program's missing-work switch (SetCountMissingAsZero) and recalculates.
    static void ToggleExcuseMissing(ClassRecords& doc, AppState& program);
    // The program-wide switch: missing assignments count as zero, or are excused;
    // kept in the profile ("Version"/"HS" 1 when they count as zero) for every class.
    static void SetCountMissingAsZero(AppState& program, bool countAsZero);

    // ---- Show Decimal Places: 0, 1 or 2 (false for another value). The score texts follow
    // at once; the summary takes them at the next calculation. The class is marked modified
    // with its grades left up to date.
    static bool SetDecimalPlaces(ClassRecords& doc, int places);
    // ---- display mode of a category's grid (DISPLAY_POINTS .. DISPLAY_POINTS_LETTERS)
    static void SetDisplayMode(ClassRecords& doc, CGBCategory& category, int mode);
    // Every score cell's percent text from its points, or its points from its percent
    // text, against its column's maximum; nothing while a calculation of the current
    // subject that stopped at the missing-maximum warning holds its latch.
    static void UpdateCategoryPercents(const ClassRecords& doc, CGBCategory& category);
    static void UpdateCategoryPoints(const ClassRecords& doc, CGBCategory& category);

    // ---- Grading Period Weights: one weight per grading period, in whole percent, for every
    // command that asks them (Grading Period Weights, New Grading Period, Add Subject). Two
    // periods total 100; more total 200, two semesters of 100; a single period takes any weight.
    static bool TermWeightsReachTotal(const std::vector<std::uint32_t>& weights);
    // Stores the weights (a negative one as 0) even when refused; true when they reach their
    // total, otherwise the teacher is told through the prompt (when there is one).
    static bool SetTermWeights(CGBSubject& subject, const std::vector<int>& weights, Prompt* prompt);
    static bool SetTermWeights(std::vector<std::uint32_t>& stored, const std::vector<int>& weights, Prompt* prompt);
    // Enables Grading Period Weights: some subject has term weights.
    static bool HasTermWeights(const ClassRecords& doc);

    // ---- Grading Scale, after its dialog (OK or Cancel): the scale edited becomes the
    // default in the profile given when asked, and the grades are recalculated.
    static void GradingScaleEdited(ClassRecords& doc, bool saveAsDefault, Profile* profile);
    // The rubric of a standards-based class padded to the 7 levels its dialog edits.
    static void PadRubricScale(ClassRecords& doc);

    // Marks the class modified, clears the latch and recalculates.
    static void Recalculate(ClassRecords& doc);
    // The same after a change of an option of the current subject alone: only that
    // subject's latch is cleared, the other subjects keep their grades, and what the
    // categories keep of their cells checks itself against the change.
    static void RecalculateSubject(ClassRecords& doc);
};
