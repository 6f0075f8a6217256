#pragma once

#include "reports/AssignmentReport.h"
#include "shell/CommandSet.h"

class CChildFrame;
class CGBAssignmentReportPane;

// The report commands of a class window: the report tabs and the Assignment Information
// statistics, the report bar buttons that act on the report in front, and the Print menu's
// grid prints and student information sheets. The subject, proficiency and deficiency
// reports are owned here and stay disabled until their reports exist.
class ReportCommands : public CommandSet
{
public:
    explicit ReportCommands(CChildFrame& frame);

    // The assignment of the grid's current cell in the category shown (the first column
    // when no grid pane is active).
    static AssignmentReportOptions ChosenAssignment(const CChildFrame& frame);

private:
    void OnAssignmentReport();
    void OnClassStatistics();
    // Refused while the name pane or the summary is in front, or when the column is no
    // assignment; the tab strip then goes back to what is shown.
    bool AssignmentChosen() const;
    CGBAssignmentReportPane* AssignmentReportInFront() const;
    void ShowView(int command);

    void OnPrintGradeSummary();
    void OnPrintAssignmentCategories();
    void OnPrintGrid();
    void OnPrintGradebook();
    void OnPrintStudentInformation();
    // The summary grid with names or numbers as the teacher chooses.
    void PrintSummary();
    // Category `category` (1 = the first real one) with `columns` assignment columns.
    void PrintCategory(int category, int columns);
    void PrintBody();

    CChildFrame& m_frame;
};
