/*
 * Tests how a subject is set up from rows of category settings and how it is stored.
 * SetUpCategories turns the named rows into categories behind a leading Summary, sized from the
 * document's student count, and attaches a grade scale. The fixture supplies a document with three
 * students, and Row builds one settings row from plain text. The storage tests rely on comparing
 * shared grade entries by pointer, and on writing itself correcting the subject's category count.
 */
#include "model/CGBSubject.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "support/RecordBytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

CategorySetupRow Row(const char* name, const char* assignments, const char* weight = "", bool dontCount = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(assignments), QString::fromLatin1(weight), dontCount};
}

class SubjectTest : public ::testing::Test
{
protected:
    SubjectTest()
    {
        doc.m_studentCount = 3;
        doc.m_charWidths = {8, 6};
    }

    // Members are built in this order and destroyed in reverse, so the environment is in place
    // before the document takes the global AppState, and outlasts it.
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
};

} // namespace

TEST_F(SubjectTest, UnweightedSetUpBuildsSummaryAndNumberedCategories)
{
    CGBSubject subject;
    // An assignment count of 0 or an empty one still gives a single column, as the columns table
    // below shows.
    subject.SetUpCategories({Row("Tests", "4", "", true), Row("Quizzes", "0"), Row("Homework", "")}, doc);
    ASSERT_EQ(subject.m_categories.size(), 4u);
    EXPECT_EQ(subject.m_categoryCount, 3);
    EXPECT_EQ(subject.m_gradeScale.size(), 18u);
    EXPECT_TRUE(env.prompt().Messages().empty());

    const CGBCategory& summary = *subject.Category(0);
    EXPECT_EQ(summary.GetName(), QStringLiteral("Summary"));
    EXPECT_EQ(summary.m_number, 1);
    EXPECT_EQ(summary.m_columnCount, 12);
    // Three students by 12 summary columns make 36 cells.
    EXPECT_EQ(summary.m_cells.size(), 36u);
    EXPECT_TRUE(summary.m_headerCells.empty());
    EXPECT_EQ(summary.m_cellWidth, 35);
    EXPECT_EQ(summary.m_cells[0]->m_maxChars, 35);

    const int columns[] = {4, 1, 1};
    for (int k = 1; k <= 3; ++k) {
        const CGBCategory& category = *subject.Category(k);
        SCOPED_TRACE(category.GetName().toStdString());
        // Numbers start at 1 with the Summary, so index k carries number k + 1, and the first cell
        // repeats it.
        EXPECT_EQ(category.m_number, k + 1);
        EXPECT_EQ(category.m_rowCount, 3);
        EXPECT_EQ(category.m_columnCount, columns[k - 1]);
        EXPECT_EQ(category.m_columnCountCopy, columns[k - 1]);
        // One cell per student and column, then two header cells and two assignment records per
        // column.
        EXPECT_EQ(category.m_cells.size(), std::size_t(3 * columns[k - 1]));
        EXPECT_EQ(category.m_headerCells.size(), std::size_t(2 * columns[k - 1]));
        EXPECT_EQ(category.m_assignRecords.size(), std::size_t(2 * columns[k - 1]));
        EXPECT_EQ(category.m_cellWidth, 40);
        EXPECT_EQ(category.Document(), &doc);
        EXPECT_EQ(category.m_cells[0]->m_categoryNumber, k + 1);
    }
    EXPECT_EQ(subject.Category(1)->m_excluded, 1);
    EXPECT_EQ(subject.Category(2)->m_excluded, 0);
    EXPECT_EQ(subject.Category(4), nullptr);
}

TEST_F(SubjectTest, UnnamedRowsAreDroppedWithOneMessage)
{
    CGBSubject subject;
    // True reports that unnamed rows were left out. Labs becomes index 2 and number 3, since
    // numbering runs over the kept rows only.
    EXPECT_TRUE(
        subject.SetUpCategories({Row("Tests", "2"), Row("", "3"), Row("Labs", "2"), Row("", "1")}, doc));
    EXPECT_EQ(subject.m_categoryCount, 2);
    EXPECT_EQ(subject.Category(0)->m_columnCount, 9);
    EXPECT_EQ(subject.Category(2)->GetName(), QStringLiteral("Labs"));
    EXPECT_EQ(subject.Category(2)->m_number, 3);
    EXPECT_TRUE(env.prompt().Messages().empty()); // the caller tells the teacher
    EXPECT_FALSE(subject.SetUpCategories({Row("Tests", "2")}, doc));
}

