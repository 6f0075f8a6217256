/*
 * Connects the grading commands to their dialogs and to the code that changes the class. The
 * constructor gives each command id a handler and a rule for when it is enabled; handlers rely on
 * those rules and dereference the document, and often the subject in front, without testing again.
 * A typical handler builds dialog rows from the subject, passes the accepted values to
 * GradingOptions or a weights step, and ends in ShowNewGrades. A handler that needs the grid
 * rebuilt sets m_rebuildPanes first, because ShowNewGrades reads that flag to decide whether a
 * repaint is enough.
 */
#include "grading/ui/GradingCommands.h"

#include "document/CGDoc.h"
#include "document/SubjectAveragesSwitch.h"
#include "grading/CategoryWeightsStep.h"
#include "grading/GradingOptions.h"
#include "grading/TermWeightsStep.h"
#include "grading/ui/CDialogDropLowScore.h"
#include "grading/ui/CGBDialogChangeWeights.h"
#include "grading/ui/CGBDialogDecimalPlaces.h"
#include "grading/ui/CGBDialogSetTermWeights.h"
#include "grading/ui/CGBExcuseCategories.h"
#include "grading/ui/ScoresReadAhead.h"
#include "grid/ui/ClassCommandRules.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

namespace {

// One value per category of the subject, in order, for a dialog's rows.
template <typename Value, typename Read>
std::vector<Value> PerCategory(const CGBSubject& subject, Read read)
{
    std::vector<Value> values;
    // Index 0 is skipped, so value i belongs to category i + 1; a null category gives a default
    // value instead of shifting the rest.
    for (std::size_t k = 1; k < subject.m_categories.size(); ++k)
        values.push_back(subject.m_categories[k] ? Value(read(*subject.m_categories[k])) : Value());
    return values;
}

QStringList CategoryNames(const CGBSubject& subject)
{
    // Built by the same helper as the dialog values, so names and values match row for row.
    const auto names = PerCategory<QString>(subject, [](const CGBCategory& category) { return category.GetName(); });
    return QStringList(names.begin(), names.end());
}

} // namespace

