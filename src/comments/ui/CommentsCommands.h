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
    // With no student chosen the teacher is told.
    void EditIndividualComment();
    // The student of a per-student report in front, or the class's current student.
    int StudentShown() const;

    ClassWindow& m_frame;
};
