#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Profile;

// The layout of the toolbar area as a profile section keeps it: "Version" 1, "Locked" and
// "BandStateInfo", one line "wID=%04X,cx=%d,fStyle=%08X" per band in the order shown, the
// lines separated by "\n". The program reads it at start-up and never writes it.
struct RebarState {
    static constexpr std::uint32_t kHidden = 0x0008; // the band is hidden

    struct Band {
        int id = 0;
        std::uint32_t style = 0;
    };

    // Nothing unless "Version" is 1; a line that does not parse is left out.
    static std::optional<RebarState> Read(const Profile& profile, const QString& section);
    // The saved band of that id, or null.
    const Band* Find(int id) const;

    bool locked = false;
    std::vector<Band> bands;
};
