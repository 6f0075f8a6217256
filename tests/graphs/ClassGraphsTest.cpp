/*
 * Checks the numbers behind the class, assignment and student progress graphs, and the value axis
 * they are drawn against. The document tests build a small class, let ClassGraphs turn one part of
 * it into a GraphData, and compare its labels, values and title. ClassOf sets the grading system
 * first and calculates the grades last, so a graph made from its document sees finished grades.
 * Groups then flattens a graph into label and count pairs, so that one expectation covers content
 * and order together.
 */
#include "document/CGDoc.h"
#include "graphs/ClassGraphs.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

enum class System { TotalPoints, Weighted, Standards };

// One category whose first column has the maximum 10 and these scores, graded in the
// given system, its grades calculated.
std::unique_ptr<CGDoc> ClassOf(System system, const QStringList& scores, const QString& maximum = QStringLiteral("10"))
{
    // The class gets one student per entry of the list, with entry 0 going to row 0. The scores go
    // to category 1, because category 0 is the summary.
    ClassBuilder builder;
    builder.Students(int(scores.size())).Categories(1).Assignments(1).NoScores().Maximum(1, 0, maximum);
    if (system == System::Weighted)
        builder.Weighted({100});
    for (int row = 0; row < scores.size(); ++row)
        builder.Score(1, row, 0, scores[row]);
    auto doc = builder.Build();
    doc->m_info.className = QStringLiteral("Algebra");
    // This must be set before CalculateGrades, so that the calculation runs under the system being
    // tested.
    doc->m_standardsBased = system == System::Standards;
    doc->CalculateGrades(false);
    return doc;
}

struct Group {
    QString label;
    double students;
    bool operator==(const Group&) const = default;
};

// The order of the graph is kept and nothing is sorted, so a comparison also fails when the right
// groups come in the wrong order.
std::vector<Group> Groups(const GraphData& data)
{
    std::vector<Group> groups;
    for (int i = 0; i < data.Count(); ++i)
        groups.push_back({data.labels[i], data.Value(i)});
    return groups;
}

// GoogleTest finds this function through the namespace of Group, so the two must stay together. A
// failed comparison then prints "A:2" instead of raw bytes.
void PrintTo(const Group& group, std::ostream* out)
{
    *out << group.label.toStdString() << ":" << group.students;
}

} // namespace

TEST(ClassGraphs, ClassAndAssignmentGraphsCountStudentsPerLetterInEachSystem)
{
    TestEnvironment env;
    // Out of 10 these are 100, 90, 80 and 20 percent, which makes two A's, one B and one F. Six
    // students are entered but only four are counted.
    const QStringList scores = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("e"),
        QString(), QStringLiteral("2")};
    struct Case {
        System system;
        std::vector<Group> classGroups;
        std::vector<Group> assignmentGroups;
    };
    // A+, A and A- are one group; "e" and the empty cell count in no assignment group.
    const std::vector<Group> letters = {{"A", 2}, {"B", 1}, {"F", 1}};
    // The expected groups are in label order. The levels sort as text, which is why "10" stands
    // before "2".
    const Case cases[] = {
        {System::TotalPoints, letters, letters},
        {System::Weighted, letters, letters},
        // Levels are counted as typed; the class graph counts the overall means' whole numbers.
        {System::Standards, {{"10", 1}, {"2", 1}, {"8", 1}, {"9", 1}}, {{"10", 1}, {"2", 1}, {"8", 1}, {"9", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.system));
        auto doc = ClassOf(c.system, scores);
        EXPECT_EQ(Groups(ClassGraphs::ClassData(*doc, doc->SubjectInFront())), c.classGroups);
        const GraphData assignment = ClassGraphs::AssignmentData(*doc, doc->SubjectInFront(), 1, 0);
        EXPECT_EQ(Groups(assignment), c.assignmentGroups);
        EXPECT_EQ(assignment.title, QStringLiteral("Algebra \nCategory 1 - A1"));
    }
}

TEST(ClassGraphs, ClassGraphGroupsTheSummaryLettersWithoutSignsAndNumbersAsWholeNumbers)
{
    TestEnvironment env;
    // More than fifteen groups, a long one, a numeric letter and one of signs alone.
    const QStringList letters = {"a", "B+", "C-", "D", "E", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
        "Exceeds Standard", "4.7+", "+-", "A-"};
    // The score of 1 only fills the class. The letters under test are written over the summary's
    // column 2, the overall letter in the total points system, after the grades are calculated, so
    // that the calculation cannot replace them.
    auto doc = ClassOf(System::TotalPoints, QStringList(letters.size(), QStringLiteral("1")));
    CGBCategory& summary = *doc->SubjectInFront()->Category(0);
    for (int row = 0; row < letters.size(); ++row)
        summary.Cell(row, 2)->m_text = letters[row];
    const GraphData data = ClassGraphs::ClassData(*doc, doc->SubjectInFront());
    // Nineteen letters give 17 groups: "a" and "A-" fall together, and "+-" has nothing left once
    // its signs are gone.
    ASSERT_EQ(data.Count(), 17);
    // "4.7+" loses its sign and its fraction, and "4" sorts ahead of the letters.
    EXPECT_EQ(Groups(data).front(), (Group{"4", 1}));
    // Case does not separate groups, and the label keeps the spelling met first, here "a" from row
    // 0.
    EXPECT_EQ(Groups(data)[1], (Group{"a", 2}));
    EXPECT_TRUE(data.labels.contains(QStringLiteral("Exceeds Standard")));
    // The long label is cut to eight characters and three dots, eleven in all. A label of exactly
    // eleven characters, as in the next check, is shown whole.
    EXPECT_EQ(GraphData::ShownLabel(QStringLiteral("Exceeds Standard")), QStringLiteral("Exceeds ..."));
    EXPECT_EQ(GraphData::ShownLabel(QStringLiteral("Exceeds Std")), QStringLiteral("Exceeds Std"));
    EXPECT_EQ(data.title, QStringLiteral("Algebra - Subject"));
}

