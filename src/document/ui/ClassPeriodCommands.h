#pragma once

#include "document/ClassCopier.h"
#include "shell/CommandSet.h"

class ClassWindow;

// The commands that make a new class file from the class in front and name the class:
// File > New Grading Period, File > Clone and Class > Change Class Information.
class ClassPeriodCommands : public CommandSet
{
public:
    explicit ClassPeriodCommands(ClassWindow& frame);

private:
    // Runs New Grading Period or Clone, then shows the class the window now holds.
    void Copy(ClassCopier::Outcome (ClassCopier::*command)());
    void OnClassChangeClassInfo();

    ClassWindow& m_frame;
};
