#include "document/CGDoc.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/GradeColorCoding.h"
#include "support/ClassBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Three subjects with the default letters; the second lacks "B" and writes "a" for "A".
std::unique_ptr<CGDoc> ThreeSubjects()
{
    auto doc = ClassBuilder().Students(1).Categories(1).Build();
    for (const char* name : {"Art", "Music"}) {
        auto subject = std::make_unique<CGBSubject>();
        subject->m_name = QString::fromLatin1(name);
        subject->m_gradeScale = DefaultLetterScale();
        doc->m_subjects.push_back(std::move(subject));
    }
    doc->m_subjects[1]->m_gradeScale[1]->m_letter = QStringLiteral("a");
    doc->m_subjects[1]->m_gradeScale[4]->m_letter.clear();
    return doc;
}

std::uint32_t Colour(const CGDoc& doc, std::size_t subject, std::size_t entry)
{
    return doc.m_subjects[subject]->m_gradeScale[entry]->m_color;
}

TEST(GradeColorCoding, AsksFromTheBottomOfTheFirstChosenScale)
{
    auto doc = ThreeSubjects();
    EXPECT_EQ(GradeColorCoding::FirstChosen(*doc, {false, true, true}), 1);
    EXPECT_EQ(GradeColorCoding::FirstChosen(*doc, {false, false, false}), -1);
    const std::vector<int> asked = GradeColorCoding::EntriesToAsk(*doc->m_subjects[1]);
    ASSERT_EQ(asked.size(), 12u); // 13 letters, one emptied; the 5 empty entries never asked
    EXPECT_EQ(asked.front(), 12); // "F"
    EXPECT_EQ(asked.back(), 0);   // "A+"
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 4), 0);
}

// The colour goes to the entry asked about and to the same letter, case included, of the
// later chosen subjects only.
TEST(GradeColorCoding, CarriesAColourToTheSameLetterOfLaterChosenSubjects)
{
    auto doc = ThreeSubjects();
    const std::uint32_t red = GradeColorCoding::ColorRef(255, 0, 0);
    EXPECT_EQ(red, 0x0000FFu);
    const std::vector<bool> firstAndLast = {true, false, true};
    GradeColorCoding::SetColour(*doc, firstAndLast, 0, 1, red); // "A"
    EXPECT_EQ(Colour(*doc, 0, 1), red);
    EXPECT_EQ(Colour(*doc, 1, 1), 0u);
    EXPECT_EQ(Colour(*doc, 2, 1), red);
    EXPECT_EQ(Colour(*doc, 2, 0), 0u);

    const std::uint32_t blue = GradeColorCoding::ColorRef(0, 0, 255);
    GradeColorCoding::SetColour(*doc, {true, true, true}, 0, 1, blue);
    EXPECT_EQ(Colour(*doc, 1, 1), 0u); // "a" is not "A"
    GradeColorCoding::SetColour(*doc, {true, true, false}, 0, 4, blue); // "B": Music lacks it
    EXPECT_EQ(Colour(*doc, 1, 4), 0u);
    EXPECT_EQ(Colour(*doc, 2, 4), 0u);
}

} // namespace
