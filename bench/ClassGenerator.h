#pragma once

#include <cstdint>
#include <memory>

class CGDoc;

// The size and mix of a synthetic class.
struct ClassShape {
    int students = 30;
    int subjects = 1;
    int categories = 4;   // real categories per subject
    int assignments = 10; // columns per category
    bool weighted = false;
    bool standardsBased = false;
    int attendanceMarks = 5; // marks per student, on consecutive school days
    int attendanceMonths = 1; // whole months of attendance from September 2024, when there are marks
    std::uint32_t variant = 1;

    // A teacher's class as marklow_generate_class writes it: five weighted categories that
    // share the assignments, no attendance but the default marks.
    static ClassShape FiveWeightedCategories(int students, int assignments)
    {
        ClassShape shape;
        shape.students = students;
        shape.categories = 5;
        shape.assignments = assignments / shape.categories;
        shape.weighted = true;
        return shape;
    }
};

// Makes classes of any size in memory for benchmarks, fuzzing corpora and tests: students
// with contact data and comments, subjects whose categories hold assignment IDs, maxima,
// descriptions and scores (points, percents, letters, excused marks and gaps, with late,
// incomplete and check marks), attendance marks and the class texts. The same shape and
// variant number always give the same class.
class ClassGenerator
{
public:
    static std::unique_ptr<CGDoc> Generate(const ClassShape& shape);
    // The class the report and export benchmarks read: students by categories of
    // assignment columns, no attendance, its grades calculated.
    static std::unique_ptr<CGDoc> Calculated(int students, int categories, int assignments, bool weighted = false);
};
