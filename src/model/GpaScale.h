#pragma once

#include <array>

class Profile;

// The lowest percent that earns 4, 3, 2 and 1 grade points, kept in the profile ("GPA"/
// "GPA4" to "GPA1", one decimal each) for the report cards' grade point average.
class GpaScale
{
public:
    using Thresholds = std::array<float, 4>; // GPA 4.0 first

    // The thresholds of a profile that stores none. The 3.0 preset is one point above the
    // 2.0 one, as the built-in thresholds have it.
    static constexpr Thresholds kPresets = {89.5f, 70.5f, 69.5f, 59.5f};

    // The thresholds of a profile: each stored threshold, the preset where none is stored.
    // The Set GPA Scale dialog starts from them and the report cards grade by them, so the
    // dialog shows the scale the cards use.
    static Thresholds Stored(const Profile& profile);

    // Whether the dialog is shown: always when asked, otherwise when a threshold is missing.
    static bool NeedsDialog(const Profile& profile, bool ask);
    static void Store(Profile& profile, const Thresholds& thresholds);

    // 4, 3, 2, 1 or 0 grade points of a percent by these thresholds.
    static float PointsFor(const Thresholds& thresholds, float percent);
};
