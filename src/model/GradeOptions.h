#pragma once

#include <optional>

// What a grade calculation takes besides the class: the program's switches that change the
// arithmetic and the teacher's answers to what an earlier run of the same calculation found
// (GradeFindings). The program fills it from the application state where it calculates
// (grading/GradeCalculation); a headless caller fills it itself.
struct GradeOptions {
    // Missing assignments are excused ("Version"/"HS" 0): an empty cell of a column that has
    // scores leaves the student's possible points. Otherwise it counts as zero.
    bool excuseMissingAssignments = false;
    // The teacher's answer to "Excuse Empty Categories", once a run found the question.
    std::optional<bool> excuseEmptyCategories;
    // Whether the empty-categories question is asked at all: without anyone to ask, the
    // class's own switch stands and the run never stops for it.
    bool askQuestions = true;
};
