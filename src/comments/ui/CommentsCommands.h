#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// Grading > Report Comments and the report bars' Add Comments: the comments view, or the
// comment of one student.
class CommentsCommands : public CommandSet
{
public:
    explicit CommentsCommands(ClassWindow& frame);

    static constexpr const char* kSelectStudent = "Please select a student.";

private:
    void OnReportComments();
    // False when no student is chosen (the teacher is told).
    bool EditIndividualComment();
    // The student of a per-student report in front, or the class's current student.
    int StudentShown() const;

    ClassWindow& m_frame;
};
