#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <QString>

#include <optional>
#include <vector>

class CGBReportKindPane;
struct ReportKind;

// The report views of a class window, made from the report kinds' descriptors: the report
// tabs of the category strip, after the categories, in the order of the places their
// descriptors give them (the report cards, the student and subject reports, the notices,
// the assignment and missing-assignment reports), then the other kinds with a tab and the
// views that only a command shows (the class statistics, the daily attendance report), in
// the order of the program's list of kinds.
class ReportViews
{
public:
    // What other features give the report views, handed in where the program is put
    // together: the pane of a kind of one report per student (with its strip of students),
    // and the day the window marks for a kind that reports one day (the daily attendance
    // report). Without them a report pane shows the window's request as it is.
    struct Parts {
        using StudentPane = CGBReportKindPane* (*)(const ReportKind& kind, ClassWindow& frame);
        using MarkedDay = std::optional<QString> (*)(const ClassWindow& frame);
        StudentPane studentPane = nullptr;
        MarkedDay day = nullptr;
    };

    static std::vector<ClassView> Entries(const Parts& parts);
    // The bars the report kinds name: the student reports', the notices', the report cards',
    // the assignment and missing-assignment reports' and the plain Print bar.
    static std::vector<ContextBarDef> Bars();
    // The view of one kind: its tab or command, its bar, and a pane of its report for
    // what the window shows.
    static ClassView ViewOf(const ReportKind& kind, const Parts& parts);
};
