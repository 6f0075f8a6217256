/*
 * Ties one report kind to the class window and decides when its report must be laid out again. Two
 * requests are kept: m_request is what the layout reads, including the pane's own numbers and
 * order, while m_windowRequest is what the window last asked for and serves for comparison. Each
 * layout also records the change counts of the class and the profile. After a command, Following
 * compares those counts and the font through Stale, and only then asks for a new request and
 * passes it to ShowAgain.
 */
#include "reports/ui/CGBReportKindPane.h"

#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportPageSaver.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ShellTexts.h"

// The request is copied into m_request before it is moved into m_windowRequest; this depends on
// the order in which the two members are declared.
CGBReportKindPane::CGBReportKindPane(const ReportKind& kind, ReportRequest request, ClassWindow& frame)
    : CGBReportPane(FontFor(kind))
    , m_kind(kind)
    , m_frame(frame)
    , m_request(request)
    , m_windowRequest(std::move(request))
{
    // The source reads m_request when it is called, so changing the request and calling Relayout
    // is enough. SetSource lays out at once, which also fills m_laidOut.
    SetSource([this](const FontMeasurer& measurer, const PageMetrics& page) {
        return m_kind.layout(m_request, measurer, page);
    });
    SetCommand({.id = ID_FILE_PRINT, .run = [this] { Print(m_frame.Printer(), {.parent = this}); }});
}

void CGBReportKindPane::ShowAgain(ReportRequest request)
{
    const ReportFont font = FontFor(m_kind);
    const bool newFont = font != Font();
    // The comparison uses m_windowRequest because m_request holds the pane's own choices: after a
    // switch to numbers, it could differ from an otherwise unchanged window request and force a
    // needless layout.
    if (!newFont && request == m_windowRequest && ReadsNow() == m_laidOut)
        return;
    if (newFont)
        SetReportFont(font);
    // Stored before the pane's numbers and order are written over it, so the next comparison sees
    // the request as the window made it.
    m_windowRequest = request;
    request.showNumbers = m_request.showNumbers;
    request.order = m_request.order;
    m_request = std::move(request);
    Relayout();
}

void CGBReportKindPane::Relayout()
{
    // Every layout comes through this override, including the one after the Font command, so the
    // counts always match the latest layout.
    m_laidOut = ReadsNow();
    CGBReportPane::Relayout();
}

bool CGBReportKindPane::Stale() const
{
    return ReadsNow() != m_laidOut || FontFor(m_kind) != Font();
}

CGBReportKindPane::Reads CGBReportKindPane::ReadsNow() const
{
    const Profile* profile = m_request.profile;
    return {.classChanges = m_request.doc ? m_request.doc->Changes() : 0, .profileChanges = profile ? profile->Changes() : 0};
}

void CGBReportKindPane::SetStudent(int row)
{
    // Both requests take the row. If only m_request went from student 3 to 5, a window request for
    // 3 would still equal m_windowRequest and ShowAgain would leave 5 on show.
    m_request.student = row;
    m_windowRequest.student = row;
    Relayout();
}

void CGBReportKindPane::Reset(ReportRequest request)
{
    m_request = request;
    m_windowRequest = std::move(request);
    Relayout();
}

CGBReportKindPane* CGBReportKindPane::Following(CGBReportKindPane* pane, ClassWindow& frame, WindowRequest request)
{
    const auto inFront = [pane, &frame] {
        return frame.Document() && frame.CurrentView() == VIEW_OTHER && frame.View(VIEW_OTHER) == pane;
    };
    // The pane is the connection's context object, so Qt drops both connections when the pane is
    // destroyed and the captured pointer is not used afterwards.
    QObject::connect(&frame, &ClassWindow::ReportSettingsChanged, pane, [pane, inFront] {
        if (inFront())
            pane->Relayout();
    });
    QObject::connect(&frame, &ClassWindow::CommandDone, pane, [pane, inFront, request = std::move(request)] {
        if (inFront() && pane->Stale())
            pane->ShowAgain(request());
    });
    return pane;
}

ReportFont CGBReportKindPane::FontFor(const ReportKind& kind)
{
    return kind.font == ReportKind::Font::Grid ? ReportFont::ScreenSized(GridStyle::GridFont())
                                               : ReportFont::FromProfile(AppState::Global().profile);
}

void CGBReportKindPane::ToggleStudentNumbers()
{
    m_request.showNumbers = !m_request.showNumbers;
    m_request.order = ReportRequest::Order::Document;
    Relayout();
}

void CGBReportKindPane::SortByNameOrNumber()
{
    m_request.order = ReportRequest::Order::Sorted;
    Relayout();
}

void CGBReportKindPane::RankByScore()
{
    m_request.order = ReportRequest::Order::Ranked;
    Relayout();
}

bool CGBReportKindPane::SavesWebPages() const
{
    return m_kind.WritesPage();
}

QString CGBReportKindPane::SaveAsWebPage(bool batchMode) const
{
    if (!m_kind.WritesPage())
        return {};
    // A page that cannot be made is not written, and the teacher is told why.
    if (const QString refusal = m_kind.RefusalOf(m_request); !refusal.isEmpty()) {
        // Without a prompt the refusal goes unreported, but the empty name still tells the caller
        // that no page was written.
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ShellTexts::kProgramTitle, refusal, Prompt::Icon::Warning);
        return {};
    }
    CGBHTMLFile html;
    m_kind.WritePage(html, m_request);
    return ReportPageSaver::Save(html, m_kind.pageName(m_request), batchMode, AppState::Global());
}
