#pragma once

#include "model/CGBSubject.h"
#include "setup/ClassSetupForms.h"

#include <QString>

#include <vector>

// The checks a set-up page makes before it closes, so that no count sizes anything before
// it is known to fit: students 1 to 1000, subjects 1 to 100, categories and assignments 1 to
// 99 (a subject's "Summary" of 3n + 3 columns stays within its 16-bit counts), texts within
// their limits. Each answers the message to show, or an empty text when the page is sound.
class SetupChecks
{
public:
    static constexpr int kMaxStudents = 1000;
    static constexpr int kMaxSubjects = 100;
    static constexpr int kMaxCategories = 99;
    static constexpr int kMaxAssignments = 99;
    static constexpr int kClassTextChars = 30;
    static constexpr int kSubjectNameChars = 14;
    static constexpr int kCategoryNameChars = 50;
    static constexpr int kWeightedCategoryNameChars = 30;

    static QString ClassData(const ClassDataForm& form);
    static QString Subjects(const std::vector<SubjectSetupRow>& rows);
    // Only named rows make categories, so only theirs are checked.
    static QString Categories(CategoryPage page, const std::vector<CategorySetupRow>& rows);
    // "Please enter an integer between low and high." when the text is not one.
    static QString Integer(const QString& text, int low, int high);
    static QString TextLength(const QString& text, int chars);
    // The whole number a checked count holds.
    static int Count(const QString& text);
};
