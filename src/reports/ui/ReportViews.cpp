#include "reports/ui/ReportViews.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

using Grading = ReportKind::Grading;

// The most score cells a report tab's click calculates itself while the window works ahead:
// unread cells in fresh memory cost about a tenth of a microsecond each, so that these hold
// the window for a few milliseconds, within half a frame at 60 Hz. A report that needs more
// waits for the work ahead, which calculates them a step at a time.
constexpr std::size_t kCellsCalculatedInAClick = 50'000;
using Buttons = std::vector<ContextBarButtonDef>;

Buttons Join(Buttons a, const Buttons& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Buttons Without(Buttons buttons, std::initializer_list<const char*> captions)
{
    for (const char* caption : captions)
        std::erase_if(
            buttons, [caption](const ContextBarButtonDef& b) { return b.caption == QLatin1String(caption); });
    return buttons;
}

const Buttons& StudentReportButtons()
{
    static const Buttons buttons = {
        {QStringLiteral("Print Student"), ID_FILE_PRINT},
        {QStringLiteral("Print Class"), IDC_PRINT_CLASS},
        {QStringLiteral("Customize Report"), IDC_CUSTOMIZE_REPORT},
        {QStringLiteral("Web Page"), IDC_WEB_PAGE},
        {QStringLiteral("E-Mail Student"), IDC_EMAIL_STUDENT},
        {QStringLiteral("E-Mail Class"), IDC_EMAIL_CLASS},
        {QStringLiteral("Add Comments"), ID_GRADING_REPORT_COMMENTS},
        {QStringLiteral("Show IDs"), IDC_SHOW_IDS},
        {QStringLiteral("Font"), IDC_REPORT_FONT},
    };
    return buttons;
}

Buttons ReportCard1Buttons()
{
    return Join(Without(StudentReportButtons(), {"Customize Report"}),
        {{QStringLiteral("Display Terms"), IDC_DISPLAY_TERMS}, {QStringLiteral("Select Subjects"), IDC_SELECT_SUBJECTS}});
}

void Offer(ClassView& view, Grading grading)
{
    if (grading != Grading::All)
        view.offered = [grading](const CGDoc& doc) { return (doc.m_standardsBased != 0) == (grading == Grading::StandardsBased); };
}

// Where a kind's view goes: the tabs with a place in the order of their places, then the
// other kinds.
int Place(const ReportKind& kind)
{
    return kind.tabPlace > 0 ? kind.tabPlace : std::numeric_limits<int>::max();
}

// The request of a kind for what the window shows; a report of one day takes the day the
// window marks.
ReportRequest RequestFor(const ReportKind& kind, const ReportViews::Parts& parts, const ClassWindow& frame)
{
    ReportRequest request = ReportCommands::WindowRequest(frame, kind);
    if (kind.Takes(ReportKind::kDay) && parts.day)
        request.day = parts.day(frame).value_or(QString());
    return request;
}

// The pane of a kind for what the window shows, following the class's report settings.
CGBReportKindPane* ReportViewPane(const ReportKind& kind, const ReportViews::Parts& parts, ClassWindow& frame)
{
    const auto request = [&kind, parts, &frame] { return RequestFor(kind, parts, frame); };
    if (kind.scope == ReportKind::Scope::Student && parts.studentPane)
        return CGBReportKindPane::Following(parts.studentPane(kind, frame), frame, request);
    return CGBReportKindPane::Following(new CGBReportKindPane(kind, request(), frame), frame, request);
}

} // namespace

ClassView ReportViews::ViewOf(const ReportKind& kind, const Parts& parts)
{
    // A kind without a tab is a view that only its command shows.
    ClassView view = ClassView::Tool(kind.tab.isEmpty() ? kind.name : kind.tab, kind.contextBar, kind.command);
    if (!kind.tab.isEmpty())
        view.kind = ClassView::Kind::Report;
    Offer(view, kind.grading);
    const ReportKind* shown = &kind;
    view.makeWidget = [shown, parts](ClassWindow& frame) -> QWidget* { return ReportViewPane(*shown, parts, frame); };
    view.needsWorkAhead = [shown](const ClassWindow& frame) {
        return frame.Document()
            && ReportGrades::CellsToCalculate(*frame.Document(), *shown, AppState::Global().excuseMissingAssignments)
            > kCellsCalculatedInAClick;
    };
    // A report pane is kept: laid out again only when what it shows changed.
    view.showAgain = [shown, parts](QWidget& widget, ClassWindow& frame) {
        if (auto* pane = dynamic_cast<CGBReportKindPane*>(&widget))
            pane->ShowAgain(RequestFor(*shown, parts, frame));
    };
    return view;
}

std::vector<ClassView> ReportViews::Entries(const Parts& parts)
{
    std::vector<const ReportKind*> kinds;
    for (const ReportKind* kind : ReportKinds::All()) {
        if (kind->view)
            kinds.push_back(kind);
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const ReportKind* a, const ReportKind* b) { return Place(*a) < Place(*b); });
    std::vector<ClassView> views;
    for (const ReportKind* kind : kinds)
        views.push_back(ViewOf(*kind, parts));
    return views;
}

std::vector<ContextBarDef> ReportViews::Bars()
{
    const Buttons print = {{QStringLiteral("Print"), ID_FILE_PRINT}};
    return {
        {CONTEXT_BAR_STUDENT_REPORT, 4106, StudentReportButtons()},
        {CONTEXT_BAR_ASSIGNMENT_REPORT, 4189,
            {{QStringLiteral("Print Report"), ID_FILE_PRINT},
                {QStringLiteral("Use Student Numbers"), IDC_USE_STUDENT_NUMBERS},
                {QStringLiteral("Sort"), IDC_SORT_REPORT}, {QStringLiteral("Rank"), IDC_RANK_REPORT},
                {QStringLiteral("Web Page"), IDC_WEB_PAGE}, {QStringLiteral("Font"), IDC_REPORT_FONT}}},
        {CONTEXT_BAR_CUTOFF_REPORT, 216,
            Join(StudentReportButtons(), {{QStringLiteral("Set Cutoff"), IDC_SET_CUTOFF}})},
        {CONTEXT_BAR_PRINT, 4191, print},
        {CONTEXT_BAR_REPORT_CARD1, 281, ReportCard1Buttons()},
        {CONTEXT_BAR_MISSING, 290,
            Join(Without(ReportCard1Buttons(), {"Add Comments", "Display Terms", "Select Subjects"}),
                {{QStringLiteral("Display Late and Incomplete Assignments"), IDC_DISPLAY_LATE_INCOMPLETE}})},
        {CONTEXT_BAR_STATISTICS, 363, print},
        {CONTEXT_BAR_STUDENT_CARD, 365, Without(ReportCard1Buttons(), {"Display Terms"})},
        {CONTEXT_BAR_REPORT_CARD2, 103,
            {{QStringLiteral("Print Student"), ID_FILE_PRINT},
                {QStringLiteral("Print Class"), IDC_PRINT_CLASS},
                {QStringLiteral("Configure"), IDC_CONFIGURE_REPORT_CARD2}}},
    };
}
