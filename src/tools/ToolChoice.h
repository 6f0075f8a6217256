#pragma once

#include <QString>

#include <functional>
#include <optional>

class ToolRun;

// How the verbs let the caller name one of a class's subjects or categories.
class ToolChoice
{
public:
    // A 1-based number within 1..count, or the 1-based position of the first name that
    // matches; 0 when neither.
    static int NumberOrName(const QString& given, int count, const std::function<QString(int)>& nameOf);
    // The option `name` (`fallback` when not given) read by NumberOrName; nothing after a
    // usage line when it is a number below 1, which counts from 0.
    static std::optional<int> Option(ToolRun& run, const QString& name, const QString& fallback, int count,
        const std::function<QString(int)>& nameOf);
};
