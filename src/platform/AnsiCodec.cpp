/*
 * Converts between UTF-16 text and Windows-1252 bytes, one byte for one UTF-16 unit in both
 * directions. Encoding and the checks rest on the same character lookup, so a text passes the
 * check exactly when encoding it needs no replacement '?'. The refusal messages build on the
 * search for the first character that does not fit.
 */
#include "platform/AnsiCodec.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes that Windows-1252 leaves
// undefined map to the C1 control with the same number, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte, or -1 when the code page lacks the character. U+0080 gives -1, because byte
// 0x80 belongs to the euro sign.
int EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The position in the table gives the byte: U+2019 stands at index 18, so it becomes 0x92.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

QByteArray AnsiCodec::Encode(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    EncodeInto(text, out.data());
    return out;
}

void AnsiCodec::EncodeInto(const QString& text, char* out)
{
    const QChar* in = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const int b = EncodeChar(c);
        // A character of two UTF-16 units becomes two question marks, which keeps one byte per
        // unit.
        out[i] = char(b < 0 ? '?' : b);
    }
}

QString AnsiCodec::Decode(const char* bytes, qsizetype length)
{
    QString out(length, Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        // A plain char may be signed, so the byte is made unsigned before it is compared and used
        // as an index.
        const auto b = static_cast<unsigned char>(bytes[i]);
        *p++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

QString AnsiCodec::Decode(const QByteArray& bytes)
{
    return Decode(bytes.constData(), bytes.size());
}

bool AnsiCodec::CanEncode(QChar c)
{
    return EncodeChar(c.unicode()) >= 0;
}

bool AnsiCodec::CanEncode(const QString& text)
{
    return FirstUnencodable(text).isEmpty();
}

QString AnsiCodec::FirstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (CanEncode(text[i]))
            continue;
        // A surrogate without its partner is returned alone, as one unit.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.sliced(i, pair ? 2 : 1).toString();
    }
    return {};
}

QString AnsiCodec::Refusal(QStringView text, const QString& where)
{
    const QString character = FirstUnencodable(text);
    return character.isEmpty() ? QString() : UnencodableText(character, where);
}

QString AnsiCodec::UnencodableText(const QString& character, const QString& where)
{
    const char32_t point = character.size() == 2 && character[0].isHighSurrogate()
        ? QChar::surrogateToUcs4(character[0], character[1])
        : character.isEmpty() ? 0 : character[0].unicode();
    // Pads to at least four digits: a Greek capital omega gives 3a9, then 3A9, then U+03A9.
    const QString code = QStringLiteral("U+") + QString::number(point, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    QString text = QStringLiteral("The character \"%1\" (%2)").arg(character, code);
    if (!where.isEmpty())
        text += QStringLiteral(" in ") + where;
    return text + QStringLiteral(" cannot be stored in a class file.");
}
