#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class CGBGradeConverter;
class CGDoc;

// The letter scale a new traditional subject gets by default: 13 letters from A+ (97.5)
// down to F (0), then 5 empty entries.
std::vector<std::shared_ptr<CGBGradeConverter>> DefaultLetterScale();

// Assembles a class in memory for tests and benchmarks: one subject with the default
// letter scale, its "Summary" and categories of assignment columns, students, maximum
// points and scores. Scores come from a pseudo-random generator started from the variant
// number (Variant), so one builder always makes the same class: mostly points up to the
// column's maximum, some excused "e", some letters of the scale and some left empty.
// Column c of every category has the maximum 10 + 5c unless set otherwise.
//
//     auto doc = ClassBuilder().Students(30).Categories(4).Assignments(12).Build();
//
// Categories, rows and columns are counted as the records count them: category k is element
// k of the subject's list (1 = the first real one), rows and columns from 0.
class ClassBuilder
{
public:
    ClassBuilder& Students(int count);
    ClassBuilder& Categories(int count);
    ClassBuilder& Assignments(int perCategory);
    // A weighted subject with these weights in whole percent, one per category.
    ClassBuilder& Weighted(std::vector<int> percents);
    ClassBuilder& Variant(std::uint32_t variant);
    // Every score cell empty (before the texts given with Score).
    ClassBuilder& NoScores();
    ClassBuilder& Score(int category, int row, int column, const QString& text);
    ClassBuilder& Maximum(int category, int column, const QString& text);

    std::unique_ptr<CGDoc> Build() const;

private:
    using Key = std::tuple<int, int, int>;

    int m_students = 5;
    int m_categories = 3;
    int m_assignments = 4;
    std::vector<int> m_weights;
    std::uint32_t m_variant = 1;
    bool m_scores = true;
    std::map<Key, QString> m_scoreTexts;
    std::map<std::pair<int, int>, QString> m_maxima;
};
