#pragma once

#include "reports/ReportRequest.h"
#include "reports/ui/CGBReportPane.h"

#include <cstdint>
#include <functional>

class ClassWindow;
struct ReportKind;

// The view of a report kind in the class window: the kind's report of a request, laid
// out by its descriptor. Use Student Numbers, Sort and Rank change the request and lay the
// report out again; Web Page saves the kind's page where it writes one. The class window
// keeps the pane between showings and shows it again for the request it makes then; Print
// prints the report on the window's printer.
class CGBReportKindPane : public CGBReportPane
{
public:
    CGBReportKindPane(const ReportKind& kind, ReportRequest request, ClassWindow& frame);

    // Shown again for the request the window makes now. The report is laid out again only
    // when what it shows changed since its last layout: the request (the subject and the
    // student in front, the class's and the profile's choices, the date), the class (an
    // edit, a calculation), the profile, or the report font. Names or numbers and the sort
    // or rank chosen in the pane stay.
    virtual void ShowAgain(ReportRequest request);
    void Relayout() override;

    // The request the window makes for the pane now.
    using WindowRequest = std::function<ReportRequest()>;
    // A pane the class window shows follows it while in front: it lays its report out again
    // when a class setting that reports show changes, and after every command that changed
    // what it shows (the class, the profile, the report font) it is shown again for the
    // request the window makes then, as a switch back to its tab would show it.
    static CGBReportKindPane* Following(CGBReportKindPane* pane, ClassWindow& frame, WindowRequest request);

    // The font a kind is drawn in: the report font of the profile, or the grid's.
    static ReportFont FontFor(const ReportKind& kind);

    const ReportKind& Kind() const { return m_kind; }
    const ReportRequest& Request() const { return m_request; }
    // Names become ID numbers or back, the rows laid out again in the class's order: a
    // sort or a rank is undone.
    void ToggleStudentNumbers();
    // By name, or by number while numbers show.
    void SortByNameOrNumber();
    void RankByScore();

    QString SaveAsWebPage(bool batchMode) const override;
    bool SavesWebPages() const override;
    // Print Class asks this before it prints: a notice asks for its cut-off (Cancel keeps
    // the one the class has); other reports ask nothing.
    virtual void AskCutoff(QWidget* /*parent*/) {}

protected:
    ClassWindow& Frame() const { return m_frame; }
    // Shows another student of the class, as the window's request would name it.
    void SetStudent(int row);
    // The report of a request the window made, as it is: the pane's own choices go.
    void Reset(ReportRequest request);

private:
    // What a layout read besides its request: the changes counted by the class and by the
    // profile when it was made.
    struct Reads {
        std::uint64_t classChanges = 0;
        std::uint64_t profileChanges = 0;
        bool operator==(const Reads&) const = default;
    };
    Reads ReadsNow() const;
    // What the report shows changed since its last layout: the class, the profile or the
    // report font.
    bool Stale() const;

    const ReportKind& m_kind;
    ClassWindow& m_frame;
    ReportRequest m_request;
    // The request as the window made it, before the pane's own choices.
    ReportRequest m_windowRequest;
    Reads m_laidOut;
};
