#pragma once

#include <QString>

#include <functional>

// How the verbs let the caller name one of a class's subjects or categories.
class ToolChoice
{
public:
    // A 1-based number within 1..count, or the 1-based position of the first name that
    // matches; 0 when neither.
    static int NumberOrName(const QString& given, int count, const std::function<QString(int)>& nameOf);
};
