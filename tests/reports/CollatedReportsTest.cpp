#include "reports/CollatedReports.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"

#include <gtest/gtest.h>

namespace {

ReportKind CollatedKind(const char* name)
{
    return ReportKind{.name = QString::fromLatin1(name), .scope = ReportKind::Scope::Student};
}

} // namespace

// Student by student, each student's reports together in the order of the kinds; kinds
// the program does not have are not offered.
TEST(CollatedReports, PlanGoesStudentByStudent)
{
    const ReportKind card = CollatedKind("card1");
    const ReportKind letter = CollatedKind("letter");
    const ReportKind missing = CollatedKind("missing");
    const ReportKind other = CollatedKind("assignment");
    const std::vector<const ReportKind*> installed = {&missing, &other, &card, &letter};
    ReportKinds::Install(&installed);
    const std::vector<const ReportKind*> offered = CollatedReports::Offered();
    ReportKinds::Install(nullptr);
    EXPECT_EQ(offered, (std::vector<const ReportKind*>{&card, nullptr, nullptr, &letter, &missing}));

    const auto plan = CollatedReports::Plan(offered, {true, false, true});
    std::vector<std::pair<QString, int>> order;
    for (const CollatedReports::Entry& entry : plan)
        order.emplace_back(entry.kind->name, entry.student);
    EXPECT_EQ(order, (std::vector<std::pair<QString, int>>{{"card1", 0}, {"letter", 0}, {"missing", 0}, {"card1", 2},
                         {"letter", 2}, {"missing", 2}}));
    EXPECT_TRUE(CollatedReports::Plan(offered, {false, false}).empty());
    EXPECT_TRUE(CollatedReports::Plan({nullptr, nullptr}, {true}).empty());
}
