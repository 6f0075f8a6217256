/*
 * Checks how one grade band compares a percent with its minimum, how it matches letters, and which
 * of its fields reach an archive.
 */
#include "model/CGBGradeConverter.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

TEST(CGBGradeConverter, BandReachesOneEighteenthBelowTheMinimum)
{
    CGBGradeConverter entry;
    entry.Set(QStringLiteral("A"), 90);
    entry.m_color = 0x0000FF;
    // The reach is 1/18, about 0.0556, so with a minimum of 90 the limit lies near 89.9444: 89.95
    // is inside and 89.94 outside.
    const std::pair<float, bool> cases[] = {{90.0f, true}, {89.95f, true}, {89.94f, false}, {-5.0f, false}};
    for (const auto& [percent, reached] : cases) {
        QString letter = QStringLiteral("old");
        std::uint32_t colour = 0;
        EXPECT_EQ(entry.LetterForPercent(letter, percent, colour), reached) << percent;
        EXPECT_EQ(letter, reached ? QStringLiteral("A") : QString()) << percent;
        EXPECT_EQ(colour, 0x0000FFu) << percent; // given even when the band is missed
    }

    // An entry that was never set has an empty letter and a minimum of 0, so its limit is about
    // -0.0556.
    CGBGradeConverter empty;
    QString letter = QStringLiteral("old");
    std::uint32_t colour = 1;
    EXPECT_TRUE(empty.LetterForPercent(letter, -0.0555f, colour));
    EXPECT_TRUE(letter.isEmpty());
    EXPECT_FALSE(empty.LetterForPercent(letter, -0.056f, colour));
}

TEST(CGBGradeConverter, LettersMatchExactly)
{
    CGBGradeConverter entry;
    entry.Set(QStringLiteral("B+"), 87.5f);
    entry.m_color = 7;
    float minimum = 0;
    std::uint32_t colour = 0;
    // A failed match still overwrites minimum and colour with the entry's values, so callers must
    // go by the return value.
    EXPECT_FALSE(entry.MatchLetter(QStringLiteral("b+"), minimum, colour));
    EXPECT_EQ(minimum, 87.5f);
    EXPECT_EQ(colour, 7u);
    EXPECT_TRUE(entry.MatchLetter(QStringLiteral("B+"), minimum, colour));
    EXPECT_TRUE(entry.ContainsChar(QChar('+')));
    EXPECT_FALSE(entry.ContainsChar(QChar('A')));
}

TEST(CGBGradeConverter, StoresLetterThenMinimum)
{
    CGBGradeConverter entry;
    entry.Set(QStringLiteral("A"), 93.5f);
    entry.m_color = 5; // travels elsewhere
    Archive ar;
    entry.Serialize(ar);
    // A length byte, the letter, then 93.5 as a little-endian float.
    EXPECT_EQ(ar.Bytes(), QByteArray::fromHex("0141" "0000bb42"));
    auto copy = ExpectByteRoundTrip(entry);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_letter, QStringLiteral("A"));
    EXPECT_EQ(copy->m_color, 0u);
}
