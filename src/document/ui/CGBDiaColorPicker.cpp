/*
 * Edits the stripe, classroom and seat colours in a working copy, m_colours, and hands the
 * resulting brushes to m_apply after each step, so a change shows while the dialog is still open.
 * Choose notes a colour in m_recorded before it opens the colour dialog, and reject copies those
 * notes back. The kButtons table ties each colour to its button and profile key, and serves both
 * the constructor and Store. Store is static and works on the brushes it is given, so the dialog
 * itself writes nothing to the profile.
 */
#include "document/ui/CGBDiaColorPicker.h"

#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "shell/DialogRunner.h"
#include "widgets/DialogButtons.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ColourButton {
    CGBDiaColorPicker::Colour colour;
    int id;
    const char* text;
    const char* profileKey;
};

constexpr ColourButton kButtons[] = {
    {CGBDiaColorPicker::DarkStripe, 1184, "Rudodiruv Dark Stripes", "Dark Stripe"},
    {CGBDiaColorPicker::LightStripe, 1185, "Rudodiruv Light Stripes", "Light Stripe"},
    {CGBDiaColorPicker::Classroom, 1186, "Classroom Background", "Classroom"},
    {CGBDiaColorPicker::Seat, 1187, "Classroom Seats", "Seat"},
};

// Packs the colour with red in the low byte, green in the next and blue in the third: red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped.
int ColorRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

// The list for m_colours must follow the order of the Colour enum, which indexes it. The profile
// is kept by reference and has to outlive the dialog.
CGBDiaColorPicker::CGBDiaColorPicker(
    const CGApp::SharedBrushes& brushes, const Profile& profile, Apply apply, QWidget* parent)
    : QDialog(parent)
    , m_colours{brushes.darkStripe, brushes.lightStripe, brushes.classroom, brushes.seat}
    , m_others(brushes)
    , m_profile(profile)
    , m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("307"));
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    for (const ColourButton& def : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(def.text), this);
        button->setObjectName(QString::number(def.id));
        // The click handler runs long after this loop, so it captures the colour by value.
        const Colour colour = def.colour;
        connect(button, &QPushButton::clicked, this, [this, colour] { Choose(colour); });
        layout->addWidget(button);
    }
    auto* defaults = new QPushButton(QStringLiteral("Restore Defaults"), this);
    defaults->setObjectName(QStringLiteral("1188"));
    connect(defaults, &QPushButton::clicked, this, &CGBDiaColorPicker::RestoreDefaults);
    layout->addWidget(defaults);
    layout->addWidget(DialogButtons::OkCancel(this));
}

CGApp::SharedBrushes CGBDiaColorPicker::Brushes() const
{
    // Starting from the brushes given at construction passes on unchanged whatever this dialog
    // does not edit. A missing stripe stays missing, while classroom and seat fall back to the
    // built-in colour.
    CGApp::SharedBrushes brushes = m_others;
    brushes.darkStripe = m_colours[DarkStripe];
    brushes.lightStripe = m_colours[LightStripe];
    brushes.classroom = m_colours[Classroom].value_or(CGApp::kClassroom);
    brushes.seat = m_colours[Seat].value_or(CGApp::kSeat);
    return brushes;
}

void CGBDiaColorPicker::Choose(Colour colour)
{
    // A stripe chosen while the gradebook colours are off turns them on, both stripes
    // starting from the profile's colours.
    AppState& state = AppState::Global();
    if ((colour == DarkStripe || colour == LightStripe) && !state.gradebookColors) {
        const CGApp::SharedBrushes stored = CGApp::MakeBrushes(m_profile, true);
        m_colours[DarkStripe] = stored.darkStripe;
        m_colours[LightStripe] = stored.lightStripe;
        state.gradebookColors = true;
    }
    std::optional<QColor>& slot = m_colours[colour];
    // Recorded after the stripes were filled in above, so Cancel returns a stripe to the profile's
    // colour and not to none. An empty slot records nothing, and reject then leaves that colour
    // alone.
    m_recorded[colour] = slot;
    QColorDialog dialog(slot.value_or(Qt::white), this);
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        slot = dialog.selectedColor();
    m_apply(Brushes());
}

void CGBDiaColorPicker::RestoreDefaults()
{
    m_colours = {CGApp::kDarkStripe, CGApp::kLightStripe, CGApp::kClassroom, CGApp::kSeat};
    m_apply(Brushes());
}

void CGBDiaColorPicker::reject()
{
    for (std::size_t colour = 0; colour < m_colours.size(); ++colour) {
        if (m_recorded[colour])
            m_colours[colour] = m_recorded[colour];
    }
    m_apply(Brushes());
    QDialog::reject();
}

// The local array is indexed by Colour and must keep the enum's order: Seat is 3, the fourth
// entry. Each colour present goes under the same profile key, told apart by the button's
// profileKey text.
void CGBDiaColorPicker::Store(const CGApp::SharedBrushes& brushes, Profile& profile)
{
    const std::optional<QColor> colours[] = {brushes.darkStripe, brushes.lightStripe, brushes.classroom, brushes.seat};
    for (const ColourButton& def : kButtons) {
        if (const std::optional<QColor>& colour = colours[def.colour])
            profile.Set(ProfileKey::Colour, ColorRef(*colour), QString::fromLatin1(def.profileKey));
    }
}
