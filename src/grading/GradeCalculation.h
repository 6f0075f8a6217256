#pragma once

#include "model/GradeOptions.h"

struct AppState;
class CGBSubject;
class ClassRecords;

// The grade calculation as the program runs it (CGDoc::CalculateGrades and
// CGDoc::CalculateAllSubjects): the options come from the program the class was made in, and
// what the calculation query (GradeCalculator) finds is put to the teacher through its prompt in the
// order the arithmetic meets it: the missing-maximum warning, the warning that a category
// drops every score (once for all classes, "Settings"/"DLS"), and the empty-categories
// question, after which the subject is calculated again with the answer.
class GradeCalculation
{
public:
    // The program's switches as the arithmetic takes them: missing work excused while
    // "Version"/"HS" is 0 (AppState::ReadProfile); questions are asked while a prompt is
    // installed.
    static GradeOptions ProgramOptions(const AppState& program);
    // Calculates the subject (nothing without one) with the options of the program the class
    // was made in, asking through its prompt.
    static void Run(ClassRecords& doc, AppState& program, CGBSubject* subject, bool invalidate);
    // The same with the options given (a report's missing-work switch in place of the
    // program's), what it finds shown and asked as Run does.
    static void RunWith(
        ClassRecords& doc, AppState& program, CGBSubject& subject, GradeOptions options, bool invalidate);
    // Every subject afresh, in order; the current subject stays as it is.
    static void RunAll(ClassRecords& doc, AppState& program);
    // The warning that a category drops as many scores as it has scored columns, shown
    // once for every class: once the teacher saw it the profile says it was shown (a
    // developer program prints it and records nothing).
    static void WarnDropsEveryScore(AppState& program);
};
