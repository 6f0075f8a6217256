#pragma once

#include "shell/CGApp.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class Profile;

// Select Colors: the buttons "Rudodiruv Dark Stripes", "Rudodiruv Light Stripes",
// "Classroom Background" and "Classroom Seats" each open the colour dialog on their colour,
// which the class windows take at once; "Restore Defaults" puts back the four built-in
// colours. OK keeps the colours (the caller stores them); Cancel gives each colour whose
// button was used the colour it had at that button's last use.
class CGBDiaColorPicker : public QDialog
{
    Q_OBJECT
public:
    enum Colour { DarkStripe, LightStripe, Classroom, Seat, ColourCount };
    using Apply = std::function<void(const CGApp::SharedBrushes&)>;

    // The colours now, the profile the stripes come from while gradebook colours are off,
    // and what shows a change.
    CGBDiaColorPicker(const CGApp::SharedBrushes& brushes, const Profile& profile, Apply apply,
        QWidget* parent = nullptr);

    CGApp::SharedBrushes Brushes() const;
    // Writes the colours to the profile ("Colors"); a stripe that is not there is not written.
    static void Store(const CGApp::SharedBrushes& brushes, Profile& profile);

    void reject() override;

private:
    void Choose(Colour colour);
    void RestoreDefaults();

    // The four colours by Colour; a stripe is missing while gradebook colours are off.
    std::array<std::optional<QColor>, ColourCount> m_colours;
    CGApp::SharedBrushes m_others;
    const Profile& m_profile;
    Apply m_apply;
    std::array<std::optional<QColor>, ColourCount> m_recorded;
};
