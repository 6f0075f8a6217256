#pragma once

#include "platform/TextMeasurer.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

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

    bool operator==(const ReportFont&) const = default;
};

// Widths and the line height (the height of "W") of texts in a font, in screen pixels.
// A text's width is measured once: the widths of a font are kept for every measurer of
// that font, so that a report laid out again (a tab shown again, the next student of a
// print) and the painting of its pages measure only the texts not met before.
class FontMeasurer : public TextMeasurer
{
public:
    explicit FontMeasurer(const QFont& font);
    int Width(const QString& text) const override;
    int Height() const override { return m_height; }
    int Ascent() const { return m_ascent; }

private:
    using Widths = QHash<QString, int>;
    // The kept widths of a font, shared by its measurers.
    static std::shared_ptr<Widths> WidthsOf(const QFont& font);

    QFont m_font;
    int m_height = 0;
    int m_ascent = 0;
    std::shared_ptr<Widths> m_widths;
};
