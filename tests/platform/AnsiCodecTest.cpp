#include "platform/AnsiCodec.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(AnsiCodec::Encode(AnsiCodec::Decode(all)), all);
}

TEST(AnsiCodec, HighRangeMapsToWindows1252)
{
    EXPECT_EQ(AnsiCodec::Decode(QByteArray("\x80\x93\x94\x9f")), QStringLiteral("\u20ac\u201c\u201d\u0178"));
    EXPECT_EQ(AnsiCodec::Encode(QStringLiteral("\u00e9\u2122")), QByteArray("\xe9\x99"));
}

TEST(AnsiCodec, CharactersOutsideThePageAreRefused)
{
    EXPECT_TRUE(AnsiCodec::CanEncode(QStringLiteral("Ren\u00e9e \u20ac")));
    EXPECT_FALSE(AnsiCodec::CanEncode(QStringLiteral("\u4e2d")));
    EXPECT_EQ(AnsiCodec::Encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
}
