/*
 * Pins the mapping between QString and Windows-1252 bytes in both directions. Encode puts a
 * question mark in place of a character the page lacks, so that text does not survive a round
 * trip. CanEncode, FirstUnencodable and Refusal report such characters instead.
 */
#include "platform/AnsiCodec.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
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

TEST(AnsiCodec, FirstUnencodableNamesTheWholeCharacter)
{
    struct Case {
        QString text;
        QString first;
    };
    // U+1F600 takes two UTF-16 units in a QString, so the third case fails if only the leading
    // surrogate comes back.
    const Case cases[] = {
        {QStringLiteral("M\u00fcller, Zo\u00eb \u20ac"), QString()},
        {QStringLiteral("\u03a9mega \u4e2d"), QStringLiteral("\u03a9")},
        {QStringLiteral("ok \U0001F600 then \u03a9"), QStringLiteral("\U0001F600")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsiCodec::FirstUnencodable(c.text), c.first) << c.text.toStdString();
    EXPECT_EQ(AnsiCodec::Refusal(QStringLiteral("ok \U0001F600 then \u03a9"), QStringLiteral("line 3")),
        QStringLiteral("The character \"\U0001F600\" (U+1F600) in line 3 cannot be stored in a class file."));
    EXPECT_EQ(AnsiCodec::Refusal(QStringLiteral("\u03a9mega")),
        QStringLiteral("The character \"\u03a9\" (U+03A9) cannot be stored in a class file."));
    // An empty result means the text can be stored, even when a place is given.
    EXPECT_EQ(AnsiCodec::Refusal(QStringLiteral("M\u00fcller"), QStringLiteral("line 3")), QString());
}
