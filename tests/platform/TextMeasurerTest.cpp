/*
 * Checks FittingLength with 8-pixel characters on both sides of a character's edge: width 23 gives
 * 2 and 24 gives 3, and a wide enough width stops at all 26 letters.
 */
#include "platform/TextMeasurer.h"

#include <gtest/gtest.h>

TEST(TextMeasurer, FittingLengthIsTheLongestStartWithinTheWidth)
{
    const FixedWidthMeasurer font(8, 16);
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    struct Case {
        int width;
        qsizetype fitting;
    };
    for (const Case c : { Case { 0, 0 }, Case { 7, 0 }, Case { 8, 1 }, Case { 23, 2 }, Case { 24, 3 },
             Case { 199, 24 }, Case { 200, 25 }, Case { 208, 26 }, Case { 10000, 26 } })
        EXPECT_EQ(font.FittingLength(text, c.width), c.fitting) << c.width;
    EXPECT_EQ(font.FittingLength(QString(), 100), 0);
}
