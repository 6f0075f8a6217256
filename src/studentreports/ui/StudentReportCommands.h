#pragma once

#include "shell/CommandSet.h"

class ClassWindow;
class CGBReportKindPane;

// The student card bar's Select Subjects: the subjects the Student Report and the parent
// letter list, chosen while one of them is in front.
class StudentReportCommands : public CommandSet
{
public:
    explicit StudentReportCommands(ClassWindow& frame);

private:
    // The Student Report or parent letter in front; null for any other view.
    CGBReportKindPane* CardInFront() const;
    void OnSelectSubjects();

    ClassWindow& m_frame;
};
