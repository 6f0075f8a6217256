#pragma once

#include <vector>

struct ReportKind;

// Collated reports: the chosen report kinds of every chosen student, student by student,
// each student's reports together in the order of the kinds' places in the collated list
// (ReportKind::collate): report card #1, report card #2, student report, parent letter,
// missing-assignment report.
class CollatedReports
{
public:
    // The installed kinds that can be collated, in their order.
    static std::vector<const ReportKind*> Offered();

    struct Entry {
        const ReportKind* kind = nullptr;
        int student = 0; // 0-based
    };
    // The reports of the run: for each chosen student in roster order, each chosen kind
    // (nulls skipped) in the order given.
    static std::vector<Entry> Plan(const std::vector<const ReportKind*>& kinds, const std::vector<bool>& students);
};
