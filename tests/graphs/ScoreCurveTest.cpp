/*
 * Tests curving the scores of one assignment: a factor scales each score's distance from the
 * maximum, so factors below 1 raise scores and factors above 1 lower them. A ScoreCurve is made
 * for one category and column; Display works out the curved texts, Apply writes them to the cells,
 * and Restore brings the entered scores back. Cell reads what the document holds and Curved what
 * the curve's rows show, so the tests can compare the two.
 */
#include "document/CGDoc.h"
#include "graphs/ScoreCurve.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CGDoc> ClassWithScores(const QStringList& scores, const QString& maximum = QStringLiteral("10"))
{
    ClassBuilder builder;
    builder.Students(int(scores.size())).Categories(1).Assignments(2).NoScores().Maximum(1, 0, maximum);
    for (int row = 0; row < scores.size(); ++row)
        builder.Score(1, row, 0, scores[row]);
    auto doc = builder.Build();
    // Building the class may count as an edit. Clearing the flag here means that a modified
    // document later on is the work of the curve.
    doc->SetModified(false, false);
    return doc;
}

CGBCellRecord& Cell(CGDoc& doc, int row)
{
    return *doc.SubjectInFront()->Category(1)->Cell(row, 0);
}

QStringList Curved(const ScoreCurve& curve)
{
    QStringList texts;
    for (const ScoreCurve::Row& row : curve.Rows())
        texts.append(row.curved);
    return texts;
}

} // namespace

TEST(ScoreCurve, FactorPullsEachScoreTowardTheMaximumAndNeverBelowZero)
{
    struct Case {
        double factor;
        bool wholes;
        QString score;
        QString curved;
    };
    // The result is maximum - factor x (maximum - score). For 6 of 10, factor 0.5 gives 10 - 2 =
    // 8, factor 2 gives 10 - 8 = 2, and factor 3 would give -2, which is held at 0. Halves round
    // up, to one decimal or to a whole number.
    const Case cases[] = {
        {0.5, false, "6", "8.0"},
        {2, false, "6", "2.0"},
        {3, false, "6", "0.0"},
        {1, false, "7.25", "7.3"},
        {1, true, "7.5", "8"},
        {1, true, "7.49", "7"},
        {0.5, false, "B", "B"},
        {0.5, false, "e", "e"},
    };
    for (const Case& c : cases) {
        // Text that is not a number goes in with the value -1 and must come back as typed.
        const float value = IsNumericText(c.score) ? ParseFloatText(c.score) : -1.0f;
        EXPECT_EQ(ScoreCurve::CurvedText(c.score, value, 10, c.factor, c.wholes), c.curved) << c.score.toStdString();
    }
}

TEST(ScoreCurve, RowsRankByScoreAndEachCurveStartsFromTheScoresAsEntered)
{
    TestEnvironment env;
    auto doc = ClassWithScores({"4", "", "9", "B", "6"});
    ScoreCurve curve(*doc, doc->SubjectInFront(), 1, 0);
    ASSERT_TRUE(curve.IsValid());
    std::vector<int> order;
    for (const ScoreCurve::Row& row : curve.Rows())
        order.push_back(row.row);
    // Scores 9, 6 and 4 lead from the highest down; the empty cell and the letter follow in
    // student order.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 0, 1, 3}));
    EXPECT_EQ(curve.ExampleText(curve.Rows()[1], 0.5), QStringLiteral("8.0"));

    ASSERT_TRUE(curve.Apply(0.8));
    // The first call wrote 6.8 for the score of 6. Starting again from 6 gives 8.0, while curving
    // the 6.8 would give 8.4.
    ASSERT_TRUE(curve.Apply(0.5));
    EXPECT_EQ(Cell(*doc, 4).m_text, QStringLiteral("8.0")); // 10 - 0.5 x (10 - 6), not compounded
    EXPECT_EQ(Cell(*doc, 4).m_uncurvedText, QStringLiteral("6"));
    EXPECT_EQ(Cell(*doc, 3).m_text, QStringLiteral("B"));
    EXPECT_TRUE(doc->IsModified());
    // Factor 0 would lift every score to the maximum, and it is refused.
    EXPECT_FALSE(curve.Apply(0));
}

