#pragma once

#include "graphs/ClassGraphs.h"

#include <QStringList>

class CGDoc;
class ToolRun;

// The choices of the graph and curve verbs: --subject, --category, --column and
// --student, each counted from 1. The one place that reads them.
class GraphToolOptions
{
public:
    static QStringList ValueOptions(const QStringList& extra = {});
    // The lines of a help text that describe the options.
    static QString Help();
    // Makes the chosen subject current, calculates its grades and fills the choice
    // (category element, 0-based column and student). False after a usage line naming the
    // option that is not a number from 1, or a subject the class does not have.
    static bool Read(ToolRun& run, CGDoc& doc, ClassGraphs::Choice& choice);
};
