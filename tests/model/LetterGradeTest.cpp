/*
 * Tests converting between percentages and letters, and loading, saving and describing grading
 * scales. The fixture builds a class with one student and one category, and its helpers work on
 * the subject in front, which starts with the default letters. The test environment's profile
 * holds the stored scales, so the load and save tests move data from scale to profile and back.
 * Standards-based tests set the class's flag before loading, so that the load sees it and the
 * rubric levels are there to check.
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/GradeScales.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class LetterGrades : public ::testing::Test
{
protected:
    LetterGrades() { doc = ClassBuilder().Students(1).Categories(1).Build(); }

    QString Letter(float percent) const
    {
        // The marker tells a letter that was never written from one that was cleared: a percentage
        // below the lowest band is expected to give an empty text, not this one.
        QString letter = QStringLiteral("unset");
        std::uint32_t colour = 0;
        doc->SubjectInFront()->PercentToLetter(percent, letter, colour);
        return letter;
    }

    std::vector<std::shared_ptr<CGBGradeConverter>>& Scale() { return doc->SubjectInFront()->m_gradeScale; }
    QString ScaleText(bool secondLanguage) const
    {
        return GradeScales::GradingScaleTextOf(*doc, doc->SubjectInFront(), secondLanguage);
    }

    // Declared before doc, so the environment exists before the class is built and outlives it.
    TestEnvironment env;
    std::unique_ptr<CGDoc> doc;
};

TEST_F(LetterGrades, PercentsReachABandFromOneEighteenthBelowItsMinimum)
{
    // One eighteenth is about 0.056, so the A+ band with its minimum of 97.5 is reached from about
    // 97.444: 97.45 is in and 97.44 is not. The F band at 0 likewise takes in -0.05 but not -0.06.
    const std::pair<float, const char*> cases[] = {{100.0f, "A+"}, {97.5f, "A+"}, {97.45f, "A+"}, {97.44f, "A"},
        {89.45f, "A-"}, {89.44f, "B+"}, {59.45f, "D-"}, {59.44f, "F"}, {0.0f, "F"}, {-0.05f, "F"}, {-0.06f, ""}};
    for (const auto& [percent, letter] : cases)
        EXPECT_EQ(Letter(percent), QString::fromLatin1(letter)) << percent;
}

// A subject that is not the one in front converts its letters by its own scale: its
// cells' values, its categories' conversions and the width of its letters.
TEST_F(LetterGrades, ASubjectNotInFrontConvertsByItsOwnScale)
{
    auto second = std::make_unique<CGBSubject>();
    second->SetUpCategories({{QStringLiteral("Labs"), QStringLiteral("1"), QString(), false}}, *doc);
    second->m_gradeScale[0]->Set(QStringLiteral("S"), 90);
    second->m_gradeScale[1]->Set(QStringLiteral("U"), 0);
    // The reference stays valid after the move below, which hands over the pointer and leaves the
    // subject where it is in memory.
    CGBCategory& labs = *second->Category(1);
    doc->m_subjects.push_back(std::move(second));
    const CGBCategory& inFront = *doc->SubjectInFront()->Category(1);

    float percent = 0;
    std::uint32_t colour = 0;
    EXPECT_TRUE(labs.LetterToPercent(percent, QStringLiteral("S"), colour));
    // 95 lies halfway between the minimum of S, 90, and 100.
    EXPECT_FLOAT_EQ(percent, 95);
    EXPECT_FALSE(inFront.LetterToPercent(percent, QStringLiteral("S"), colour));
    QString letter;
    labs.PercentToLetter(92, letter, colour);
    EXPECT_EQ(letter, QStringLiteral("S"));
    inFront.PercentToLetter(92, letter, colour);
    EXPECT_EQ(letter, QStringLiteral("A-"));

    labs.HeaderCell(1, 0)->m_text = QStringLiteral("10");
    labs.Cell(0, 0)->m_text = QStringLiteral("S");
    // S stands for 95 percent, which of a maximum of 10 points gives 9.5.
    EXPECT_FLOAT_EQ(labs.Cell(0, 0)->GetValue(labs.HeaderCell(1, 0), false), 9.5f);

    doc->m_charWidths = {8, 6};
    labs.m_displayMode = DISPLAY_LETTERS;
    labs.RecalcCellWidth(false);
    // S and U are one character long, unlike letters such as A+ in the scale of the subject in
    // front.
    EXPECT_EQ(labs.m_letterWidth, 1);
}

TEST_F(LetterGrades, TypedLettersAreCharactersOfTheScale)
{
    for (QChar c : {QChar(u'A'), QChar(u'+'), QChar(u'-'), QChar(u'F')})
        EXPECT_TRUE(GradeScales::IsGradeLetterChar(doc->SubjectInFront(), c)) << char(c.unicode());
    // Case counts, so a small a is refused although A is in the scale.
    for (QChar c : {QChar(u'a'), QChar(u'E'), QChar(u'G'), QChar(u'5')})
        EXPECT_FALSE(GradeScales::IsGradeLetterChar(doc->SubjectInFront(), c)) << char(c.unicode());
}

TEST_F(LetterGrades, ScaleTextListsEachBandWithItsRange)
{
    const QString text = ScaleText(false);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Grading Scale: .  A+: 97.5 and above;  A: 93.5 to  97.5; A-: 89.5 to  93.5; ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("D-: 59.5 to  63.5; F: 0.0 to  59.5.")));
    EXPECT_TRUE(ScaleText(true).startsWith(QStringLiteral("Escala de Notas: .  A+: 97.5")));

    // An entry without a letter ends the list: the entries after it still have their letters, yet
    // the text stops at A.
    Scale()[2]->Set(QString(), 0);
    EXPECT_EQ(ScaleText(false), QStringLiteral("Grading Scale: .  A+: 97.5 and above;  A: 93.5 to  97.5."));

    for (std::size_t i = 0; i < Scale().size(); ++i)
        Scale()[i]->Set(QStringLiteral("L%1").arg(i), float(90 - 5 * int(i)));
    // With all 18 entries filled, the last minimum is 90 - 5 * 17 = 5 and the band above starts at
    // 10. No empty entry ends this list, and the text has no closing full stop.
    EXPECT_TRUE(ScaleText(false).endsWith(QStringLiteral("L17: 5.0 to  10.0")));
}

TEST_F(LetterGrades, StandardsScaleTextListsTheRubricLevels)
{
    doc->m_standardsBased = true;
    GradeScales::LoadDefaultGradeScales(*doc, doc->SubjectInFront(), &env.profile());
    EXPECT_EQ(ScaleText(false),
        QStringLiteral("Grading Scale: 4.0: Exceeds Grade Level Expectations; 3.0: Proficient in Grade Level Expectations; "
                       "2.0: Meets Basic Grade Level Expectation; 1.0: Below Grade Level; "));
}

TEST_F(LetterGrades, DefaultScalesComeFromTheProfileWrittenOnFirstUse)
{
    // Overwriting the entries first proves that the letters checked below come from the load and
    // not from the builder.
    for (auto& entry : Scale())
        entry->Set(QStringLiteral("x"), 1);
    GradeScales::LoadDefaultGradeScales(*doc, doc->SubjectInFront(), &env.profile());
    EXPECT_EQ(Scale()[0]->m_letter, QStringLiteral("A+"));
    EXPECT_FLOAT_EQ(Scale()[0]->m_minPercent, 97.5f);
    EXPECT_EQ(Scale()[12]->m_letter, QStringLiteral("F"));
    EXPECT_EQ(Scale()[13]->m_letter, QString());
    EXPECT_EQ(Scale()[17]->m_letter, QString());
    EXPECT_TRUE(env.profile().GetString(QStringLiteral("Grades"), QStringLiteral("GradeScale")).startsWith(QStringLiteral("A+\t97.5\tA\t93.5\t")));

    // The profile keeps minimums with one decimal, so 95.25 is stored as 95.3 and comes back as
    // 95.3.
    Scale()[0]->Set(QStringLiteral("Top"), 95.25f);
    // Only two entries are left to save; the load afterwards must bring the scale back to 18 and
    // leave the rest without letters.
    Scale().resize(2);
    GradeScales::SaveDefaultGradeScales(*doc, doc->SubjectInFront(), &env.profile());
    EXPECT_EQ(env.profile().GetString(QStringLiteral("Grades"), QStringLiteral("GradeScale")), QStringLiteral("Top\t95.3\tA\t93.5\t"));
    GradeScales::LoadDefaultGradeScales(*doc, doc->SubjectInFront(), &env.profile());
    ASSERT_EQ(Scale().size(), 18u);
    EXPECT_FLOAT_EQ(Scale()[0]->m_minPercent, 95.3f);
    EXPECT_EQ(Scale()[2]->m_letter, QString()); // the stored scale has two entries
}

TEST_F(LetterGrades, TheRubricIsReadIntoSevenLevels)
{
    doc->m_standardsBased = true;
    GradeScales::LoadDefaultGradeScales(*doc, doc->SubjectInFront(), &env.profile());
    // The default rubric fills the first four levels, 4.0 down to 1.0 at index 3, and the
    // remaining three stay empty.
    ASSERT_EQ(doc->m_rubricScale.size(), 7u);
    EXPECT_EQ(doc->m_rubricScale[0]->m_letter, QStringLiteral("Exceeds Grade Level Expectations"));
    EXPECT_FLOAT_EQ(doc->m_rubricScale[3]->m_minPercent, 1.0f);
    EXPECT_EQ(doc->m_rubricScale[4]->m_letter, QString());
}

} // namespace
