#pragma once

#include "reports/ReportKind.h"

#include <QString>

#include <vector>

// The kinds of report the program has, one descriptor each, in the order of their tabs.
// A new report adds its descriptor to the list in catalog/ProgramReportKinds.cpp; a test
// installs its own.
class ReportKinds
{
public:
    // The installed kinds, or the program's when none are.
    static const std::vector<const ReportKind*>& All();
    // Null goes back to the program's kinds.
    static void Install(const std::vector<const ReportKind*>* kinds);

    // The program's own kinds, listed where the program is put together (src/catalog/).
    static const std::vector<const ReportKind*>& ProgramKinds();

    static const ReportKind* Find(const QString& name);
    // The installed kinds in a list the teacher chooses from (ReportKind::mail or collate),
    // by their places there; kinds of the same place in the order installed.
    static std::vector<const ReportKind*> Listed(ReportKind::Listing ReportKind::*list);
    static const ReportKind* ForCommand(int command);
};
