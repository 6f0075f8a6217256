#pragma once

#include "tools/ToolVerb.h"

#include <vector>

// The verbs of marklow-tool, in the order of their names.
class ToolVerbTable
{
public:
    static void Add(ToolVerb verb);
    static const ToolVerb* Find(const QString& name);
    static const std::vector<ToolVerb>& All();
};
