/*
 * Supplies the window's views and button bars for the graphs and the curve tool. Graphs is the one
 * list of kinds, commands and tab names: Entries makes a ClassView from each row, and
 * GraphCommands makes its menu rows from the same list. The panes are built only when a view's
 * makeWidget is called, from what ChoiceOf reads at that moment.
 */
#include "graphs/ui/GraphViews.h"

#include "document/CGDoc.h"
#include "graphs/ui/CurvePane.h"
#include "graphs/ui/GraphPane.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

// Built on the first call and kept, so the reference stays valid. A new kind listed here also
// needs a case in GraphChart::Make.
const std::vector<GraphViews::GraphEntry>& GraphViews::Graphs()
{
    static const std::vector<GraphEntry> graphs = {
        {ClassGraphs::Kind::ClassBar, ID_GRAPHS_CLASS_BAR_GRAPH, "Class Bar Graph"},
        {ClassGraphs::Kind::ClassPie, ID_GRAPHS_CLASS_PIE_CHART, "Class Pie Chart"},
        {ClassGraphs::Kind::AssignmentBar, ID_GRAPHS_ASSIGNMENT_BAR_GRAPH, "Assignment Bar Graph"},
        {ClassGraphs::Kind::AssignmentPie, ID_GRAPHS_ASSIGNMENT_PIE_CHART, "Assignment Pie Chart"},
        {ClassGraphs::Kind::StudentProgress, ID_GRAPHS_STUDENT_PROGRESS, "Student Progress"},
    };
    return graphs;
}

// The document counts the Summary as category 1, the graphs and the curve as element 0: category 2
// becomes 1, the first real one. A column below 0 means that none is chosen.
ClassGraphs::Choice GraphViews::ChoiceOf(const ClassWindow& frame)
{
    const CGDoc& doc = *frame.Document();
    ClassGraphs::Choice choice;
    choice.category = doc.m_currentCategory - 1;
    choice.student = doc.m_currentStudent;
    choice.column = -1;
    choice.column = frame.Cursor().column;
    return choice;
}

std::vector<ClassView> GraphViews::Entries()
{
    std::vector<ClassView> views;
    for (const GraphEntry& graph : Graphs()) {
        ClassView view = ClassView::Tool(QString::fromLatin1(graph.tab), CONTEXT_BAR_GRAPH, graph.command);
        // The kind is copied, since the function outlives the loop.
        view.makeWidget = [kind = graph.kind](ClassWindow& frame) -> QWidget* {
            // A graph shows the grades of now: the class graphs count their letters.
            CGDoc& doc = *frame.Document();
            // Has to come before Build, which would otherwise work from the grades of an earlier
            // calculation.
            ReportGrades::Calculate(doc, AppState::Global().excuseMissingAssignments,
                ReportGrades::SubjectShown(doc, ReportRequest::SubjectIndex(doc, doc.SubjectInFront())));
            return new GraphPane(ClassGraphs::Build(doc, doc.SubjectInFront(), kind, ChoiceOf(frame)), kind, frame);
        };
        views.push_back(view);
    }
    ClassView curve = ClassView::Tool(QStringLiteral("Curve Assignment"), CONTEXT_BAR_CURVE, ID_GRADING_CURVE_ASSIGNMENT);
    // The choice is passed on unchecked, because CurvePane itself shows a message when it names no
    // assignment.
    curve.makeWidget = [](ClassWindow& frame) -> QWidget* {
        const ClassGraphs::Choice choice = ChoiceOf(frame);
        return new CurvePane(frame, choice.category, choice.column);
    };
    views.push_back(curve);
    return views;
}

// The ids have to match commands in the sets: CurvePane runs the curve bar's buttons except Done,
// which GraphCommands runs.
std::vector<ContextBarDef> GraphViews::Bars()
{
    return {
        {CONTEXT_BAR_GRAPH, 4190, {{QStringLiteral("Print"), ID_FILE_PRINT}}},
        {CONTEXT_BAR_CURVE, 4196,
            {{QStringLiteral("Display Curve"), IDC_DISPLAY_CURVE}, {QStringLiteral("Curve Assignment"), IDC_CURVE_APPLY},
                {QStringLiteral("Restore Assignment"), IDC_RESTORE_ASSIGNMENT},
                {QStringLiteral("Round To Wholes"), IDC_ROUND_TO_WHOLES},
                {QStringLiteral("Done"), IDC_CURVE_DONE}}},
    };
}
