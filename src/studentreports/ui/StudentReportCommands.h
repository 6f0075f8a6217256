#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The student card bar's Select Subjects: the subjects a report that covers the subjects
// chosen for reports lists (the Student Report, the parent letter), chosen while it is in front.
class StudentReportCommands : public CommandSet
{
public:
    explicit StudentReportCommands(ClassWindow& frame);

private:
    // A report in front that covers the chosen subjects (ReportKind::chosenSubjects).
    bool CardInFront() const;
    void OnSelectSubjects();

    ClassWindow& m_frame;
};
