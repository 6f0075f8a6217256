#include "reports/CollatedReports.h"

#include "reports/ReportKinds.h"

std::vector<const ReportKind*> CollatedReports::Offered()
{
    return ReportKinds::Listed(&ReportKind::collate);
}

std::vector<CollatedReports::Entry> CollatedReports::Plan(
    const std::vector<const ReportKind*>& kinds, const std::vector<bool>& students)
{
    std::vector<Entry> plan;
    for (std::size_t student = 0; student < students.size(); ++student) {
        if (!students[student])
            continue;
        for (const ReportKind* kind : kinds) {
            if (kind)
                plan.push_back({kind, int(student)});
        }
    }
    return plan;
}
