#pragma once

#include "graphs/ClassGraphs.h"

#include <QStringList>

#include <optional>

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

    struct Graph {
        ClassGraphs::Kind kind;
        GraphData data;
    };
    // A graph run "KIND IN OUT" (KIND a graph's name after `prefix`): parses the options,
    // opens the class and works out the graph's data. Nullopt with the exit code in
    // `failure` after a usage or failure line, or at the message of a graph command that
    // would refuse the choice.
    static std::optional<Graph> Build(ToolRun& run, const QString& prefix, int& failure);
};
