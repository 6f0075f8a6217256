#include "model/FormatHelpers.h"
#include "model/GpaScale.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(GpaScale, TheDialogIsShownWhenAskedOrAThresholdIsMissing)
{
    TestEnvironment env;
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), false));
    GpaScale::Store(env.profile(), {92.25f, 81.0f, 70.0f, 60.0f});
    EXPECT_EQ(env.profile().Text(ProfileKey::GpaThreshold, QStringLiteral("4")), QStringLiteral("92.3"));
    EXPECT_EQ(env.profile().Text(ProfileKey::GpaThreshold, QStringLiteral("1")), QStringLiteral("60.0"));
    EXPECT_FALSE(GpaScale::NeedsDialog(env.profile(), false));
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), true));
    EXPECT_FLOAT_EQ(PercentToGpaPoints(85.0f), 3.0f);

    env.profile().Set(ProfileKey::GpaThreshold, QString(), QStringLiteral("2"));
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), false));
}

} // namespace
