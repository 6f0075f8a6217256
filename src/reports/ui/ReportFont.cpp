#include "reports/ui/ReportFont.h"

#include "platform/Profile.h"

#include <QFontMetrics>

namespace {

const QString kSection = QStringLiteral("ReportFont");
constexpr int kScreenDpi = 96;
constexpr int kDefaultPoints = 9;

// A colour stored as 0x00BBGGRR.
QColor FromColorRef(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToColorRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

ReportFont ReportFont::FromProfile(const Profile* profile)
{
    const auto read = [&](const char* key, int fallback) {
        return profile ? profile->GetInt(kSection, QString::fromLatin1(key), fallback) : fallback;
    };
    ReportFont report;
    const QString face = profile ? profile->GetString(kSection, QStringLiteral("font"), QStringLiteral("Arial"))
                                 : QStringLiteral("Arial");
    report.font = QFont(face.isEmpty() ? QStringLiteral("Arial") : face);
    const int height = read("height", 0);
    report.font.setPixelSize(height != 0 ? std::abs(height) : kDefaultPoints * kScreenDpi / 72);
    const int weight = read("weight", 0);
    report.font.setWeight(weight >= 100 && weight <= 900 ? QFont::Weight(weight) : QFont::Normal);
    report.font.setItalic(read("italic", 0) != 0);
    report.font.setUnderline(read("underline", 0) != 0);
    report.color = FromColorRef(read("color", 0));
    return report;
}

ReportFont ReportFont::ScreenSized(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(int(font.pointSizeF() * kScreenDpi / 72 + 0.5));
    return {font, Qt::black};
}

void ReportFont::Write(Profile& profile) const
{
    profile.WriteString(kSection, QStringLiteral("font"), font.family().isEmpty() ? QStringLiteral("Arial") : font.family());
    profile.WriteInt(kSection, QStringLiteral("height"), -font.pixelSize());
    profile.WriteInt(kSection, QStringLiteral("weight"), int(font.weight()));
    profile.WriteInt(kSection, QStringLiteral("italic"), font.italic() ? 1 : 0);
    profile.WriteInt(kSection, QStringLiteral("underline"), font.underline() ? 1 : 0);
    profile.WriteInt(kSection, QStringLiteral("color"), ToColorRef(color));
}

FontMeasurer::FontMeasurer(const QFont& font)
    : m_font(font)
{
    const QFontMetrics metrics(m_font);
    m_height = metrics.height();
    m_ascent = metrics.ascent();
}

int FontMeasurer::Width(const QString& text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}
