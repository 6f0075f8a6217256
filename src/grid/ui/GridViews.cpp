/*
 * Builds the tables that describe the grid's views and their button bar. A ClassView carries
 * callbacks: offered tells whether a class gets a summary, and makePanes puts the header and body
 * panes into the split. The conditions of the three summaries exclude one another and leave no
 * gap, so exactly one fits a class at a time.
 */
#include "grid/ui/GridViews.h"

#include "document/CGDoc.h"
#include "grid/ui/CGBAssignPane.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/CGBSumPaneHeader.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/ContextBarTable.h"

namespace {

// A class without a subject in front counts as unweighted, so it gets the total points summary
// unless it is standards-based.
bool Weighted(const CGDoc& doc)
{
    return doc.SubjectInFront() && doc.SubjectInFront()->m_weighted;
}

// The summary of one grading system; it calculates the grades first when Auto
// Calculate is on.
ClassView Summary(SummaryLayout::System system, std::function<bool(const CGDoc&)> offered)
{
    ClassView view;
    view.kind = ClassView::Kind::Summary;
    view.tab = QStringLiteral("Grade Summary");
    view.contextBar = CONTEXT_BAR_GRID;
    view.offered = std::move(offered);
    // The system is captured by value because the callback runs after Summary has returned.
    view.makePanes = [system](CGBSplit& split, CGDoc& doc) {
        if (AppState::Global().autoCalculate)
            doc.CalculateGrades(true);
        // Header and body must be given the same system, or their columns would describe different
        // summaries.
        split.ReplaceView(CGBSplit::HeaderSlot, new CGBSumPaneHeader(&doc, &split, system));
        split.ReplaceView(CGBSplit::BodySlot, new CGBSumPane(&doc, &split, system));
    };
    return view;
}

} // namespace

std::vector<ClassView> GridViews::Entries()
{
    ClassView category;
    category.kind = ClassView::Kind::Category;
    category.contextBar = CONTEXT_BAR_GRID;
    // Captures nothing: split and document arrive as arguments, so the entry is not tied to one
    // window.
    category.makePanes = [](CGBSplit& split, CGDoc& doc) {
        split.ReplaceView(CGBSplit::HeaderSlot, new CGBAssignPane(&doc, &split));
        split.ReplaceView(CGBSplit::BodySlot, new CGBGradePane(&doc, &split));
    };
    // The standards test comes before the weighting: a standards-based class with a weighted
    // subject matches only the first entry, as the other two require m_standardsBased to be 0.
    return {
        Summary(SummaryLayout::System::Rubric, [](const CGDoc& doc) { return doc.m_standardsBased != 0; }),
        Summary(SummaryLayout::System::Weighted,
            [](const CGDoc& doc) { return !doc.m_standardsBased && Weighted(doc); }),
        Summary(SummaryLayout::System::TotalPoints,
            [](const CGDoc& doc) { return !doc.m_standardsBased && !Weighted(doc); }),
        category,
    };
}

// The id ties the bar to its views: it has to equal the contextBar set in Summary and Entries,
// which the summaries and the category view share.
std::vector<ContextBarDef> GridViews::Bars()
{
    return {
        {CONTEXT_BAR_GRID, 4104,
            {{QStringLiteral("Student Information"), ID_STUDENT_INFO},
                {QStringLiteral("Assignment Information"), ID_ASSIGNMENT_INFO},
                {QStringLiteral("What If?"), IDC_WHAT_IF},
                {QStringLiteral("Display\nStudent ID's"), IDC_DISPLAY_STUDENT_IDS},
                {QStringLiteral("Percents"), IDC_DISPLAY_PERCENTS},
                {QStringLiteral("Letters"), IDC_DISPLAY_LETTERS},
                {QStringLiteral("Points/Percents"), IDC_DISPLAY_POINTS_PERCENTS},
                {QStringLiteral("Points/Letters"), IDC_DISPLAY_POINTS_LETTERS},
                {QStringLiteral("Points"), IDC_DISPLAY_POINTS},
                {QStringLiteral("Color Grades"), ID_GRADING_COLOR_CODE_GRADES}}},
    };
}
