/*
 * Keeps the grid font, the built-in stripe colours and the beep count in one static object, and
 * works out the other fonts and sizes from that font on request. No derived font or size is
 * stored, so a call to SetGridFont shows in the next value asked for. The line and frame helpers
 * fill rectangles, so the painter's pen plays no part in them.
 */
#include "grid/ui/GridStyle.h"

#include "grid/GridGeometry.h"
#include "platform/TextMeasurer.h"
#include "shell/CGApp.h"
#include "shell/ProgramServices.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

// Widths of texts in the grid font, or in its demibold form, for the core's cell widths.
class FontMeasurer : public TextMeasurer
{
public:
    explicit FontMeasurer(QFont (*font)())
        : m_font(font)
    {
    }
    int Width(const QString& text) const override { return Metrics().horizontalAdvance(text); }
    int Height() const override { return Metrics().height(); }

private:
    QFontMetrics Metrics() const { return QFontMetrics(m_font()); }

    // A function and not a font, so that each measurement uses the font of that moment and a
    // measurer handed out earlier stays right after SetGridFont.
    QFont (*m_font)();
};

struct Style {
    QFont font {QStringLiteral("Arial"), 8};
    std::optional<QColor> dark = CGApp::kDarkStripe;
    std::optional<QColor> light = CGApp::kLightStripe;
    int beeps = 0;
    FontMeasurer gridMeasurer {&GridStyle::GridFont};
    FontMeasurer headerMeasurer {&GridStyle::HeaderFont};
};

// Created at the first call and never moved, which the measurer pointers handed out by CharWidths
// rely on.
Style& State()
{
    static Style style;
    return style;
}

} // namespace

QFont GridStyle::GridFont()
{
    return State().font;
}

void GridStyle::SetGridFont(const QFont& font)
{
    State().font = font;
}

QFont GridStyle::HeaderFont()
{
    QFont font = GridFont();
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont GridStyle::SmallBoldFont()
{
    QFont font = GridFont();
    // QFontInfo gives a size in pixels even for a font set in points, for which QFont::pixelSize
    // is -1. A font of 11 pixels becomes 9; the floor of 1 is there because Qt accepts no size of
    // 0 or less.
    font.setPixelSize(std::max(1, QFontInfo(font).pixelSize() - 2));
    font.setWeight(QFont::DemiBold);
    return font;
}

int GridStyle::RowHeight()
{
    return QFontMetrics(GridFont()).height() + 3;
}

int GridStyle::CharWidth()
{
    return QFontMetrics(GridFont()).horizontalAdvance(QStringLiteral("Y"));
}

GridCharWidths GridStyle::CharWidths()
{
    return {CharWidth(), QFontMetrics(SmallBoldFont()).horizontalAdvance(QStringLiteral("Y")), &State().gridMeasurer,
        &State().headerMeasurer};
}

// With a program its answer is final: a stripe that is unset there stays unset and does not fall
// back to the built-in colour.
std::optional<QColor> GridStyle::DarkStripe(const ProgramServices* program)
{
    return program ? program->Brushes().darkStripe : State().dark;
}

std::optional<QColor> GridStyle::LightStripe(const ProgramServices* program)
{
    return program ? program->Brushes().lightStripe : State().light;
}

std::optional<QColor> GridStyle::StripeForRow(int row, const ProgramServices* program)
{
    return GridGeometry::IsDarkRow(row) ? DarkStripe(program) : LightStripe(program);
}

QColor GridStyle::ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is
// ignored.
QColor GridStyle::FromColorRef(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

std::array<QColor, 5> GridStyle::EdgeColours()
{
    const QPalette palette = QApplication::palette();
    const QColor face = palette.color(QPalette::Button);
    return {face, palette.color(QPalette::Light), face, palette.color(QPalette::Dark),
        palette.color(QPalette::Shadow)};
}

void GridStyle::FillIfSet(QPainter& painter, const QRect& rect, const std::optional<QColor>& colour)
{
    if (colour)
        painter.fillRect(rect, *colour);
}

void GridStyle::HLine(QPainter& painter, int x, int y, int length, const QColor& colour)
{
    painter.fillRect(QRect(x, y, length, 1), colour);
}

void GridStyle::VLine(QPainter& painter, int x, int y, int length, const QColor& colour)
{
    painter.fillRect(QRect(x, y, 1, length), colour);
}

void GridStyle::DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), 2, rect.height()), colour);
    // QRect::right() is left + width - 1, so starting one pixel before it keeps both columns
    // inside: with left 10 and width 20 they are 28 and 29.
    painter.fillRect(QRect(rect.right() - 1, rect.top(), 2, rect.height()), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
}

void GridStyle::Beep()
{
    ++State().beeps;
    QApplication::beep();
}

int GridStyle::BeepCount()
{
    return State().beeps;
}