GradingCommands::GradingCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    const auto subject = ClassCommandRules::SubjectShown(frame);
    // subject() is tested first, so the pointer is followed only when a subject is shown.
    const auto weighted = [subject, &frame] { return subject() && frame.Document()->SubjectInFront()->m_weighted; };
    const auto command = [this](void (GradingCommands::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // A switch of what counts, followed by the new grades on screen.
    const auto toggle = [this, open](int id, std::function<void(CGDoc&)> change, std::function<bool()> checked) {
        return Row{.id = id,
            .run =
                [this, change] {
                    // The change is made before the redraw, so the grid is drawn from the new
                    // setting.
                    change(*m_frame.Document());
                    ShowNewGrades();
                },
            .enabled = open,
            .checked = std::move(checked)};
    };
    // Excuse Categories and Category Weights are never enabled together: one needs an unweighted
    // subject, the other a weighted one.
    SetRows({
        {.id = ID_CALCULATE_GRADES, .run = command(&GradingCommands::OnCalculateGrades), .enabled = open},
        {.id = ID_GRADING_DROP_LOW_SCORE, .run = command(&GradingCommands::OnDropLowScore), .enabled = subject},
        {.id = ID_GRADING_WEIGHTED_CATEGORIES,
            .run = command(&GradingCommands::OnWeightedCategories),
            .enabled = subject,
            .checked = weighted},
        {.id = ID_GRADING_UNWEIGHTED_POINTS,
            .run = command(&GradingCommands::OnUnweightedPoints),
            .enabled = subject,
            .checked = [subject, weighted] { return subject() && !weighted(); }},
        // Only a weighted subject has category weights to set.
        {.id = ID_GRADING_CATEGORY_WEIGHTS, .run = command(&GradingCommands::OnCategoryWeights), .enabled = weighted},
        {.id = ID_GRADING_EXCUSE_CATEGORIES,
            .run = command(&GradingCommands::OnExcuseCategories),
            .enabled = [subject, weighted] { return subject() && !weighted(); }},
        toggle(ID_GRADING_EXCUSE_EMPTY_CATEGORIES,
            [](CGDoc& doc) { GradingOptions::ToggleExcuseEmptyCategories(doc, doc.SubjectInFront()); },
            [&frame] { return frame.Document() && frame.Document()->m_excuseEmptyCategories != 0; }),
        toggle(ID_GRADING_DONT_EXCUSE_MISSING,
            [](CGDoc& doc) { GradingOptions::ToggleExcuseMissing(doc, doc.SubjectInFront(), doc.Program()); },
            [] { return !AppState::Global().excuseMissingAssignments; }),
        {.id = ID_GRADING_SHOW_DECIMAL_PLACES, .run = command(&GradingCommands::OnShowDecimalPlaces), .enabled = subject},
        {.id = ID_GRADING_PERIOD_WEIGHTS,
            .run = command(&GradingCommands::OnGradingPeriodWeights),
            .enabled = [&frame] { return frame.Document() && GradingOptions::HasTermWeights(*frame.Document()); }},
        {.id = ID_GRADING_DISPLAY_SUBJECT_AVERAGES,
            .run = command(&GradingCommands::OnDisplaySubjectAverages),
            .enabled = open,
            .checked = [&frame] { return frame.Document() && SubjectAveragesSwitch::Shown(*frame.Document()); },
            .visible = [&frame] { return frame.Document() && frame.Document()->m_standardsBased; }},
    });
    // The class's cells are read for its calculation while the window is idle.
    ScoresReadAhead::Start(frame);
}

void GradingCommands::OnCalculateGrades()
{
    // The open cell edit is ended before the grades are expired and calculated.
    m_frame.EndGridEdit();
    CGDoc& doc = *m_frame.Document();
    // The command calculates afresh even when the grades look up to date.
    if (doc.SubjectInFront())
        GradeCalculator::Expire(*doc.SubjectInFront());
    doc.CalculateGrades(true);
    ShowNewGrades();
}

void GradingCommands::OnDropLowScore()
{
    CGDoc& doc = *m_frame.Document();
    CGBSubject& subject = *doc.SubjectInFront();
    // Row i holds category i + 1, and Counts goes back to SetDropCounts in the same order.
    const auto counts = PerCategory<int>(subject, [](const CGBCategory& category) { return category.m_dropCount; });
    CDialogDropLowScore dialog(CategoryNames(subject), counts, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    GradingOptions::SetDropCounts(doc, subject, dialog.Counts());
    ShowNewGrades();
}

void GradingCommands::OnWeightedCategories()
{
    CGDoc& doc = *m_frame.Document();
    // The step puts up the dialog itself through Asking; its outcome is not read here, so the
    // grades are shown again even after Cancel.
    CategoryWeightsStep::SwitchToWeighted(
        doc, *doc.SubjectInFront(), CGBDialogChangeWeights::Asking(&m_frame), doc.Program().prompt);
    ShowNewGrades();
}

void GradingCommands::OnUnweightedPoints()
{
    CGDoc& doc = *m_frame.Document();
    GradingOptions::SwitchToUnweighted(doc, *doc.SubjectInFront());
    ShowNewGrades();
}

void GradingCommands::OnCategoryWeights()
{
    CGDoc& doc = *m_frame.Document();
    CategoryWeightsStep::EditWeights(
        doc, *doc.SubjectInFront(), CGBDialogChangeWeights::Asking(&m_frame), doc.Program().prompt);
    ShowNewGrades();
}

void GradingCommands::OnExcuseCategories()
{
    CGDoc& doc = *m_frame.Document();
    CGBSubject& subject = *doc.SubjectInFront();
    const auto excluded = PerCategory<bool>(subject, [](const CGBCategory& category) { return category.m_excluded != 0; });
    CGBExcuseCategories dialog(CategoryNames(subject), excluded, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    CategoryWeightsStep::SetExcludedCategories(
        doc, subject, dialog.Excluded(), CGBDialogChangeWeights::Asking(&m_frame), doc.Program().prompt);
    // The grid shown, summary or category, is rebuilt around the new grey marks.
    doc.m_rebuildPanes = 1;
    // Passing the current category makes the comparison in ShowNewGrades match, so the grid in
    // front is rebuilt: in category 3 it gets 3 and calls ShowCategory(3).
    ShowNewGrades(doc.m_currentCategory);
}

void GradingCommands::OnShowDecimalPlaces()
{
    CGDoc& doc = *m_frame.Document();
    CGBDialogDecimalPlaces dialog(doc.m_decimalPlaces, &m_frame);
    // The order matters: SetDecimalPlaces runs only after OK, and when it returns false the grid
    // is left as it is.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted
        || !GradingOptions::SetDecimalPlaces(doc, *doc.SubjectInFront(), dialog.Places()))
        return;
    // The geometry is refreshed before the repaint, so the new number of decimals is drawn in the
    // new layout.
    m_frame.RefreshGridGeometry();
    ShowNewGrades();
}

void GradingCommands::OnGradingPeriodWeights()
{
    QWidget* parent = m_frame.DialogParent();
    CGDoc& doc = *m_frame.Document();
    // The subject goes in as a pointer, not dereferenced, since this command is enabled by the
    // document and its term weights rather than by a subject shown.
    TermWeightsStep::Run(
        doc, doc.SubjectInFront(), CGBDialogSetTermWeights::Asking(parent), doc.Program().prompt);
    // Set whether the dialog ended in OK or Cancel, as the step's outcome is not read.
    doc.m_rebuildPanes = 1;
    ShowNewGrades();
}

void GradingCommands::OnDisplaySubjectAverages()
{
    SubjectAveragesSwitch::Toggle(*m_frame.Document());
    // The report in front is laid out again with or without the averages.
    Q_EMIT m_frame.ReportSettingsChanged();
}

// Rebuilds the panes only if the given category is the one in front and a rebuild was asked for;
// in every case the grid is repainted and the status updated.
void GradingCommands::ShowNewGrades(int category)
{
    const CGDoc& doc = *m_frame.Document();
    if (doc.m_currentCategory == category && doc.m_rebuildPanes)
        m_frame.ShowCategory(category);
    m_frame.RepaintGrid();
    m_frame.UpdateStatus();
}