TEST(ScoreCurve, RestorePutsBackTheScoresAsTypedAndWritesThemAtFactorOne)
{
    TestEnvironment env;
    const QStringList typed = {"85", "7.25", "", "B", "9.99", "40%"};
    auto doc = ClassWithScores(typed, QStringLiteral("100"));
    ScoreCurve curve(*doc, doc->SubjectInFront(), 1, 0);
    ASSERT_EQ(curve.Apply(0.5), 4); // the letter and the empty cell are not curved
    EXPECT_EQ(Cell(*doc, 0).m_text, QStringLiteral("92.5"));
    // Cleared again so that the check after Restore does not pass on the change made by Apply.
    doc->SetModified(false, false);

    // The scores come back in the tool's format where it keeps their value.
    const QStringList restored = {"85.0", "7.25", "", "B", "9.99", "40%"};
    // 85 can be written as 85.0 without changing its value. With one decimal 7.25 would turn into
    // 7.3 and 9.99 into 10.0, so these stay as typed.
    EXPECT_EQ(curve.Restore(), 4);
    for (int row = 0; row < typed.size(); ++row) {
        EXPECT_EQ(Cell(*doc, row).m_text, restored[row]) << row;
        EXPECT_EQ(Cell(*doc, row).m_uncurvedText, typed[row]) << row;
    }
    EXPECT_TRUE(curve.HasCurve());
    QStringList shown = Curved(curve);
    // The curve lists rows by rank and the expected texts are in student order, so both are sorted
    // before they are compared.
    shown.sort();
    QStringList written = restored;
    written.sort();
    EXPECT_EQ(shown, written); // the Curve column shows what the cells hold
    EXPECT_TRUE(doc->IsModified());

    // Rounding to wholes writes whole scores, and keeps those it would round.
    curve.SetRoundToWholes(true);
    // Curving again gives Restore something to undo. In whole numbers 85 is written without a
    // decimal, and 9.99 stays because it would become 10.
    curve.Apply(0.5);
    curve.Restore();
    EXPECT_EQ(Cell(*doc, 0).m_text, QStringLiteral("85"));
    EXPECT_EQ(Cell(*doc, 4).m_text, QStringLiteral("9.99"));
    // The choice of rounding is stored in the document, not only in the curve.
    EXPECT_EQ(doc->m_curveRoundToWholes, 1);
}

TEST(ScoreCurve, DistributionCountsFirstLettersOfScoredCellsOnly)
{
    TestEnvironment env;
    auto doc = ClassWithScores({"10", "9.5", "8.5", "7.5", "", "e", "A-", "xyz"});
    ScoreCurve curve(*doc, doc->SubjectInFront(), 1, 0);
    // Five cells count: 10, 9.5 and the typed "A-" as A, 8.5 as B and 7.5 as C, so A has 3 of 5.
    // The empty cell, "e" and "xyz" are left out of the total as well.
    EXPECT_EQ(curve.Distribution(false), QStringLiteral("Uncurved Distribution:  A:  60.0%;  B:  20.0%;  C:  20.0%."));
    // Nothing has been curved yet, so there are no curved texts to count.
    EXPECT_EQ(curve.Distribution(true), QStringLiteral("Curved Distribution:      "));
    // At factor 0.1 even 7.5 becomes 9.75, so each counted cell is an A.
    curve.Display(0.1);
    EXPECT_EQ(curve.Distribution(true), QStringLiteral("Curved Distribution:      A:  100.0%."));

    auto noMaximum = ClassWithScores({"5", "7"}, QStringLiteral("0"));
    ScoreCurve unbounded(*noMaximum, noMaximum->SubjectInFront(), 1, 0);
    EXPECT_EQ(unbounded.Distribution(false),
        QStringLiteral("Uncurved Distribution:  none, as the assignment has no maximum points to take a percent of."));
    unbounded.Display(0.5);
    // With a maximum of 0 the formula comes down to factor x score, so 7 gives 3.5 and 5 gives
    // 2.5, the higher score first.
    EXPECT_EQ(Curved(unbounded), (QStringList{"3.5", "2.5"}));

    // The summary category cannot be curved, nor can column 2 when the class has only columns 0
    // and 1.
    EXPECT_FALSE(ScoreCurve(*doc, doc->SubjectInFront(), 0, 0).IsValid());
    EXPECT_FALSE(ScoreCurve(*doc, doc->SubjectInFront(), 1, 2).IsValid());
}
