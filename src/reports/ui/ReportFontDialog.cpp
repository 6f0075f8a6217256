/*
 * Asks for a report font and then its colour, converting between the points the font dialog works
 * in and the pixels the reports are drawn in. Both conversions use 96 DPI, so a size within the
 * limits survives the round trip.
 */
#include "reports/ui/ReportFontDialog.h"
#include "shell/DialogRunner.h"

#include <QColorDialog>
#include <QFontDialog>

#include <algorithm>

namespace {

constexpr double kDialogScreenDpi = 96.0;

} // namespace

QFont ReportFontDialog::Limited(QFont font)
{
    if (font.family().isEmpty())
        font.setFamily(QStringLiteral("Arial"));
    const double points
        = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / kDialogScreenDpi;
    // Clamped in points, before rounding to pixels: 20 points become 12 and then 16 pixels, while
    // 6 become 8 and then 11.
    const double limited = std::clamp(points, double(kSmallestPoints), double(kLargestPoints));
    font.setPixelSize(int(limited * kDialogScreenDpi / 72.0 + 0.5));
    return font;
}

std::optional<ReportFont> ReportFontDialog::Ask(const ReportFont& current, QWidget* parent)
{
    QFont seed = current.font;
    // The dialog lists point sizes, and a font sized in pixels reports none; 12 pixels are offered
    // as 9 points.
    if (seed.pixelSize() > 0)
        seed.setPointSizeF(seed.pixelSize() * 72.0 / kDialogScreenDpi);
    QFontDialog fonts(seed, parent);
    fonts.setOption(QFontDialog::DontUseNativeDialog);
    fonts.setOption(QFontDialog::ScalableFonts);
    fonts.setWindowTitle(QStringLiteral("Font"));
    if (DialogRunner::Exec(fonts) != QDialog::Accepted)
        return std::nullopt;
    QColorDialog colours(current.color, parent);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    if (DialogRunner::Exec(colours) != QDialog::Accepted)
        return std::nullopt;
    return ReportFont{Limited(fonts.selectedFont()), colours.selectedColor()};
}
