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
// change and recalculates; the menus, dialogs and panes around them belong to the UI. An
// option of one subject is changed in the subject the caller names (the window names the
// subject it shows); a switch of the whole class recalculates the subject `shown`, when
// the caller shows one.
class GradingOptions
{
public:
    // ---- Drop Low Score
    // One count per category of the subject; a count other than 0 drops. Counts as they
    // were leave the class as it is.
    static void SetDropCounts(ClassRecords& doc, CGBSubject& subject, const std::vector<int>& counts);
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
    // Stores the rows' percents in the subject (one per row above, in order; an excluded
    // category gets 0). True when they total 100, or, with a message, when every category is
    // excluded; false with "Category weights must total 100" otherwise: the dialog is shown
    // again. The messages go through the prompt (when there is one).
    static bool ApplyCategoryWeights(CGBSubject& subject, const std::vector<int>& percents, Prompt* prompt);
    // True when the weights of the included categories do not total 100 percent.
    static bool WeightsNeedEditing(const CGBSubject& subject);

    // ---- weighting of a subject (the weights are in order beforehand); the weighting it
    // has already leaves the class as it is
    static void SwitchToWeighted(ClassRecords& doc, CGBSubject& subject);
    static void SwitchToUnweighted(ClassRecords& doc, CGBSubject& subject);
    // " Unweighted Points " or "  Weighted Categories".
    static QString WeightingStatusText(const CGBSubject& subject);

    // ---- Excuse Categories: one flag per category of the subject; an excluded category
    // loses its weight. Nothing changes, and the grades stand, when every flag is as it
    // was. True when an exclusion changed in a weighted subject: its weights need the
    // weights dialog once.
    static bool SetExcludedCategories(
        ClassRecords& doc, CGBSubject& subject, const std::vector<bool>& excluded);

    // ---- Excuse Empty Categories (per class) and Don't Excuse Missing Assignments
    static void ToggleExcuseEmptyCategories(ClassRecords& doc, CGBSubject* shown);
    // Switches the program's missing-work switch (SetCountMissingAsZero) and recalculates.
    static void ToggleExcuseMissing(ClassRecords& doc, CGBSubject* shown, AppState& program);
    // The program-wide switch: missing assignments count as zero, or are excused;
    // kept in the profile ("Version"/"HS" 1 when they count as zero) for every class.
    static void SetCountMissingAsZero(AppState& program, bool countAsZero);

    // ---- Show Decimal Places: 0, 1 or 2 (false for another value), for the class. The score
    // texts of the subject follow at once; the summary takes them at the next calculation.
    // The class is marked modified with its grades left up to date; the places it has
    // already leave it as it is.
    static bool SetDecimalPlaces(ClassRecords& doc, CGBSubject& subject, int places);
    // ---- display mode of the grid of a category of the subject (DISPLAY_POINTS ..
    // DISPLAY_POINTS_LETTERS); the mode it has already changes nothing
    static void SetDisplayMode(ClassRecords& doc, const CGBSubject& subject, CGBCategory& category, int mode);
    // Every score cell's percent text from its points, or its points from its percent
    // text, against its column's maximum; nothing while a calculation of the subject that
    // stopped at the missing-maximum warning holds its latch.
    static void UpdateCategoryPercents(const CGBSubject& subject, CGBCategory& category);
    static void UpdateCategoryPoints(const CGBSubject& subject, CGBCategory& category);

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

    // ---- Grading Scale, after its dialog (OK or Cancel): the scale edited (the rubric of a
    // standards-based class, else the letter scale of the subject shown) becomes the default
    // in the profile given when asked. A changed scale recalculates the grades; a scale as
    // it was leaves the class as it is, its grades calculated only when they are due.
    static void GradingScaleEdited(
        ClassRecords& doc, CGBSubject* shown, bool changed, bool saveAsDefault, Profile* profile);
    // The rubric of a standards-based class padded to the 7 levels its dialog edits.
    static void PadRubricScale(ClassRecords& doc);

    // Marks the class modified, clears every latch and recalculates the subject shown.
    static void Recalculate(ClassRecords& doc, CGBSubject* shown);
    // The same after a change of an option of the subject alone: only its latch is
    // cleared, the other subjects keep their grades, and what the categories keep of their
    // cells checks itself against the change.
    static void RecalculateSubject(ClassRecords& doc, CGBSubject& subject);
};
