#pragma once

#include <functional>

class ClassWindow;

// The enabled rules that the command sets of a class window share.
class ClassCommandRules
{
public:
    // While the window holds a class.
    static std::function<bool()> ClassOpen(const ClassWindow& frame);
    // While the window holds a class with a subject in front.
    static std::function<bool()> SubjectShown(const ClassWindow& frame);
};
