#pragma once

#include <vector>

struct ReportKind;

// Collated reports: the chosen report kinds of every chosen student, student by student
// (StudentReportRun), each student's reports together in the order of the kinds' places in
// the collated list (ReportKind::collate): report card #1, report card #2, student report,
// parent letter, missing-assignment report.
class CollatedReports
{
public:
    // The installed kinds that can be collated, in their order.
    static std::vector<const ReportKind*> Offered();
};
