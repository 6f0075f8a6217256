#pragma once

struct AppState;
class CGBCategory;
class CGBSubject;
class ClassRecords;

// The What If? calculator: how many points the current student must score on the next
// assignment of a subject, worth a given number of points, to reach a target overall percent. It counts
// a category as the grade calculation does, except that a category excused or empty for the
// student still counts (as 0) in a weighted average and an unweighted projection counts
// excluded categories too.
class WhatIfProjection
{
public:
    // One category's points for the current student: what is left possible after excused
    // and dropped work, what was earned, and the percent they make.
    struct CategoryPoints {
        float percent = 0;
        float possible = 0;
        float earned = 0;
    };

    // The points needed in the subject; target is a fraction (0.9 for 90%), added the new
    // assignment's points. In a weighted subject the assignment goes to category k (1-based);
    // a category without weight is reported to the teacher and gives 0. 0 without a current
    // student. The program the class was made in gives the missing-work switch and the prompt.
    static float ProjectWhatIf(
        ClassRecords& doc, CGBSubject& subject, AppState& program, int k, float target, int addedPoints);

    // The current student's percent in category k of a weighted subject; 0 when everything
    // is excused.
    static CategoryPoints GetWhatIfCategoryPercent(
        ClassRecords& doc, CGBSubject& subject, AppState& program, int k);
    // The current student's earned and possible points in category k of an unweighted
    // subject; the category's total points are refreshed on the way.
    static CategoryPoints GetWhatIfCategoryTotals(
        ClassRecords& doc, CGBSubject& subject, AppState& program, int k);
};
