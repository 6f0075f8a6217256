#pragma once

#include <QString>

#include <functional>
#include <optional>

class ToolRun;

// How the verbs let the caller name one of a class's subjects or categories.
class ToolChoice
{
public:
    // The option `name` (`fallback` when not given): a 1-based number within 1..count, or
    // the 1-based position of the first name that matches; 0 when neither. Nothing after a
    // usage line naming the option when it is a number below 1 (which counts from 0) or
    // too long for any count.
    static std::optional<int> Option(ToolRun& run, const QString& name, const QString& fallback, int count,
        const std::function<QString(int)>& nameOf);
};
