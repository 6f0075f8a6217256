#pragma once

#include "tools/ToolVerb.h"

#include <QString>

// marklow-print's graphs: "graph-KIND IN OUT.pdf" prints the chart of a graph as the graph
// bar's Print does.
class GraphPrint
{
public:
    // The first argument names a graph ("graph-class-bar" ..).
    static bool Claims(const QString& kind);
    static const ToolVerb& Verb();
};
