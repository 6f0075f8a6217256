/*
 * Turns the report font's profile entries into a QFont and colour and back, and measures text in
 * such a font. Reading replaces missing or unusable entries with defaults, and writing uses the
 * same encoding, so a stored font reads back the same. Measurers of equal fonts share one table of
 * widths, which outlives each of them.
 */
#include "reports/ui/ReportFont.h"

#include "platform/Profile.h"
#include "platform/ProfileKeys.h"

#include <QFontMetrics>

namespace {

constexpr int kScreenDpi = 96;
constexpr int kDefaultPoints = 9;

// A colour stored as 0x00BBGGRR.
QColor FromColorRef(int value)
{
    // Red sits in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToColorRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

ReportFont ReportFont::FromProfile(const Profile* profile)
{
    const auto read = [&](const char* setting) {
        // Without a profile every number reads as 0, which the steps below turn into a 12 pixel,
        // normal, upright, black font.
        return profile ? profile->Int(ProfileKey::ReportFont, QString::fromLatin1(setting)) : 0;
    };
    const QString fallbackFace = ProfileKeys::TextDefault(ProfileKey::ReportFont);
    ReportFont report;
    const QString face = profile ? profile->Text(ProfileKey::ReportFont, QStringLiteral("font")) : fallbackFace;
    report.font = QFont(face.isEmpty() ? fallbackFace : face);
    const int height = read("height");
    // The sign is dropped because heights are stored negative: -16 gives 16 pixels. A stored 0
    // gives 9 * 96 / 72 = 12. Zero must not reach setPixelSize, which needs a positive size.
    report.font.setPixelSize(height != 0 ? std::abs(height) : kDefaultPoints * kScreenDpi / 72);
    const int weight = read("weight");
    // QFont accepts weights from 1 to 1000; anything outside 100 to 900, the unset 0 included,
    // becomes Normal.
    report.font.setWeight(weight >= 100 && weight <= 900 ? QFont::Weight(weight) : QFont::Normal);
    report.font.setItalic(read("italic") != 0);
    report.font.setUnderline(read("underline") != 0);
    report.color = FromColorRef(read("color"));
    return report;
}

ReportFont ReportFont::ScreenSized(QFont font)
{
    // A font already sized in pixels reports -1 points and is kept as it is. Ten points give
    // 13.33, rounded to 13 pixels.
    if (font.pointSizeF() > 0)
        font.setPixelSize(int(font.pointSizeF() * kScreenDpi / 72 + 0.5));
    return {font, Qt::black};
}

void ReportFont::Write(Profile& profile) const
{
    const QString face = font.family().isEmpty() ? ProfileKeys::TextDefault(ProfileKey::ReportFont) : font.family();
    profile.Set(ProfileKey::ReportFont, face, QStringLiteral("font"));
    profile.Set(ProfileKey::ReportFont, -font.pixelSize(), QStringLiteral("height"));
    profile.Set(ProfileKey::ReportFont, int(font.weight()), QStringLiteral("weight"));
    profile.Set(ProfileKey::ReportFont, font.italic() ? 1 : 0, QStringLiteral("italic"));
    profile.Set(ProfileKey::ReportFont, font.underline() ? 1 : 0, QStringLiteral("underline"));
    profile.Set(ProfileKey::ReportFont, ToColorRef(color), QStringLiteral("color"));
}

FontMeasurer::FontMeasurer(const QFont& font)
    : m_font(font)
    , m_widths(WidthsOf(font))
{
    const QFontMetrics metrics(m_font);
    m_height = metrics.height();
    m_ascent = metrics.ascent();
}

std::shared_ptr<FontMeasurer::Widths> FontMeasurer::WidthsOf(const QFont& font)
{
    // A long session meets many texts: a font's widths start afresh past this many.
    constexpr qsizetype kMostWidths = 1 << 16;
    static QHash<QString, std::shared_ptr<Widths>> fonts;
    // A reference into the table, so the assignment below replaces the kept entry. Measurers made
    // earlier still hold the old widths through their own pointer.
    std::shared_ptr<Widths>& widths = fonts[font.key()];
    if (!widths || widths->size() > kMostWidths)
        widths = std::make_shared<Widths>();
    return widths;
}

int FontMeasurer::Width(const QString& text) const
{
    const auto kept = m_widths->constFind(text);
    if (kept != m_widths->cend())
        return *kept;
    const int width = QFontMetrics(m_font).horizontalAdvance(text);
    m_widths->insert(text, width);
    return width;
}
