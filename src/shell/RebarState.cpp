/*
 * Rebuilds a saved toolbar layout from one profile section. Read checks the version, then passes
 * each line of the band text to ParseBand and keeps the bands in line order. Find later looks a
 * band up by its id.
 */
#include "shell/RebarState.h"

#include "platform/Profile.h"

#include <QRegularExpression>

namespace {

std::optional<RebarState::Band> ParseBand(const QString& line)
{
    // The width must be present but is not captured. "wID=E81B,cx=200,fStyle=00000008" gives id
    // 59419 and style 8, which is kHidden.
    static const QRegularExpression format(QStringLiteral("^wID=([0-9A-Fa-f]+),cx=-?\\d+,fStyle=([0-9A-Fa-f]{1,8})$"));
    const QRegularExpressionMatch match = format.match(line.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool idOk = false;
    bool styleOk = false;
    RebarState::Band band;
    // The pattern does not limit the id's digits, so an id too large for an int is refused here.
    band.id = match.captured(1).toInt(&idOk, 16);
    band.style = match.captured(2).toUInt(&styleOk, 16);
    if (!idOk || !styleOk)
        return std::nullopt;
    return band;
}

} // namespace

std::optional<RebarState> RebarState::Read(const Profile& profile, const QString& section)
{
    if (profile.Int(ProfileKey::ToolbarLayoutVersion, section) != 1)
        return std::nullopt;
    RebarState state;
    state.locked = profile.Int(ProfileKey::ToolbarsLocked, section) != 0;
    const QString info = profile.Text(ProfileKey::ToolbarBands, section);
    if (info.isEmpty())
        return state;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (const std::optional<Band> band = ParseBand(line))
            state.bands.push_back(*band);
    }
    return state;
}

const RebarState::Band* RebarState::Find(int id) const
{
    // The first band wins when an id occurs twice.
    for (const Band& band : bands) {
        if (band.id == id)
            return &band;
    }
    return nullptr;
}
