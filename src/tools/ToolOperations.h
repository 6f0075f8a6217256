#pragma once

#include "tools/ToolNumber.h"

#include <QJsonArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>

class CGDoc;
class QJsonObject;
class ToolRun;

// A field of an operation whose value is a number, or a list of them: what each number
// must be. A field that is not given takes the operation's default; a list given as null
// is a dialog cancelled.
struct ToolField {
    enum class Shape { Number, List, ListOfLists };
    const char* key;
    ToolNumber number;
    Shape shape = Shape::Number;
};

// What one operation answers: done, or why not. A stop is a message the teacher was shown
// (already on stderr); a failure is an operation that does not fit the class, `why` saying
// how.
struct ToolOutcome {
    enum Kind { Done, Stopped, Failed };
    ToolOutcome(Kind answer = Done, QString reason = {}) : kind(answer), why(std::move(reason)) {}
    Kind kind;
    QString why;
};

// A verb's operations by the command each runs.
using ToolOperation = std::function<ToolOutcome(ToolRun&, CGDoc&, const QJsonObject&)>;
using ToolOperationTable = std::map<QString, ToolOperation>;

// The operations list of a verb that runs commands from a file (edit, grading): a JSON
// array of objects, each naming a known "command", whose number fields are checked before
// the class is opened, so that a value of the wrong type or out of range never falls back
// to a default.
class ToolOperations
{
public:
    // Runs a verb `IN OPS.json OUT` whose options are parsed: reads OPS.json, checked against
    // the table's commands and the number fields, opens IN, readies the class with `prepare`
    // (ToolRun::Done, or the exit code to end with), runs the operations in order and saves
    // the class to OUT. Ends at the first operation that stops (exit 3) or fails (exit 1, the
    // line naming the operation by its place in the list).
    static int RunOnClass(ToolRun& run, const ToolOperationTable& table, std::span<const ToolField> fields,
        const std::function<int(CGDoc&)>& prepare = {});

private:
    // The operations of the file; nothing after a failure line (exit 1: the file cannot be
    // read, is not such a list or names an unknown command), a usage line naming the
    // operation and its field (exit 2) or the line refusing a text a class file cannot hold
    // (exit 3), with the exit code in `exitCode`.
    static std::optional<QJsonArray> Read(ToolRun& run, const QString& path, const ToolOperationTable& table,
        std::span<const ToolField> fields, int& exitCode);
};
