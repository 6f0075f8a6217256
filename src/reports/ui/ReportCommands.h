#pragma once

#include "reports/ReportRequest.h"
#include "shell/CommandSet.h"

#include <optional>
#include <vector>

class ClassWindow;
class CGBReportKindPane;
struct ReportKind;

// The report commands of a class window: the command of each report kind's tab (from the
// kinds' descriptors) and the Assignment Information statistics, the report bar buttons
// that act on the report in front, and the Print menu's grid prints and student
// information sheets.
class ReportCommands : public CommandSet
{
public:
    explicit ReportCommands(ClassWindow& frame);

    // A kind's request for what the window shows: the current subject and student, the
    // category shown and the column of the grid's current cell (the first column when no
    // grid pane is active). The day of a kind of one day comes with its view (ReportViews).
    // The grades the kind reads are calculated first (ReportGrades): the request is ready
    // to be laid out.
    static ReportRequest WindowRequest(const ClassWindow& frame, const ReportKind& kind);
    // Shows the view of a command in the window, its tab chosen when it has one.
    static void ShowView(ClassWindow& frame, int command);
    // The report in front of the window: its kind and the request it is laid out for, the
    // pane's own choices included.
    struct Shown {
        const ReportKind* kind = nullptr;
        ReportRequest request;
    };
    // None while no report is in front.
    static std::optional<Shown> ReportShown(const ClassWindow& frame);

private:
    // Shows a kind's view unless its request is refused (with the kind's message; a
    // report of an assignment is refused while the name pane or the summary is in front):
    // the tab strip then goes back to what is shown.
    void ShowKind(const ReportKind& kind);
    bool Refused(const ReportKind& kind) const;
    // The Customize Report dialog before the subject report and the notices, unless the
    // teacher chose not to see it.
    void OfferCustomizeReport();
    bool GridShowsAssignment() const;
    static CGBReportKindPane* ReportInFront(const ClassWindow& frame);
    CGBReportKindPane* ReportInFront() const { return ReportInFront(m_frame); }
    // Print Class: the report in front, one for each student the teacher chooses, laid out
    // and printed as one job under a progress window with Cancel.
    void OnPrintClass();
    // The students the teacher chooses among the class's rows; none after Cancel.
    std::optional<std::vector<bool>> ChooseStudents();
    void ShowView(int command);

    void OnPrintGradeSummary();
    void OnPrintAssignmentCategories();
    void OnPrintGrid();
    void OnPrintGradebook();
    void OnPrintStudentInformation();
    // The chosen items of the chosen categories, each category's report from a new page of
    // one job.
    void OnPrintAssignmentInformation();
    // The chosen reports of the chosen students, student by student, as one job under a
    // progress window whose Cancel stops the whole run.
    void OnPrintCollatedReports();
    // The summary grid with names or numbers as the teacher chooses.
    void PrintSummary();
    // Category `category` (1 = the first real one) with `columns` assignment columns.
    void PrintCategory(int category, int columns);
    void PrintBody();

    ClassWindow& m_frame;
};
