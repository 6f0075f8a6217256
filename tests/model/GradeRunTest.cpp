/*
 * Checks how a percentage becomes text with one decimal: values that are too large show question
 * marks, while NaN and extreme negative values give an empty text.
 */
#include "model/GradeRun.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GradeRun, PercentTexts)
{
    struct Case {
        float percent;
        const char* text;
    };
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The limits are not symmetric: 9999.05 is already too large to show, while -99999.95 still
    // prints, rounded to -100000.0%.
    const Case cases[] = {
        {0.0f, "0.0%"},
        {100.0f, "100.0%"},
        {85.25f, "85.3%"},    // an exact half rounds away from zero
        {85.35f, "85.3%"},    // stored just below the half
        {99.75f, "99.8%"},
        {200.0f / 3.0f, "66.7%"},
        {12.345678f, "12.3%"},
        {0.05f, "0.1%"},
        {0.04f, "0.0%"},
        {-2.5f, "-2.5%"},
        {-0.04f, "-0.0%"},
        {-2.25f, "-2.3%"},
        {9999.0f, "9999.0%"},
        {9999.05f, "???"},
        {1e30f, "???"},
        {inf, "???"},
        {-99999.95f, "-100000.0%"},
        {-1e30f, ""},
        {-inf, ""},
        {nan, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeRun::PercentText(c.percent).View(), QLatin1String(c.text)) << c.percent;
}
