#pragma once

#include <QString>

class ToolRun;

// `marklow-tool page KIND IN OUT.html`: the web page of every report kind that writes one,
// byte for byte the page its Web Page command saves.
class ReportPage
{
public:
    static QString Synopsis();
    static QString Help();
    static int Run(ToolRun& run);
};