TEST_F(SubjectTest, WeightedSetUpKeepsWeightsInHundredths)
{
    CGBSubject subject;
    subject.m_weighted = 1;
    // The set-up throws this old entry away. A row's 30 is stored as 3000 hundredths in m_weights
    // but as 30 in the category.
    subject.m_weights = {9999};
    subject.SetUpCategories({Row("Tests", "2", "30", true), Row("Quizzes", "2", "30"), Row("Labs", "1", "30")}, doc);
    EXPECT_EQ(subject.m_weights, (std::vector<std::uint32_t>{3000, 3000, 3000}));
    EXPECT_EQ(subject.Category(0)->m_columnCount, 8);
    EXPECT_EQ(subject.Category(1)->m_weight, 30);
    EXPECT_EQ(subject.Category(1)->m_excluded, 0); // the weighted set-up counts every category
    // 3000 + 3000 + 3000 is 9000, short of the 10000 that make a full hundred percent; raising the
    // third to 4000 reaches it.
    EXPECT_FALSE(subject.WeightsTotalHundred());
    subject.SetCategoryWeight(3, 4000);
    EXPECT_TRUE(subject.WeightsTotalHundred());

    EXPECT_EQ(subject.CategoryWeight(1), 3000u);
    EXPECT_EQ(subject.CategoryWeight(0), 0u);
    EXPECT_EQ(subject.CategoryWeight(4), 0u);
    subject.SetCategoryWeight(4, 1); // outside: nothing
    subject.SetCategoryWeight(0, 1);
    EXPECT_EQ(subject.m_weights.size(), 3u);
    subject.m_termWeights = {40, 60};
    // Term weights count from 0, unlike category weights, where 0 is the Summary and 1 the first
    // weight.
    EXPECT_EQ(subject.TermWeight(1), 60u);
    EXPECT_EQ(subject.TermWeight(2), 0u);
    EXPECT_EQ(subject.TermWeight(-1), 0u);
}

TEST_F(SubjectTest, StandardsSubjectSharesTheRubricScale)
{
    doc.m_standardsBased = true;
    for (int i = 0; i < 7; ++i)
        doc.m_rubricScale.push_back(std::make_shared<CGBGradeConverter>());
    CGBSubject subject;
    subject.SetUpCategories({Row("Reading", "3"), Row("Writing", "2")}, doc);
    // Comparing shared pointers checks that the subject holds the document's own entries, not
    // equal copies.
    EXPECT_EQ(subject.m_gradeScale, doc.m_rubricScale);
    EXPECT_EQ(subject.Category(0)->m_columnCount, 5);
}

