#pragma once

#include "reports/ReportKind.h"

#include <QString>

#include <vector>

// The kinds of report the program has, one descriptor each; a kind's tab stands at its
// descriptor's tab place, and the list's order orders only the views without one.
// A new report adds its descriptor to the list in catalog/ProgramReportKinds.cpp, which
// the program, the developer programs and the tests hand in where they are put together
// (UseProgramKinds); a test installs its own on top.
class ReportKinds
{
public:
    // The installed kinds, or the program's when none are (none before they are handed in).
    static const std::vector<const ReportKind*>& All();
    // Null goes back to the program's kinds.
    static void Install(const std::vector<const ReportKind*>* kinds);
    // The program's own kinds, handed in once where the program is put together; the list
    // must outlive every use.
    static void UseProgramKinds(const std::vector<const ReportKind*>& kinds);

    static const ReportKind* Find(const QString& name);
    // The installed kinds in a list the teacher chooses from (ReportKind::mail or collate),
    // by their places there; kinds of the same place in the order installed.
    static std::vector<const ReportKind*> Listed(ReportKind::Listing ReportKind::*list);
    static const ReportKind* ForCommand(int command);
};
