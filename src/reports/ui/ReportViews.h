#pragma once

#include "grid/ui/ClassView.h"

#include <vector>

struct ReportKind;

// The report views of a class window, made from the report kinds' descriptors: the report
// tabs of the category strip, after the categories, in the strip's order (the report
// cards, the student and subject reports, the notices, the assignment and
// missing-assignment reports, then any other kind with a tab), and the views that only a
// command shows (the class statistics, the daily attendance report). A tab of the strip
// whose report has no descriptor yet is there, disabled.
class ReportViews
{
public:
    static std::vector<ClassView> Entries();
    // The view of one kind: its tab or command, its bar, and a pane of its report for
    // what the window shows.
    static ClassView ViewOf(const ReportKind& kind);
};
