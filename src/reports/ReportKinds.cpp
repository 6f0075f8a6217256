#include "reports/ReportKinds.h"

#include "reports/ReportKind.h"

namespace {

const std::vector<const ReportKind*>* g_installed = nullptr;

} // namespace

const std::vector<const ReportKind*>& ReportKinds::All()
{
    return g_installed ? *g_installed : ProgramKinds();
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

const ReportKind* ReportKinds::ForCommand(int command)
{
    for (const ReportKind* kind : All()) {
        if (command != 0 && kind->command == command)
            return kind;
    }
    return nullptr;
}
