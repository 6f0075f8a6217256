#pragma once

#include "model/CGBSubject.h"

#include <QString>

#include <optional>
#include <vector>

// What the class data page holds: the texts as typed; the counts are checked and read by
// SetupChecks before anything is sized from them.
struct ClassDataForm {
    QString className;
    QString term;
    QString phone;
    QString email;
    QString students;
    QString subjects;
    // The teacher's and the school's names, kept for the program rather than the class.
    QString teacher;
    QString school;
};

// One row of a subjects page: the name, the number of categories (or standards) as typed
// and, for a traditional class, whether the subject's categories are weighted.
struct SubjectSetupRow {
    QString name;
    QString categories;
    bool weighted = false;
};

// One band of a grading-scale page: the level or letter text and the minimum as shown.
struct ScaleEntryText {
    QString letter;
    QString minimum;
};

// Which categories page a subject's set-up shows.
enum class CategoryPage {
    Unweighted, // "Category Name", assignments, don't count
    Weighted,   // also the weight of each category
    Standards,  // first column headed "Standard"
};

// A whole new class as the wizard's pages would be answered: the tool's JSON form of it.
struct ClassSetupForm {
    struct Subject {
        SubjectSetupRow row;
        std::vector<CategorySetupRow> categories;
    };
    bool standardsBased = false;
    ClassDataForm data;
    std::vector<Subject> subjects;
    std::optional<std::vector<ScaleEntryText>> scale; // every scale page; none: the defaults
    bool saveScaleAsDefault = false;
    bool countMissingAsZero = false;
    std::vector<int> termWeights; // a subject added to a class with earlier grading periods
};
