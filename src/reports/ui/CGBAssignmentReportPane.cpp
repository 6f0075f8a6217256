/*
 * Connects an assignment report to its pane and to the web page export. The commands change
 * m_options and call Relayout(); the layout source and SaveAsWebPage() each build a fresh report
 * from those options.
 */
#include "reports/ui/CGBAssignmentReportPane.h"

#include "reports/CGBHTMLFile.h"
#include "reports/ReportHeader.h"
#include "reports/ReportPageSaver.h"

CGBAssignmentReportPane::CGBAssignmentReportPane(
    const CGDoc& doc, const AssignmentReportOptions& options, const ReportFont& font, QWidget* parent)
    : CGBReportPane(font, parent)
    , m_doc(doc)
    , m_options(options)
{
    // The source captures this and reads m_options when it runs, so it need not be set again after
    // a change. m_doc is a reference, so the document must outlive the pane.
    SetSource([this](const FontMeasurer& measurer, const PageMetrics& page) {
        const AssignmentReport report(m_doc, m_options);
        return report.IsValid() ? report.Layout(ReportHeader::FromClass(m_doc), measurer, page) : ReportLayout();
    });
}

void CGBAssignmentReportPane::ToggleStudentNumbers()
{
    m_options.showNumbers = !m_options.showNumbers;
    Relayout();
}

void CGBAssignmentReportPane::SortByNameOrNumber()
{
    m_options.order = AssignmentReportOptions::Order::Sorted;
    Relayout();
}

void CGBAssignmentReportPane::RankByScore()
{
    m_options.order = AssignmentReportOptions::Order::Ranked;
    Relayout();
}

QString CGBAssignmentReportPane::SaveAsWebPage(bool batchMode) const
{
    const AssignmentReport report(m_doc, m_options);
    // An invalid report returns an empty string before anything is saved.
    if (!report.IsValid())
        return {};
    CGBHTMLFile html;
    html.BeginPage();
    report.WriteHtml(html, ReportHeader::FromClass(m_doc));
    html.EndPage();
    return ReportPageSaver::Save(html, report.FileName(), batchMode);
}
