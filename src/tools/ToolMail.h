#pragma once

#include <QString>

class ToolRun;

// The mail verbs of marklow-tool: report pages, a message and the class file mailed with
// the profile's mail settings, as the program's mail commands send them. Each prints one
// line per address and exits 1 when any address was refused.
class ToolMail
{
public:
    static int EmailReports(ToolRun& run);
    static QString ReportsSynopsis();
    static QString ReportsHelp();

    static int EmailMessage(ToolRun& run);
    static QString MessageSynopsis();
    static QString MessageHelp();

    static int EmailClass(ToolRun& run);
    static QString ClassSynopsis();
    static QString ClassHelp();
};
