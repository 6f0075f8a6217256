/*
 * Checks how a class turns letters into percents and back, what a fresh class starts with, and
 * that classes of two programs stay apart. ScaleTest puts one subject with the default letter
 * scale in front, and its tests edit that live scale before converting. The last test gives a
 * second AppState a prompt and clock of its own, then passes class bytes between the two programs
 * to follow where the switches end up.
 */
#include "document/CGDoc.h"

#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "platform/Clock.h"
#include "records/AttendanceCodes.h"
#include "support/ClassBuilder.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class ScaleTest : public ::testing::Test
{
protected:
    ScaleTest()
    {
        auto subject = std::make_unique<CGBSubject>();
        subject->m_gradeScale = DefaultLetterScale();
        // ShowSubject comes before the move, because the local pointer is null afterwards; the
        // object keeps its address when m_subjects takes ownership.
        doc.ShowSubject(*subject);
        doc.m_subjects.push_back(std::move(subject));
    }
    std::vector<std::shared_ptr<CGBGradeConverter>>& Scale() { return doc.SubjectInFront()->m_gradeScale; }

    // Declared before doc, so the environment exists before the class is made and outlives it.
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
};

} // namespace

TEST(CGDoc, ConstructorDefaults)
{
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
    EXPECT_EQ(doc.m_currentCategory, 1);
    EXPECT_EQ(doc.m_info.nameMaxChars, 35);
    EXPECT_EQ(doc.m_view.nameColumnWidth, 125);
    EXPECT_EQ(doc.m_reports.proficiencyCutoff, 90.0f);
    EXPECT_EQ(doc.m_reports.deficiencyCutoff, 60.0f);
    EXPECT_EQ(doc.m_excuseEmptyCategories, 1);
    EXPECT_EQ(doc.m_file.autoBackup, 1);
    EXPECT_EQ(doc.m_file.offerShortcut, 1);
    EXPECT_FALSE(doc.m_standardsBased);
    EXPECT_EQ(doc.SubjectInFront(), nullptr);
    EXPECT_EQ(doc.m_attendance.currentDate, QStringLiteral("March 05, 2024"));
    EXPECT_EQ(doc.m_attendance.codes, DefaultAttendanceCodes());
}

TEST_F(ScaleTest, LetterToPercentTakesMidpointsOfTheBands)
{
    // A+ begins at 97.5, so with 100 as its top the midpoint is 98.75. The lookup is
    // case-sensitive: "a" is not found, and a miss overwrites the starting -1 with 0.
    const std::tuple<const char*, float, bool> cases[] = {{"A+", 98.75f, true}, {"A", 95.5f, true},
        {"B", 85.5f, true}, {"D-", 61.5f, true}, {"F", 49.5f, true}, {"a", 0, false}, {"Q", 0, false}};
    for (const auto& [letter, percent, found] : cases) {
        float value = -1;
        std::uint32_t colour = 0;
        EXPECT_EQ(doc.SubjectInFront()->LetterToPercent(value, QString::fromLatin1(letter), colour), found)
            << letter;
        EXPECT_FLOAT_EQ(value, percent) << letter;
    }

    // In a full scale a letter outside it is valued like the last letter.
    Scale().back()->Set(QStringLiteral("Z"), 10);
    // With 20 above it, the last entry's band runs from 10 to 20, and the unknown "Q" gets its
    // midpoint, 15.
    Scale()[Scale().size() - 2]->Set(QStringLiteral("Y"), 20);
    float value = 0;
    std::uint32_t colour = 0;
    EXPECT_TRUE(doc.SubjectInFront()->LetterToPercent(value, QStringLiteral("Q"), colour));
    EXPECT_FLOAT_EQ(value, 15);
}

TEST_F(ScaleTest, PercentToLetterTakesTheFirstBandReached)
{
    Scale()[12]->m_color = 0x11; // F
    Scale().back()->m_color = 0x22;
    // A percent reaches a band as if rounded to one decimal: 97.45 counts as 97.5 and earns A+,
    // 97.44 falls to A. Below the whole scale the old letter is replaced by an empty text.
    const std::pair<float, const char*> cases[] = {
        {97.5f, "A+"}, {97.45f, "A+"}, {97.44f, "A"}, {0.0f, "F"}, {-1.0f, ""}};
    for (const auto& [percent, expected] : cases) {
        QString letter = QStringLiteral("old");
        std::uint32_t colour = 0;
        doc.SubjectInFront()->PercentToLetter(percent, letter, colour);
        EXPECT_EQ(letter, QLatin1String(expected)) << percent;
        if (percent == 0.0f) {
            EXPECT_EQ(colour, 0x11u);
        }
        if (percent < 0) {
            EXPECT_EQ(colour, 0x22u); // the last entry's
        }
    }
}

TEST_F(ScaleTest, NoScaleConvertsNothing)
{
    // Without entries the letter keeps its old text, unlike a percent below a filled scale, which
    // empties it.
    Scale().clear();
    float value = 7;
    std::uint32_t colour = 3;
    EXPECT_FALSE(doc.SubjectInFront()->LetterToPercent(value, QStringLiteral("A"), colour));
    QString letter = QStringLiteral("old");
    doc.SubjectInFront()->PercentToLetter(90, letter, colour);
    EXPECT_EQ(letter, QStringLiteral("old"));
    CGBCategory withoutSubject;
    EXPECT_FALSE(withoutSubject.LetterToPercent(value, QStringLiteral("A"), colour));
}

// A class asks, dates itself and reads and writes the program's switches through the
// program it was made in, never through another program's state: two programs side by
// side stay apart.
TEST(ClassProgram, AClassWorksThroughTheProgramItWasMadeIn)
{
    TestEnvironment env;
    AppState& other = AppState::Global();
    ScriptedPrompt prompt;
    // One day later than the environment's clock, so the two programs' dates must differ.
    FixedClock clock(TestEnvironment::kDefaultNow + 24 * 3600);
    AppState program;
    program.prompt = &prompt;
    program.clock = &clock;

    CGDoc doc{program};
    EXPECT_EQ(doc.m_attendance.currentDate, program.TodayLongDate());
    EXPECT_NE(doc.m_attendance.currentDate, other.TodayLongDate());

    doc.m_file.autoBackup = 1;
    prompt.QueueAnswer(Prompt::Answer::No);
    doc.OnFileAutoBackup();
    EXPECT_EQ(doc.m_file.autoBackup, 1);
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages().empty());

    // The file's switches go to the program of the class that reads it, and a class
    // writes its own program's.
    other.autoSave = true;
    other.autoCalculate = true;
    const QByteArray written = ClassBuilder().Students(2).Categories(1).Build()->WriteClassFile();
    ASSERT_TRUE(doc.ReadClassFile(written)) << doc.LastError().toStdString();
    EXPECT_TRUE(program.autoSave);
    EXPECT_TRUE(program.autoCalculate);
    // The two programs now hold opposite values for both switches, so the last checks pass only if
    // the reader takes both from the file: autoSave turns on and autoCalculate turns off.
    program.autoCalculate = false;
    other.autoSave = false;
    other.autoCalculate = true;
    CGDoc reader{other};
    ASSERT_TRUE(reader.ReadClassFile(doc.WriteClassFile())) << reader.LastError().toStdString();
    EXPECT_TRUE(other.autoSave);
    EXPECT_FALSE(other.autoCalculate);
}
