#pragma once

#include "grid/ui/ClassWindowFeatures.h"

#include <vector>

// The program's features, each listed here once: the command set it gives every class
// window and the views its tabs show. The program, marklow-print and the window tests hold
// one while class windows open; it installs the features and takes them out when it goes.
class ClassFeatures
{
public:
    ClassFeatures();
    ~ClassFeatures();
    ClassFeatures(const ClassFeatures&) = delete;
    ClassFeatures& operator=(const ClassFeatures&) = delete;

    static std::vector<ClassWindowFeatures::CommandSetMaker> CommandSets();
    // The views of the features, the report tabs of the report kinds installed now.
    static std::vector<ClassView> Views();

private:
    const ClassWindowFeatures* m_before;
    ClassWindowFeatures m_features;
};
