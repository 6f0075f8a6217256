#pragma once

#include "reports/AssignmentReport.h"
#include "reports/ui/CGBReportPane.h"

class CGDoc;

// The Assignment Report tab: one assignment of a category, laid out in the report font.
// Use Student Numbers, Sort and Rank lay the report out again in the chosen way.
class CGBAssignmentReportPane : public CGBReportPane
{
public:
    CGBAssignmentReportPane(const CGDoc& doc, const AssignmentReportOptions& options, const ReportFont& font,
        QWidget* parent = nullptr);

    const AssignmentReportOptions& Options() const { return m_options; }
    // Names become ID numbers or back; the order stays.
    void ToggleStudentNumbers();
    // By name, or by number while numbers show.
    void SortByNameOrNumber();
    void RankByScore();

    QString SaveAsWebPage(bool batchMode) const override;
    bool SavesWebPages() const override { return true; }

private:
    const CGDoc& m_doc;
    AssignmentReportOptions m_options;
};
