#pragma once

#include "graphs/ClassGraphs.h"

class QChart;
class QPainter;
class QPrinter;
class QRectF;

// The chart of a graph: the groups as bars or pie slices, the progress graph as the
// student's and the class's bars side by side; a graph without groups shows why in its
// title. Labels longer than the chart prints are cut, never left out.
class GraphChart
{
public:
    static QChart* Make(const GraphData& data, ClassGraphs::Kind kind);
    // Draws the graph's chart into a rectangle of a painter (the page of a printer).
    static void Render(const GraphData& data, ClassGraphs::Kind kind, QPainter& painter, const QRectF& target);
    // Prints the chart on one page, filling the printable area; false when the printer
    // could not start.
    static bool Print(const GraphData& data, ClassGraphs::Kind kind, QPrinter& printer);
};
