#include "model/GpaScale.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <utility>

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
    EXPECT_FLOAT_EQ(GpaScale::PointsFor(&env.profile(), 85.0f), 3.0f);

    env.profile().Set(ProfileKey::GpaThreshold, QString(), QStringLiteral("2"));
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), false));
}

TEST(GpaScale, PointsFromThePresetsAndTheProfileThresholds)
{
    TestEnvironment env;
    EXPECT_EQ(GpaScale::PointsFor(nullptr, 89.5f), 4); // no profile: the presets
    const std::pair<float, float> builtIn[] = {
        {89.5f, 4}, {89.4f, 3}, {70.5f, 3}, {70.0f, 2}, {69.5f, 2}, {59.5f, 1}, {59.4f, 0}};
    for (const auto& [percent, points] : builtIn)
        EXPECT_EQ(GpaScale::PointsFor(&env.profile(), percent), points) << percent;

    const QString section = QStringLiteral("GPA");
    env.profile().WriteString(section, QStringLiteral("GPA4"), QStringLiteral("90"));
    env.profile().WriteString(section, QStringLiteral("GPA3"), QStringLiteral("80"));
    env.profile().WriteString(section, QStringLiteral("GPA2"), QStringLiteral("x"));
    EXPECT_EQ(GpaScale::PointsFor(&env.profile(), 85), 3);
    EXPECT_EQ(GpaScale::PointsFor(&env.profile(), 1), 2); // non-numeric thresholds read as 0
}

} // namespace
