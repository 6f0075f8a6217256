#pragma once

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"

#include <QString>

#include <memory>
#include <vector>

// Small hand-made classes for the grade calculation tests: one subject whose categories
// have the given maxima and scores (row by row), built with the default letter scale.
namespace GradeTestClass {

struct CategoryLayout {
    std::vector<const char*> maxima;
    std::vector<std::vector<const char*>> rows;
};

inline std::unique_ptr<CGDoc> Make(const std::vector<CategoryLayout>& categories, std::vector<int> weights = {})
{
    std::size_t columns = 1;
    std::size_t students = 1;
    for (const CategoryLayout& category : categories) {
        columns = std::max(columns, category.maxima.size());
        students = std::max(students, category.rows.size());
    }
    ClassBuilder builder;
    builder.Students(int(students)).Categories(int(categories.size())).Assignments(int(columns)).NoScores();
    if (!weights.empty())
        builder.Weighted(std::move(weights));
    for (std::size_t k = 0; k < categories.size(); ++k) {
        const CategoryLayout& category = categories[k];
        for (std::size_t c = 0; c < columns; ++c)
            builder.Maximum(int(k + 1), int(c), c < category.maxima.size() ? QString::fromLatin1(category.maxima[c]) : QString());
        for (std::size_t r = 0; r < category.rows.size(); ++r) {
            for (std::size_t c = 0; c < category.rows[r].size(); ++c)
                builder.Score(int(k + 1), int(r), int(c), QString::fromLatin1(category.rows[r][c]));
        }
    }
    auto doc = builder.Build();
    doc->m_decimalPlaces = 1;
    return doc;
}

// Makes the class standards-based: a "Summary" of 2n + 1 columns.
inline void MakeStandardsBased(CGDoc& doc)
{
    doc.m_standardsBased = true;
    CGBCategory& summary = *doc.SubjectInFront()->Category(0);
    summary.m_columnCount = summary.m_columnCountCopy = std::int16_t(2 * doc.SubjectInFront()->m_categoryCount + 1);
}

inline CGBCategory& Category(const CGDoc& doc, int k)
{
    return *doc.SubjectInFront()->Category(k);
}

inline QString Summary(const CGDoc& doc, int column, int row = 0)
{
    const CGBCellRecord* cell = Category(doc, 0).Cell(row, column);
    return cell ? cell->m_text : QStringLiteral("<no cell>");
}

// Clears the latch and calculates, as an edit followed by Calculate Grades does.
inline void Calculate(CGDoc& doc)
{
    doc.SetModified(true, true);
    doc.CalculateGrades(true);
}

} // namespace GradeTestClass
