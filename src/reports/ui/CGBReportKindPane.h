#pragma once

#include "reports/ReportRequest.h"
#include "reports/ui/CGBReportPane.h"

class ClassWindow;
struct ReportKind;

// The view of a report kind in the class window: the kind's report of a request, laid
// out by its descriptor. Use Student Numbers, Sort and Rank change the request and lay the
// report out again; Web Page saves the kind's page where it writes one.
class CGBReportKindPane : public CGBReportPane
{
public:
    CGBReportKindPane(const ReportKind& kind, ReportRequest request, QWidget* parent = nullptr);

    // A pane the class window shows lays its report out again when a class setting that
    // reports show changes while it is in front.
    static CGBReportKindPane* Following(CGBReportKindPane* pane, ClassWindow& frame);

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
    // The request to change before laying the report out again.
    ReportRequest& EditRequest() { return m_request; }

private:
    const ReportKind& m_kind;
    ReportRequest m_request;
};
