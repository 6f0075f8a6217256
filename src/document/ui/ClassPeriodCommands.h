#pragma once

#include "document/ClassCopier.h"
#include "shell/CommandSet.h"

#include <QString>

class ClassWindow;

// The commands that make a new class file from the class in front and name the class:
// File > New Grading Period, File > Clone and Class > Change Class Information. Class
// Information shows and changes the teacher's web login that the program holds.
class ClassPeriodCommands : public CommandSet
{
public:
    // `programWebId`, the program's web login (its web session's), outlives the commands.
    ClassPeriodCommands(ClassWindow& frame, QString& programWebId);

private:
    // Runs New Grading Period or Clone, then shows the class the window now holds.
    void Copy(ClassCopier::Outcome (ClassCopier::*command)());
    void OnClassChangeClassInfo();

    ClassWindow& m_frame;
    QString& m_programWebId;
};
