#include "reports/ui/ReportViews.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "reports/ClassStatistics.h"
#include "reports/ui/CGBAssignmentReportPane.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/ContextBarTable.h"

namespace {

enum class Classes { All, Traditional, StandardsBased };

ClassView Report(const char* tab, int contextBar, int command, Classes classes = Classes::All)
{
    ClassView view;
    view.tab = QString::fromLatin1(tab);
    view.contextBar = contextBar;
    view.command = command;
    if (classes != Classes::All) {
        const bool standards = classes == Classes::StandardsBased;
        view.offered = [standards](const CGDoc& doc) { return (doc.m_standardsBased != 0) == standards; };
    }
    return view;
}

ClassView AssignmentReportView()
{
    ClassView view = Report("Assignment Report", CONTEXT_BAR_ASSIGNMENT_REPORT, ID_ASSIGNMENT_REPORT);
    view.makeWidget = [](CChildFrame& frame) -> QWidget* {
        return new CGBAssignmentReportPane(*frame.Document(), ReportCommands::ChosenAssignment(frame),
            ReportFont::FromProfile(AppState::Global().profile));
    };
    return view;
}

// The statistics of the subject, in the grid font, shown from the summary by Assignment
// Information.
ClassView ClassStatisticsView()
{
    ClassView view = ClassView::Tool(QStringLiteral("Class Statistics"), CONTEXT_BAR_STATISTICS, ID_ASSIGNMENT_INFO);
    view.makeWidget = [](CChildFrame& frame) -> QWidget* {
        auto* pane = new CGBReportPane(ReportFont::ScreenSized(GridStyle::GridFont()));
        const CGDoc& doc = *frame.Document();
        pane->SetSource(
            [&doc](const FontMeasurer& measurer, const PageMetrics&) { return ClassStatistics::Layout(doc, measurer); });
        return pane;
    };
    return view;
}

} // namespace

std::vector<ClassView> ReportViews::Entries()
{
    return {
        Report("Report Card #1", CONTEXT_BAR_REPORT_CARD1, 0, Classes::Traditional),
        Report("Report Card #2", CONTEXT_BAR_REPORT_CARD2, 0, Classes::Traditional),
        Report("Report Card", CONTEXT_BAR_REPORT_CARD1, 0, Classes::StandardsBased),
        Report("Student Report", CONTEXT_BAR_STUDENT_CARD, 0),
        Report("Subject Report", CONTEXT_BAR_STUDENT_REPORT, ID_SUBJECT_REPORT),
        Report("Proficiency", CONTEXT_BAR_CUTOFF_REPORT, ID_PROFICIENCY_REPORT),
        Report("Deficiency", CONTEXT_BAR_CUTOFF_REPORT, ID_DEFICIENCY_REPORT),
        AssignmentReportView(),
        Report("Missing Assignments", CONTEXT_BAR_MISSING, 0),
        ClassStatisticsView(),
    };
}
