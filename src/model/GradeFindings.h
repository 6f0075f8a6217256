#pragma once

// What a grade calculation found for its caller to show or ask, in place of a message
// from inside the arithmetic (GradeCalculator::Calculate).
struct GradeFindings {
    // The subject's summary was written.
    bool calculated = false;
    // Stopped before writing anything: a scored column has no maximum. Found once per
    // class; the subject stays latched until its grades are invalidated.
    bool missingMaximum = false;
    // Stopped: the class was never asked whether empty categories are excused and some are
    // empty. Ask, then calculate again with GradeOptions::excuseEmptyCategories.
    bool excuseEmptyQuestion = false;
    // A category drops as many low scores as it has scored columns.
    bool dropsEveryScore = false;

    GradeFindings& operator|=(const GradeFindings& other)
    {
        calculated = calculated || other.calculated;
        missingMaximum = missingMaximum || other.missingMaximum;
        excuseEmptyQuestion = excuseEmptyQuestion || other.excuseEmptyQuestion;
        dropsEveryScore = dropsEveryScore || other.dropsEveryScore;
        return *this;
    }
};
