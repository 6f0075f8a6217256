// The verb that shows or sets the grade point scale of the profile.

#include "model/GpaScale.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <cmath>

namespace {

// Works in two modes told apart by the number of values: none only prints, four store and then
// print. Any other count, such as two, is a usage error.
int SetGpaScale(ToolRun& run)
{
    if (!run.Parse({}) || (!run.Positional().isEmpty() && run.Positional().size() != 4))
        return run.Usage();
    Profile& profile = *AppState::Global().profile;
    if (run.Positional().size() == 4) {
        // In the order of the command line, so index 0 holds the percent for 4 points and index 3
        // the one for 1 point.
        GpaScale::Thresholds thresholds{};
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            bool ok = false;
            thresholds[i] = run.Positional()[qsizetype(i)].toFloat(&ok);
            // toFloat accepts words such as "nan" and "inf", hence the second test. All four
            // values are read before Store, so a bad last one leaves the profile unchanged.
            if (!ok || !std::isfinite(thresholds[i]))
                return run.Usage();
        }
        GpaScale::Store(profile, thresholds);
        if (const int saved = ToolRun::SaveProfile(profile, QStringLiteral("the scale is not stored")); saved != ToolRun::Done)
            return saved;
    }
    // Reads back from the profile, not from the arguments, so both modes print what is really
    // stored, from GPA4 down to GPA1.
    for (int points = 4; points >= 1; --points) {
        const QString stored = profile.Text(ProfileKey::GpaThreshold, QString::number(points));
        ToolOutput::Out(QStringLiteral("GPA%1 %2\n").arg(points).arg(stored));
    }
    return ToolRun::Done;
}

const ToolVerbRegistration gpaScale({QStringLiteral("gpa-scale"), QStringLiteral("[G4 G3 G2 G1]"),
    QStringLiteral("Sets the lowest percent that earns 4, 3, 2 and 1 grade points, as Grading > Set GPA Scale\n"
                   "does (stored with one decimal), then prints the four stored values; without values it\n"
                   "only prints them (empty where none is stored)."),
    &SetGpaScale});

} // namespace
