/*
 * Tests which typed characters each kind of cell accepts, running every character of a row through
 * the same rule.
 */
#include "grid/TypedCharRules.h"

#include <QString>

#include <gtest/gtest.h>

TEST(TypedCharRules, AcceptsScoresGradesAndHeaderTextByTheirRules)
{
    // This list has no e or E, yet the score rule accepts both, so they do not depend on the grade
    // letters.
    const auto isLetter = [](QChar c) { return QString("ABCDF+-").contains(c); };
    const struct {
        TypedCharRule rule;
        const char16_t* chars;
        bool accepted;
    } cases[] = {
        {TypedCharRule::Score, u"0123456789.-%eEABF+\b", true},
        {TypedCharRule::Score, u"?xG ", false},
        {TypedCharRule::MaxPoints, u"09.-\b", true},
        {TypedCharRule::MaxPoints, u"%eA", false},
        {TypedCharRule::FreeText, u"Quiz 1\u00e9\u20ac\b", true},
        // Outside Windows-1252, and control characters.
        {TypedCharRule::FreeText, u"\u2603\u0101\x01\x1b", false},
        {TypedCharRule::Score, u"\u0660", false},
    };
    // The last row is a digit to Unicode but not one of 0 to 9, so a general digit test would
    // wrongly let it in.
    for (const auto& c : cases) {
        for (const char16_t* p = c.chars; *p; ++p)
            EXPECT_EQ(AcceptsTypedChar(c.rule, QChar(*p), isLetter), c.accepted) << int(*p);
    }
}
