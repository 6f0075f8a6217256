#pragma once

#include "shell/CommandSet.h"

class ClassWindow;
struct ReportKind;

// The commands of the report cards, the missing-assignment report and the student
// attendance report: the tabs that ask something first (report card #2's settings, the
// subjects of the missing assignments), the bar buttons Display Terms, Configure and
// Display Late and Incomplete Assignments, and Attendance > Student Attendance Report with
// its dates.
class StudentCardCommands : public CommandSet
{
public:
    explicit StudentCardCommands(ClassWindow& frame);

private:
    // The report in front when it is of one of these kinds.
    const ReportKind* InFront(std::initializer_list<const ReportKind*> kinds) const;
    // The kind's message when the window has no student to report, the tab strip back on
    // the category shown; false when the report can show.
    bool Refused(const ReportKind& kind) const;
    void OnReportCard2();
    void OnConfigureReportCard2();
    void OnDisplayTerms();
    void OnMissingAssignments();
    void OnDisplayLateIncomplete();
    void OnStudentAttendanceReport();

    ClassWindow& m_frame;
};
