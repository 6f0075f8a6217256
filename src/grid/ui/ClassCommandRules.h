#pragma once

#include <functional>

class CChildFrame;

// The enabled rules that the command sets of a class window share.
class ClassCommandRules
{
public:
    // While the window holds a class.
    static std::function<bool()> ClassOpen(const CChildFrame& frame);
    // While the window holds a class with a subject in front.
    static std::function<bool()> SubjectShown(const CChildFrame& frame);
};
