/*
 * Gives the grading verb lists of operations in JSON and checks what reaches the saved class. One
 * test runs a list that fits and opens the written class to read the options back. The other runs
 * one unfit list at a time and expects its exit code, its message and no class written.
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"

#include <QFile>

#include <gtest/gtest.h>

// The options are set in order and the class is saved with them.
TEST_F(MarklowToolTest, GradingSetsTheOptionsAndSaves)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString ops = WriteTestFile(QStringLiteral("ops.json"), R"([
        {"command": "ID_GRADING_WEIGHTED_CATEGORIES", "weights": [70, 30]},
        {"command": "ID_GRADING_DROP_LOW_SCORE", "counts": [1, 0]},
        {"command": "ID_GRADING_SHOW_DECIMAL_PLACES", "places": 2},
        {"command": "ID_GRADING_PERIOD_WEIGHTS", "subjects": [[100]]}
    ])");
    const Run run = Tool({QStringLiteral("grading"), in, ops, Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();

    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    const CGBSubject& subject = *doc.m_subjects[0];
    EXPECT_EQ(subject.m_weighted, 1);
    // Category weights are stored in hundredths, so 70 becomes 7000 and 30 becomes 3000, while the
    // period weight of 100 checked below is stored as given.
    EXPECT_EQ(subject.m_weights, (std::vector<std::uint32_t>{7000, 3000}));
    // The counts go to the categories by position from category 1, so [1, 0] drops one score in
    // the first and none in the second.
    EXPECT_EQ(subject.Category(1)->m_dropCount, 1);
    EXPECT_EQ(subject.Category(2)->m_dropLowest, 0);
    EXPECT_EQ(doc.m_decimalPlaces, 2);
    EXPECT_EQ(subject.m_termWeights, (std::vector<std::uint32_t>{100}));
}

// Weights the program refuses stop at its message and write nothing; an unknown command
// or a choice the class lacks fails.
TEST_F(MarklowToolTest, GradingStopsAtRefusedWeights)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    struct Case {
        const char* ops;
        int exitCode;
        const char* err;
    };
    // The exit code tells how far a list got. A field that is no whole number in range gives 2, as
    // "2" in quotes or period 0 do. A proper number that does not fit gives 1, as 3 decimal places
    // or period 1 do here. Weights of 50 and 40 are well formed but total 90, so the program's own
    // message stops them with 3.
    for (const Case& c : {
             Case{R"([{"command": "ID_GRADING_WEIGHTED_CATEGORIES", "weights": [50, 40]}])", 3,
                 "Category weights must total 100"},
             Case{R"([{"command": "ID_GRADING_SHOW_DECIMAL_PLACES", "places": 3}])", 1, "operation 1"},
             Case{R"([{"command": "PREVIOUS_AVERAGE", "row": 1, "period": 1, "average": "90%"}])", 1, "operation 1"},
             Case{R"([{"command": "PREVIOUS_AVERAGE", "row": 1, "period": 0, "average": "90%"}])", 2,
                 "operation 1: \"period\" must be a whole number from 1 to 2147483647, not 0"},
             Case{R"([{"command": "ID_GRADING_SHOW_DECIMAL_PLACES", "places": "2"}])", 2, "\"places\""},
             Case{R"([{"command": "ID_GRADING_PERIOD_WEIGHTS", "subjects": [[50, 50.5]]}])", 2, "\"subjects\""},
             Case{R"([{"command": "ID_GRADING_SCALE"}])", 1, "unknown command"},
         }) {
        const QString ops = WriteTestFile(QStringLiteral("ops.json"), c.ops);
        const Run run = Tool({QStringLiteral("grading"), in, ops, out});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.ops;
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
        // The cases share one output path, so a file written by one would make the later ones fail
        // too.
        EXPECT_FALSE(QFile::exists(out)) << c.ops;
    }
}