TEST_F(SubjectTest, RoundTripKeepsCategoriesWeightsAndSharedScale)
{
    CGBSubject first;
    first.m_name = QStringLiteral("Math");
    first.m_number = 1;
    first.m_weighted = 1;
    first.SetUpCategories({Row("Tests", "2", "60"), Row("Labs", "1", "40")}, doc);
    first.Category(1)->Cell(2, 1)->m_text = QStringLiteral("17");
    first.m_gradeScale[0]->Set(QStringLiteral("A"), 90);
    first.m_categoryCount = 7; // the stored count is not trusted: it follows the list
    // This write must come before the archive below: otherwise out would hold the stale count 7,
    // the reloaded subject would write 2, and the final byte comparison would fail.
    const QByteArray stale = ObjectBytes(first); // also settles the cells' character limits
    EXPECT_EQ(first.m_categoryCount, 2);
    EXPECT_EQ(ReadObject<CGBSubject>(stale)->m_categoryCount, 2);

    CGBSubject second; // a subject with only its "Summary"
    second.m_categories.push_back(std::make_unique<CGBCategory>());
    second.m_categories[0]->m_cellWidth = 35;
    second.m_gradeScale = first.m_gradeScale;
    // Both subjects go through one archive, so the shared entries are written once and the second
    // subject refers back to them. Separate archives would give separate entries.
    Archive out;
    out.WriteObject(&first);
    out.WriteObject(&second);
    Archive in(out.Bytes(), ClassFileRegistry());
    auto firstCopy = in.ReadOwned<CGBSubject>();
    auto secondCopy = in.ReadOwned<CGBSubject>();
    EXPECT_EQ(in.Remaining(), 0);
    ASSERT_TRUE(firstCopy && secondCopy);
    EXPECT_EQ(firstCopy->m_name, QStringLiteral("Math"));
    EXPECT_EQ(firstCopy->m_categoryCount, 2);
    EXPECT_EQ(firstCopy->m_weights, (std::vector<std::uint32_t>{6000, 4000}));
    EXPECT_EQ(firstCopy->Category(1)->Cell(2, 1)->m_text, QStringLiteral("17"));
    EXPECT_EQ(firstCopy->m_gradeScale[0]->m_letter, QStringLiteral("A"));
    EXPECT_EQ(secondCopy->m_gradeScale, firstCopy->m_gradeScale); // one set of entries

    Archive again;
    again.WriteObject(firstCopy.get());
    again.WriteObject(secondCopy.get());
    EXPECT_EQ(again.Bytes(), out.Bytes());
}

TEST(CGBSubject, StoredLayoutInFieldOrder)
{
    CGBSubject subject;
    subject.m_name = QStringLiteral("Art");
    subject.m_number = 2;
    subject.m_weighted = 1;
    subject.m_categoryCount = 5; // written as it stands, then set from the list
    subject.m_categories.push_back(std::make_unique<CGBCategory>());
    subject.m_weights = {6000, 4000};
    auto a = std::make_shared<CGBGradeConverter>();
    a->Set(QStringLiteral("A"), 90);
    subject.m_gradeScale = {a, a}; // one entry twice: written once, then referenced
    subject.m_termWeights = {50, 50}; // travels in an appended block

    const QByteArray emptyCategory = QByteArray::fromHex(
        "0000" "0000" "0000" "0000" "0000" "0000" "00" "0000" "0000" "0000" "0000" "0000" "00000000" "000000" "0000" "00"
        "0000" "0000");
    // Classes and objects share one running index: subject class 1, subject 2, category class 3,
    // category 4, converter class 5, first entry 6. The repeated entry is therefore just 0600.
    const QByteArray expected = QByteArray::fromHex("ffff00000a00") + QByteArray("CGBSubject")
        + QByteArray::fromHex("0100" "ffff00000b00") + QByteArray("CGBCategory") + emptyCategory
        + QByteArray::fromHex("0200" "70170000" "a00f0000")                         // weights
        + QByteArray::fromHex("0200" "ffff00001100") + QByteArray("CGBGradeConverter")
        + QByteArray::fromHex("0141" "0000b442" "0600")                             // A, 90, then index 6 again
        + QByteArray::fromHex("05000000" "02000000" "03") + QByteArray("Art") + QByteArray::fromHex("01");
    EXPECT_EQ(ObjectBytes(subject), expected);
    EXPECT_EQ(subject.m_categoryCount, 0);

    auto copy = ReadObject<CGBSubject>(expected);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_categoryCount, 0);
    ASSERT_EQ(copy->m_gradeScale.size(), 2u);
    EXPECT_EQ(copy->m_gradeScale[0], copy->m_gradeScale[1]);
    EXPECT_EQ(copy->m_weighted, 1);
    EXPECT_TRUE(copy->m_termWeights.empty());
    // The replaced tail is 13 bytes: count 4, number 4, length 1, Art 3 and the weighted byte.
    // Only the count differs, now 0 instead of 5.
    EXPECT_EQ(ObjectBytes(*copy), expected.left(expected.size() - 13) + QByteArray::fromHex("00000000" "02000000" "03")
            + QByteArray("Art") + QByteArray::fromHex("01"));
}