TEST(ClassGraphs, AssignmentGraphWithoutAMaximumOrBelowTheScaleHasNoGroupOrAnEmptyOne)
{
    TestEnvironment env;
    // The document passed in may be a temporary: it lives until the end of the calling expression,
    // and the graph is returned by value.
    const auto firstColumn = [](const std::unique_ptr<CGDoc>& doc) {
        return ClassGraphs::AssignmentData(*doc, doc->SubjectInFront(), 1, 0);
    };
    EXPECT_EQ(firstColumn(ClassOf(System::TotalPoints, {"5", "7"}, QStringLiteral("0"))).Count(), 0);
    EXPECT_FALSE(firstColumn(ClassOf(System::TotalPoints, {"5"}, QString())).emptyReason.isEmpty());
    // 5 of 100000 is 0.005 percent, and no group comes of it.
    EXPECT_EQ(firstColumn(ClassOf(System::TotalPoints, {"5"}, QStringLiteral("100000"))).Count(), 0);
    // The levels need no maximum.
    EXPECT_EQ(firstColumn(ClassOf(System::Standards, {"3", "3"}, QStringLiteral("0"))).Count(), 1);

    // A percent below the scale's last letter has no letter: it is not counted as "".
    auto doc = ClassOf(System::TotalPoints, {"3", "9"});
    // The last step of the scale now starts at 40, so 3 of 10 (30 percent) is below it while 9 of
    // 10 is still an A. The grades were calculated before this change, so the graph must look its
    // letters up in the scale as it stands when called.
    doc->SubjectInFront()->m_gradeScale[12]->Set(QStringLiteral("F"), 40);
    EXPECT_EQ(Groups(ClassGraphs::AssignmentData(*doc, doc->SubjectInFront(), 1, 0)), (std::vector<Group>{{"A", 1}}));
    // Neither the summary, category 0, nor a column past the only assignment has scores to graph;
    // both give an empty graph.
    EXPECT_EQ(ClassGraphs::AssignmentData(*doc, doc->SubjectInFront(), 0, 0).Count(), 0);
    EXPECT_EQ(ClassGraphs::AssignmentData(*doc, doc->SubjectInFront(), 1, 1).Count(), 0);
}

TEST(ClassGraphs, StudentProgressShowsTheLatestFifteenScoresBesideTheClassAverage)
{
    TestEnvironment env;
    ClassBuilder builder;
    builder.Students(2).Categories(1).Assignments(20).NoScores();
    for (int c = 0; c < 20; ++c) {
        builder.Maximum(1, c, QStringLiteral("10"));
        // The first student's scores run from 0 to 10 and start over, while the second always has
        // full points, so the average differs from the student's own percent wherever the student
        // missed points.
        builder.Score(1, 0, c, QString::number(c % 11));
        builder.Score(1, 1, c, QStringLiteral("10"));
    }
    auto doc = builder.Build();
    const GraphData data = ClassGraphs::StudentData(*doc, doc->SubjectInFront(), 1, 0);
    // Of 20 columns the last fifteen are kept, indexes 5 to 19, which are labelled A6 to A20.
    ASSERT_EQ(data.Count(), 15);
    EXPECT_EQ(data.sets, 2);
    EXPECT_EQ(data.labels.front(), QStringLiteral("A6"));
    EXPECT_EQ(data.labels.back(), QStringLiteral("A20"));
    EXPECT_DOUBLE_EQ(data.Value(0, 0), 50); // A6: 5 of 10
    // The average includes the student shown: (50 + 100) / 2 = 75.
    EXPECT_DOUBLE_EQ(data.Value(0, 1), 75); // beside 10 of 10
    EXPECT_EQ(ClassGraphs::StudentData(*doc, doc->SubjectInFront(), 0, 0).Count(), 0);
    // Rows count from 0, so row 2 is past the last of two students.
    EXPECT_EQ(ClassGraphs::StudentData(*doc, doc->SubjectInFront(), 1, 2).Count(), 0);
}

TEST(GraphData, ValueAxisTicksAreWholeNumbersReachingTheLargestValue)
{
    struct Case {
        double largest;
        double top;
        double step;
    };
    // The step grows through 1, 2, 5, 10 and 20 so that at most ten steps reach the top. For 23,
    // steps of 2 would need twelve, so the step is 5 and the top 25. Values below 1, even 0, still
    // get an axis up to 1, which keeps the top from being zero.
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {7, 7, 1}, {10, 10, 1}, {11, 12, 2},
        {23, 25, 5}, {100, 100, 10}, {101, 120, 20}, {0.4, 1, 1}};
    for (const Case& c : cases) {
        const GraphData::ValueAxis axis = GraphData::AxisFor(c.largest);
        EXPECT_EQ(axis.top, c.top) << c.largest;
        EXPECT_EQ(axis.step, c.step) << c.largest;
        EXPECT_LE(axis.Ticks(), 11) << c.largest;
    }
}
