#pragma once

#include "grid/ui/ClassWindowFeatures.h"
#include "net/web/WebSession.h"

#include <vector>

// The program's features, each listed here once: the command set it gives every class
// window, the views its tabs show and the context bars of those views. The program, marklow-print and the window tests hold
// one while class windows open; it installs the features and takes them out when it goes.
// It owns the web session that the windows' web commands and Delete Selected Student use,
// which the program sets up for its run (WebClientStart).
class ClassFeatures
{
public:
    ClassFeatures();
    ~ClassFeatures();
    ClassFeatures(const ClassFeatures&) = delete;
    ClassFeatures& operator=(const ClassFeatures&) = delete;

    // The command sets, the web commands with `web`, which must outlive the windows.
    static std::vector<ClassWindowFeatures::CommandSetMaker> CommandSets(WebSession& web);
    // The views of the features, the report tabs of the report kinds installed now.
    static std::vector<ClassView> Views();
    // The context bars of the features' views.
    static std::vector<ContextBarDef> Bars();

    WebSession& Web() { return m_web; }

private:
    // The views, the program's report kinds handed to ReportKinds first.
    static std::vector<ClassView> ProgramViews();

    const ClassWindowFeatures* m_before;
    WebSession m_web;
    ClassWindowFeatures m_features;
};
