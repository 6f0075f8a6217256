#include "reports/CollatedReports.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"

#include <gtest/gtest.h>

namespace {

// A kind at a place of the collated list; 0: not collated.
ReportKind CollatedKind(const char* name, int place)
{
    return ReportKind{.name = QString::fromLatin1(name),
        .scope = ReportKind::Scope::Student,
        .collate = {.place = place, .title = QString::fromLatin1(name)}};
}

} // namespace

// The kinds offered are those that say so, by their places whatever order they are
// installed in.
TEST(CollatedReports, OfferedByTheirPlaces)
{
    const ReportKind card = CollatedKind("card1", 1);
    const ReportKind letter = CollatedKind("letter", 4);
    const ReportKind missing = CollatedKind("missing", 5);
    const ReportKind other = CollatedKind("assignment", 0);
    const std::vector<const ReportKind*> installed = {&missing, &other, &card, &letter};
    ReportKinds::Install(&installed);
    const std::vector<const ReportKind*> offered = CollatedReports::Offered();
    ReportKinds::Install(nullptr);
    EXPECT_EQ(offered, (std::vector<const ReportKind*>{&card, &letter, &missing}));
}
