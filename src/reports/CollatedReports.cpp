#include "reports/CollatedReports.h"

#include "reports/ReportKinds.h"

const QStringList& CollatedReports::Names()
{
    static const QStringList names = {QStringLiteral("card1"), QStringLiteral("card2"), QStringLiteral("student"),
        QStringLiteral("letter"), QStringLiteral("missing")};
    return names;
}

std::vector<const ReportKind*> CollatedReports::Offered()
{
    std::vector<const ReportKind*> kinds;
    for (const QString& name : Names())
        kinds.push_back(ReportKinds::Find(name));
    return kinds;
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
