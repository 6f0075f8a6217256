#include "platform/TextMeasurer.h"
#include "reports/WrapText.h"

#include <gtest/gtest.h>

namespace {

// One pixel per character: a box of width W has a budget of W + 1 characters.
const FixedWidthMeasurer kOnePixel(1, 10);

struct WrapCase {
    const char* name;
    WrapRule rule;
    QString text;
    int width;
    QStringList lines;
};

class WrapTextCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextCases, CutsTheTextIntoTheExpectedLines)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapText(c.text, c.width, kOnePixel, c.rule), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Rules, WrapTextCases,
    ::testing::Values(
        WrapCase{"NarrowTextKeepsOneLine", WrapRule::Words, QStringLiteral("short text"), 20, {QStringLiteral("short text")}},
        WrapCase{"BreaksAfterTheLastBlankWithinTheBudget", WrapRule::Words, QStringLiteral("aaaa bbbb cccc dddd"), 10,
            {QStringLiteral("aaaa bbbb "), QStringLiteral("cccc dddd")}},
        // Without blanks, slashes, semicolons or commas a line is one character longer
        // than the budget of 11.
        WrapCase{"CutsUnbrokenTextAfterBudgetPlusOne", WrapRule::Words, QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 10,
            {QStringLiteral("abcdefghijkl"), QStringLiteral("mnopqrstuvwx"), QStringLiteral("yz")}},
        // A semicolon comes before a later comma; a slash before a semicolon.
        WrapCase{"PrefersSlashThenSemicolonThenComma", WrapRule::Words, QStringLiteral("aaa;bbb,ccc/ddd"), 10,
            {QStringLiteral("aaa;"), QStringLiteral("bbb,ccc/"), QStringLiteral("ddd")}},
        WrapCase{"UsesACommaWhenNothingElseBreaks", WrapRule::Words, QStringLiteral("aaaaaa,bbbbbbbbbb"), 10,
            {QStringLiteral("aaaaaa,"), QStringLiteral("bbbbbbbbbb")}},
        WrapCase{"TwoEntriesNarrowerThanTheBoxTakeTwoLines", WrapRule::Semicolons, QStringLiteral("A: 90; B: 80"), 100,
            {QStringLiteral("A: 90; "), QStringLiteral("B: 80")}},
        WrapCase{"AListEndingInASemicolonStaysOnOneLine", WrapRule::Semicolons, QStringLiteral("A: 90; B: 80;"), 100,
            {QStringLiteral("A: 90; B: 80;"), QString()}},
        WrapCase{"ListLinesEndAfterTheirLastSemicolon", WrapRule::Semicolons, QStringLiteral("A: 90; B: 80; C: 70; D: 60"), 15,
            {QStringLiteral("A: 90; B: 80; "), QStringLiteral("C: 70; D: 60")}},
        WrapCase{"AChunkWithoutSemicolonGivesOneCharacter", WrapRule::Semicolons, QStringLiteral("abcdefghij; k"), 5,
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"),
                QStringLiteral("fghij; "), QStringLiteral("k")}},
        WrapCase{"AnEmptyListIsOneEmptyLine", WrapRule::Semicolons, QString(), 10, {QString()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapText, MeasuresTheBudgetOnceOnTheStartOfTheText)
{
    // Wide characters at the start make a small budget for every later line.
    class WideStart : public TextMeasurer
    {
    public:
        int Width(const QString& text) const override
        {
            int width = 0;
            for (const QChar c : text)
                width += c == QLatin1Char('W') ? 5 : 1;
            return width;
        }
        int Height() const override { return 10; }
    } font;
    // "WW" reaches 10 pixels: budget 3 characters, so the narrow rest is still cut in
    // 4-character lines. A last cut that uses the text up leaves an empty last line.
    EXPECT_EQ(WrapText(QStringLiteral("WWiiiiiiii"), 10, font, WrapRule::Words),
        (QStringList{QStringLiteral("WWii"), QStringLiteral("iiii"), QStringLiteral("ii")}));
    EXPECT_EQ(WrapText(QStringLiteral("WWiiiiii"), 10, font, WrapRule::Words),
        (QStringList{QStringLiteral("WWii"), QStringLiteral("iiii"), QString()}));
}

} // namespace
