/*
 * Reads, stores and applies the thresholds that turn a percentage into whole grade points. Stored
 * falls back to the preset for each empty profile entry; PointsFor works on the thresholds it is
 * handed, without the profile.
 */
#include "model/GpaScale.h"

#include "model/FormatHelpers.h"
#include "platform/Profile.h"

namespace {

// The profile key of threshold i (0 for GPA 4.0): "GPA4" down to "GPA1".
QString ThresholdKey(std::size_t i)
{
    return QString::number(4 - int(i));
}

} // namespace

bool GpaScale::NeedsDialog(const Profile& profile, bool ask)
{
    if (ask)
        return true;
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        if (profile.Text(ProfileKey::GpaThreshold, ThresholdKey(i)).isEmpty())
            return true;
    }
    return false;
}

GpaScale::Thresholds GpaScale::Stored(const Profile& profile)
{
    Thresholds thresholds = kPresets;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const QString stored = profile.Text(ProfileKey::GpaThreshold, ThresholdKey(i));
        if (!stored.isEmpty())
            thresholds[i] = ParseFloatText(stored);
    }
    return thresholds;
}

void GpaScale::Store(Profile& profile, const Thresholds& thresholds)
{
    // One decimal is kept, so 92.25 is read back as 92.3.
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        profile.Set(ProfileKey::GpaThreshold, FormatOneDecimal(thresholds[i]), ThresholdKey(i));
}

float GpaScale::PointsFor(const Thresholds& thresholds, float percent)
{
    // The first threshold reached wins, so they must descend: with 90, 80, 70 and 60, 85 stops at
    // index 1 and gives 3.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (percent >= thresholds[i])
            return float(4 - int(i));
    }
    return 0;
}
