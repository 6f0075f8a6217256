#include "reports/ui/ReportViews.h"

#include "document/CGDoc.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportCommands.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "shell/ClassWindow.h"

#include <algorithm>

namespace {

using Grading = ReportKind::Grading;

// The report tabs of the strip in their order, with the classes that have each and, for a
// tab whose report is not built yet, the bar and command it will have.
struct StripTab {
    const char* title;
    Grading grading;
    int contextBar;
    int command;
};

const StripTab kStrip[] = {
    {"Report Card #1", Grading::Traditional, CONTEXT_BAR_REPORT_CARD1, 0},
    {"Report Card #2", Grading::Traditional, CONTEXT_BAR_REPORT_CARD2, 0},
    {"Report Card", Grading::StandardsBased, CONTEXT_BAR_REPORT_CARD1, 0},
    {"Student Report", Grading::All, CONTEXT_BAR_STUDENT_CARD, 0},
    {"Subject Report", Grading::All, CONTEXT_BAR_STUDENT_REPORT, ID_SUBJECT_REPORT},
    {"Proficiency", Grading::All, CONTEXT_BAR_CUTOFF_REPORT, ID_PROFICIENCY_REPORT},
    {"Deficiency", Grading::All, CONTEXT_BAR_CUTOFF_REPORT, ID_DEFICIENCY_REPORT},
    {"Assignment Report", Grading::All, CONTEXT_BAR_ASSIGNMENT_REPORT, ID_ASSIGNMENT_REPORT},
    {"Missing Assignments", Grading::All, CONTEXT_BAR_MISSING, 0},
};

void Offer(ClassView& view, Grading grading)
{
    if (grading != Grading::All)
        view.offered = [grading](const CGDoc& doc) { return (doc.m_standardsBased != 0) == (grading == Grading::StandardsBased); };
}

// A tab whose report is not built: shown, disabled, showing nothing.
ClassView Unbuilt(const StripTab& tab)
{
    ClassView view;
    view.tab = QString::fromLatin1(tab.title);
    view.contextBar = tab.contextBar;
    view.command = tab.command;
    Offer(view, tab.grading);
    return view;
}

const ReportKind* KindWithTab(const QString& title, Grading grading)
{
    for (const ReportKind* kind : ReportKinds::All()) {
        if (kind->view && kind->tab == title && kind->grading == grading)
            return kind;
    }
    return nullptr;
}

bool InStrip(const ReportKind& kind)
{
    return std::any_of(std::begin(kStrip), std::end(kStrip), [&kind](const StripTab& tab) {
        return kind.tab == QLatin1String(tab.title) && kind.grading == tab.grading;
    });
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
    return CGBReportKindPane::Following(new CGBReportKindPane(kind, request()), frame, request);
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
    // A report pane is kept: laid out again only when what it shows changed.
    view.showAgain = [shown, parts](QWidget& widget, ClassWindow& frame) {
        if (auto* pane = dynamic_cast<CGBReportKindPane*>(&widget))
            pane->ShowAgain(RequestFor(*shown, parts, frame));
    };
    return view;
}

std::vector<ClassView> ReportViews::Entries(const Parts& parts)
{
    std::vector<ClassView> views;
    for (const StripTab& tab : kStrip) {
        const ReportKind* kind = KindWithTab(QString::fromLatin1(tab.title), tab.grading);
        views.push_back(kind ? ViewOf(*kind, parts) : Unbuilt(tab));
    }
    for (const ReportKind* kind : ReportKinds::All()) {
        if (kind->view && !InStrip(*kind))
            views.push_back(ViewOf(*kind, parts));
    }
    return views;
}
