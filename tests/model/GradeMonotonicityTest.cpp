/*
 * Property test over generated classes: a student's score is raised, the class is calculated
 * again, and the student's summary texts are compared with those from before. The grading system,
 * dropping the lowest score and excusing missing work are the three test parameters. Generate
 * turns the first two into a class, while the third goes into the global application state. Each
 * trial puts the old score back and recalculates, so the trials of a class start from the same
 * results.
 */
#include "GradeTestClass.h"

#include "model/FormatHelpers.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <tuple>

using namespace GradeTestClass;

namespace {

// The values index kSystems in ShapeName, so the order here and there must match.
enum class System { TotalPoints, Weighted, Standards };

struct Shape {
    System system;
    bool dropLowest;
    bool excuseMissing;
};

constexpr int kStudents = 8;
constexpr int kCategories = 3;
constexpr int kAssignments = 5;
constexpr int kRaisesPerClass = 40;

// A generated class of the shape. Dropping the lowest share only keeps results monotone
// when the shares weigh the same, so with drops every column is worth 20 points.
std::unique_ptr<CGDoc> Generate(const Shape& shape, std::uint32_t variant)
{
    ClassBuilder builder;
    builder.Students(kStudents).Categories(kCategories).Assignments(kAssignments).Variant(variant);
    if (shape.system == System::Weighted)
        builder.Weighted({50, 30, 20});
    for (int k = 1; k <= kCategories && shape.dropLowest; ++k) {
        for (int c = 0; c < kAssignments; ++c)
            builder.Maximum(k, c, QStringLiteral("20"));
    }
    auto doc = builder.Build();
    if (shape.system == System::Standards)
        MakeStandardsBased(*doc);
    for (int k = 1; k <= kCategories; ++k) {
        Category(*doc, k).m_dropLowest = shape.dropLowest;
        Category(*doc, k).m_dropCount = shape.dropLowest ? 1 : 0;
    }
    return doc;
}

// The summary columns of a student's category results and overall result.
std::vector<int> ResultColumns(System system)
{
    // The overall result comes first, then the three categories: column 1 and steps of three for
    // total points, column 0 and steps of two when weighted. The lists are written out for a
    // kCategories of 3 and must change with it.
    switch (system) {
    case System::TotalPoints:
        return {1, 4, 7, 10};
    case System::Weighted:
        return {0, 2, 4, 6};
    case System::Standards:
        break;
    }
    return {0, 1, 3, 5};
}

// The number a result text shows; none for texts such as "E", "E.C." and "???".
std::optional<double> Shown(const QString& text)
{
    if (!IsNumericText(text))
        return std::nullopt;
    return TextToDouble(text);
}

using Param = std::tuple<System, bool, bool>;

class Monotonicity : public ::testing::TestWithParam<Param> { };

std::string ShapeName(const ::testing::TestParamInfo<Param>& info)
{
    static const char* const kSystems[] = {"TotalPoints", "Weighted", "Standards"};
    const auto [system, dropLowest, excuseMissing] = info.param;
    // For example, weighted grades that drop the lowest score and count missing work are named
    // WeightedDroppingMissingCounted.
    return std::string(kSystems[int(system)]) + (dropLowest ? "Dropping" : "") + (excuseMissing ? "MissingExcused" : "MissingCounted");
}

// Raising any one score never lowers the student's category or overall result.
TEST_P(Monotonicity, RaisingAScoreNeverLowersAResult)
{
    TestEnvironment env;
    const auto [system, dropLowest, excuseMissing] = GetParam();
    AppState::Global().excuseMissingAssignments = excuseMissing;
    // The fixed seed repeats the same choices on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (std::uint32_t variant = 1; variant <= 3; ++variant) {
        auto doc = Generate({system, dropLowest, excuseMissing}, variant);
        doc->m_excuseEmptyAsked = 1;
        Calculate(*doc);
        for (int raise = 0; raise < kRaisesPerClass; ++raise) {
            const int k = 1 + int(random() % kCategories);
            const int row = int(random() % kStudents);
            const int column = int(random() % kAssignments);
            CGBCellRecord& cell = *Category(*doc, k).Cell(row, column);
            const QString original = cell.m_text;
            // A blank is raised only where it already counts against the student. An excused blank
            // would turn from left out into a low score, which may rightly lower the result. A
            // score with a percent sign is skipped below as well, because the new text is a plain
            // number and would mean points instead.
            const bool missingCounts = original.isEmpty() && !excuseMissing && Category(*doc, k).AssignmentHasScores(column + 1);
            if (!missingCounts && !(IsNumericText(original) && !original.contains(QLatin1Char('%'))))
                continue;
            std::vector<QString> before;
            for (int c : ResultColumns(system))
                before.push_back(Summary(*doc, c, row));
            cell.SetText(QString::number(TextToDouble(original) + 1 + random() % 6));
            Calculate(*doc);
            const std::vector<int> columns = ResultColumns(system);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const auto old = Shown(before[i]);
                const auto now = Shown(Summary(*doc, columns[i], row));
                // A result shown as a text before or after the raise has no number to compare and
                // is passed over.
                if (old && now) {
                    EXPECT_GE(*now, *old) << "variant " << variant << ", category " << k << ", row " << row << ", column "
                                          << column << ", summary column " << columns[i];
                }
            }
            cell.SetText(original);
            Calculate(*doc);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, Monotonicity,
    ::testing::Combine(::testing::Values(System::TotalPoints, System::Weighted, System::Standards), ::testing::Bool(),
        ::testing::Bool()),
    ShapeName);

} // namespace
