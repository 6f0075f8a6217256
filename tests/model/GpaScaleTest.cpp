/*
 * Checks how grade point thresholds are stored in the profile, read back and turned into points.
 * Stored fills each gap with its preset, PointsFor compares a percentage with the resulting four
 * thresholds, and NeedsDialog tells whether the user has to be asked. Thresholds run from 4 points
 * down to 1, and the profile keys carry the points as their suffix.
 */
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
    // Stored with one decimal, the half rounded away from zero: 92.25 becomes 92.3.
    EXPECT_EQ(env.profile().Text(ProfileKey::GpaThreshold, QStringLiteral("4")), QStringLiteral("92.3"));
    EXPECT_EQ(env.profile().Text(ProfileKey::GpaThreshold, QStringLiteral("1")), QStringLiteral("60.0"));
    EXPECT_FALSE(GpaScale::NeedsDialog(env.profile(), false));
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), true));
    EXPECT_FLOAT_EQ(GpaScale::PointsFor(GpaScale::Stored(env.profile()), 85.0f), 3.0f);

    // One threshold without a text is enough to ask for the dialog again.
    env.profile().Set(ProfileKey::GpaThreshold, QString(), QStringLiteral("2"));
    EXPECT_TRUE(GpaScale::NeedsDialog(env.profile(), false));
}

TEST(GpaScale, PointsFromThePresetsAndTheProfileThresholds)
{
    TestEnvironment env;
    EXPECT_EQ(GpaScale::PointsFor(GpaScale::kPresets, 89.5f), 4);
    // A threshold belongs to the higher grade: 89.5 earns 4 points and 89.4 earns 3.
    const std::pair<float, float> builtIn[] = {
        {89.5f, 4}, {89.4f, 3}, {70.5f, 3}, {70.0f, 2}, {69.5f, 2}, {59.5f, 1}, {59.4f, 0}};
    for (const auto& [percent, points] : builtIn)
        EXPECT_EQ(GpaScale::PointsFor(GpaScale::Stored(env.profile()), percent), points) << percent;

    const QString section = QStringLiteral("GPA");
    env.profile().WriteString(section, QStringLiteral("GPA4"), QStringLiteral("90"));
    env.profile().WriteString(section, QStringLiteral("GPA3"), QStringLiteral("80"));
    env.profile().WriteString(section, QStringLiteral("GPA2"), QStringLiteral("x"));
    EXPECT_EQ(GpaScale::PointsFor(GpaScale::Stored(env.profile()), 85), 3);
    // Thresholds are tried from the highest points down: 1 is below 90 and 80 but not below the 0
    // read from "x", so it earns 2.
    EXPECT_EQ(GpaScale::PointsFor(GpaScale::Stored(env.profile()), 1), 2); // non-numeric thresholds read as 0
}

// A threshold missing from the profile counts as its preset, the first as any other: the
// points are those of the scale the Set GPA Scale dialog shows.
TEST(GpaScale, AMissingThresholdCountsAsItsPreset)
{
    const struct {
        const char* gpa4;
        const char* gpa3;
        const char* gpa2;
        const char* gpa1;
        GpaScale::Thresholds read;
        float percent;
        float points;
    } cases[] = {
        {"", "80", "70", "60", {89.5f, 80, 70, 60}, 75, 2},
        {"95", "85", "", "", {95, 85, 69.5f, 59.5f}, 50, 0},
        {"", "", "", "", GpaScale::kPresets, 75, 3},
    };
    for (const auto& c : cases) {
        // A new environment for each case keeps thresholds stored by one from filling the gaps of
        // the next.
        TestEnvironment env;
        const char* const stored[] = {c.gpa4, c.gpa3, c.gpa2, c.gpa1};
        for (int i = 0; i < 4; ++i) {
            // An empty text is not written at all, so its key is truly absent. Index 0 belongs to
            // 4 points, hence the suffix 4 - i.
            if (*stored[i])
                env.profile().Set(ProfileKey::GpaThreshold, QLatin1String(stored[i]), QString::number(4 - i));
        }
        const GpaScale::Thresholds read = GpaScale::Stored(env.profile());
        EXPECT_EQ(read, c.read) << c.gpa4 << "/" << c.gpa2;
        EXPECT_EQ(GpaScale::PointsFor(read, c.percent), c.points) << c.gpa4 << "/" << c.gpa2;
    }
}

} // namespace
