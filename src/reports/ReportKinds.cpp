/*
 * Holds the lists of report kinds in use and finds kinds in them. An installed list hides the
 * program's list completely and is not merged with it. The lookups all go through All, so a switch
 * of lists shows at the next call.
 */
#include "reports/ReportKinds.h"

#include <algorithm>

namespace {

const std::vector<const ReportKind*>* g_installed = nullptr;
const std::vector<const ReportKind*>* g_program = nullptr;

} // namespace

const std::vector<const ReportKind*>& ReportKinds::All()
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<const ReportKind*> none;
    if (g_installed)
        return *g_installed;
    return g_program ? *g_program : none;
}

void ReportKinds::UseProgramKinds(const std::vector<const ReportKind*>& kinds)
{
    g_program = &kinds;
}

void ReportKinds::Install(const std::vector<const ReportKind*>* kinds)
{
    g_installed = kinds;
}

const ReportKind* ReportKinds::Find(const QString& name)
{
    for (const ReportKind* kind : All()) {
        if (kind->name == name)
            return kind;
    }
    return nullptr;
}

std::vector<const ReportKind*> ReportKinds::Listed(ReportKind::Listing ReportKind::*list)
{
    std::vector<const ReportKind*> listed;
    for (const ReportKind* kind : All()) {
        if ((kind->*list).Listed())
            listed.push_back(kind);
    }
    // Stable, so equal places keep their order: A at 2, B at 1 and C at 2 come out as B, A, C.
    std::stable_sort(listed.begin(), listed.end(),
        [list](const ReportKind* a, const ReportKind* b) { return (a->*list).place < (b->*list).place; });
    return listed;
}

const ReportKind* ReportKinds::ForCommand(int command)
{
    for (const ReportKind* kind : All()) {
        // Command 0 marks a kind without a command, so without this test a search for 0 would find
        // such a kind.
        if (command != 0 && kind->command == command)
            return kind;
    }
    return nullptr;
}
