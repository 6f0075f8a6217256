/*
 * Fills a class window's command set with the graphs, the curve tool and its Done button. Graphs
 * that need an assignment or a student first test what the grid has chosen; a refusal shows a
 * warning and leaves the view alone, otherwise Show looks up the view registered for the command.
 * ShowCurve and CloseCurve work as a pair through m_savedView.
 */
#include "graphs/ui/GraphCommands.h"

#include "document/CGDoc.h"
#include "graphs/ScoreCurve.h"
#include "graphs/ui/GraphViews.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ShellTexts.h"

namespace {

const QString kSelectStudent = QStringLiteral("Please open an assignment category and select a student");
const QString kSelectAssignment = QStringLiteral("Please select an assignment");

// Shows nothing when no prompt is set. Returning void lets a caller warn and leave in one
// statement.
void Warn(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, text, Prompt::Icon::Warning);
}

} // namespace

GraphCommands::GraphCommands(ClassWindow& frame)
    : m_frame(frame)
{
    const auto open = ClassCommandRules::ClassOpen(frame);
    std::vector<Row> rows;
    for (const GraphViews::GraphEntry& graph : GraphViews::Graphs()) {
        // The action keeps its own copy of the entry, as it runs after the loop has ended. The
        // class graphs need no choice and go straight to Show.
        rows.push_back({.id = graph.command, .run = [this, graph] {
            const bool assignment = graph.kind == ClassGraphs::Kind::AssignmentBar
                || graph.kind == ClassGraphs::Kind::AssignmentPie;
            if (assignment && !AssignmentChosen(false))
                return Warn(kSelectAssignment);
            if (graph.kind == ClassGraphs::Kind::StudentProgress && !StudentChosen())
                return Warn(kSelectStudent);
            Show(graph.command);
        }, .enabled = open});
    }
    // The toolbar's Graphs button only opens the menu of the graphs above.
    rows.push_back({.id = ID_DISPLAY_GRAPHS, .run = [] {}, .enabled = open});
    rows.push_back({.id = ID_GRADING_CURVE_ASSIGNMENT, .run = [this] { ShowCurve(); }, .enabled = open});
    // Done is handled here and not by CurvePane, because the view to return to is kept here.
    rows.push_back({.id = IDC_CURVE_DONE, .run = [this] { CloseCurve(); }, .enabled = open});
    SetRows(std::move(rows));
}

int GraphCommands::DisplayMode() const
{
    return m_frame.DisplayMode();
}

// With a grid cursor, the names pane is refused, and so is the Summary (category 1 in the grid
// view) unless allowed. Without a cursor, a display mode above 0 is refused. Passing that is not
// enough: the column must also be 0 or more.
bool GraphCommands::AssignmentChosen(bool summaryAllowed) const
{
    const CGDoc& doc = *m_frame.Document();
    const ClassWindow::GridCursor cursor = m_frame.Cursor();
    const bool summary = DisplayMode() == VIEW_GRID && doc.m_currentCategory == 1;
    const bool refused = cursor ? cursor.pane == ClassWindow::GridCursor::Pane::Names || (summary && !summaryAllowed)
                                : DisplayMode() > 0;
    return !refused && GraphViews::ChoiceOf(m_frame).column >= 0;
}

// The current student must be an index into m_students, so a class without students fails at once.
// After that a cursor counts anywhere but in the Summary's grid, and no cursor only in a display
// mode of 0 or below.
bool GraphCommands::StudentChosen() const
{
    const CGDoc& doc = *m_frame.Document();
    if (doc.m_currentStudent < 0 || doc.m_currentStudent >= int(doc.m_students.size()))
        return false;
    if (m_frame.Cursor())
        return !(DisplayMode() == VIEW_GRID && doc.m_currentCategory == 1);
    return DisplayMode() <= 0;
}

void GraphCommands::Show(int command)
{
    const ClassView* view = ClassViewRegistry::Installed().ForCommand(command);
    if (!view)
        return;
    m_frame.ShowClassView(*view);
}

void GraphCommands::ShowCurve()
{
    // The Summary's cells are results the grades overwrite: there is nothing to curve.
    const ClassGraphs::Choice choice = GraphViews::ChoiceOf(m_frame);
    CGDoc& doc = *m_frame.Document();
    // This ScoreCurve is built only to ask whether the choice can be curved, then dropped; the
    // pane makes its own.
    if (!AssignmentChosen(true) || !ScoreCurve(doc, doc.SubjectInFront(), choice.category, choice.column).IsValid())
        return Warn(ScoreCurve::kSelectAssignment);
    // Has to be read before Show replaces the view.
    m_savedView = DisplayMode();
    Show(ID_GRADING_CURVE_ASSIGNMENT);
}

void GraphCommands::CloseCurve()
{
    // The tool took the second slot's place: a report shown before it is gone.
    m_frame.ShowView(m_savedView == VIEW_OTHER ? VIEW_GRID : m_savedView);
    m_frame.ShowCategory(m_frame.Document()->m_currentCategory);
}
