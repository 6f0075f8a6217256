#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ToolRun;

// One verb of marklow-tool: its name, a one-line synopsis of its arguments, the text that
// `marklow-tool help VERB` prints, and the function that runs it. A verb returns the
// tool's exit code (ToolRun names them).
struct ToolVerb {
    QString name;
    QString synopsis;
    QString help;
    std::function<int(ToolRun&)> run;
};

// Adds a verb to the tool's table when the program starts. Each verb's file holds one
// static registration, so adding a verb touches no other file:
//   static const ToolVerbRegistration registration({QStringLiteral("dump"), ..., &Dump});
// (The tool's sources are linked into the program directly, so these are never dropped.)
class ToolVerbRegistration
{
public:
    explicit ToolVerbRegistration(ToolVerb verb);
};
