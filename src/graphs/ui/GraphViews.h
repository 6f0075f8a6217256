#pragma once

#include "graphs/ClassGraphs.h"
#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <vector>

class ClassWindow;

// The graphs and the score-curving tool as views of the class window's second slot, each
// shown by its command (the Graphs menu, Grading > Curve Assignment) with its bar.
class GraphViews
{
public:
    struct GraphEntry {
        ClassGraphs::Kind kind;
        int command;
        const char* tab;
    };
    static const std::vector<GraphEntry>& Graphs();
    static std::vector<ClassView> Entries();
    // The graphs' bar and the curving tool's.
    static std::vector<ContextBarDef> Bars();

    // The assignment column, category and student the grid in front has chosen.
    static ClassGraphs::Choice ChoiceOf(const ClassWindow& frame);
};
