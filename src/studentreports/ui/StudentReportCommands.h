#pragma once

#include "shell/CommandSet.h"

class ClassWindow;
class CGBReportKindPane;

// The student card bar's Select Subjects: the subjects a report that covers the subjects
// chosen for reports lists (the Student Report, the parent letter), chosen while it is in front.
class StudentReportCommands : public CommandSet
{
public:
    explicit StudentReportCommands(ClassWindow& frame);

private:
    // The report in front when it covers the chosen subjects (ReportKind::chosenSubjects);
    // null for any other view.
    CGBReportKindPane* CardInFront() const;
    void OnSelectSubjects();

    ClassWindow& m_frame;
};
