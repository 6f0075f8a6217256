#pragma once

#include <QString>

class ToolRun;

// `marklow-print KIND IN OUT.pdf`: prints a report to a PDF through the program's report
// pane and printer, as the report's Print command prints it: every report kind (from its
// descriptor) and the grid prints, which the class window prints as its commands do.
class ReportPrint
{
public:
    static QString Synopsis();
    static QString Help();
    static int Run(ToolRun& run);
};
