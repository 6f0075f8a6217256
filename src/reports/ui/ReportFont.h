#pragma once

#include "platform/TextMeasurer.h"

#include <QColor>
#include <QFont>

class Profile;

// The font and text colour of the reports, kept in the profile section "ReportFont"
// ("font", "height", "weight", "italic", "underline", "color"). A stored height is the
// negative character height in screen pixels; 0 means 9 points. The font is sized in
// pixels, so that a page drawn in screen pixels and scaled to a printer keeps its size.
struct ReportFont {
    QFont font;
    QColor color = Qt::black;

    // The stored font, or Arial of 9 points in black without a profile.
    static ReportFont FromProfile(const Profile* profile);
    // A font sized in points, resized in pixels at the screen's 96 DPI; black.
    static ReportFont ScreenSized(QFont font);
    void Write(Profile& profile) const;
};

// Widths and the line height (the height of "W") of texts in a font, in screen pixels.
class FontMeasurer : public TextMeasurer
{
public:
    explicit FontMeasurer(const QFont& font);
    int Width(const QString& text) const override;
    int Height() const override { return m_height; }
    int Ascent() const { return m_ascent; }

private:
    QFont m_font;
    int m_height = 0;
    int m_ascent = 0;
};
