#pragma once

#include "tools/ToolNumber.h"

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>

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

// The operations list of a verb that runs commands from a file (edit, grading): a JSON
// array of objects, each naming a known "command", whose number fields are checked before
// the class is opened, so that a value of the wrong type or out of range never falls back
// to a default.
class ToolOperations
{
public:
    // The operations of the file; nothing after a failure line (exit 1: the file cannot be
    // read, is not such a list or names an unknown command) or a usage line naming the
    // operation and its field (exit 2), with the exit code in `exitCode`.
    static std::optional<QJsonArray> Read(ToolRun& run, const QString& path,
        const std::function<bool(const QString&)>& known, std::span<const ToolField> fields, int& exitCode);
};
