/*
 * Both functions share one path that encodes, maps and decodes, and differ only in the byte map.
 */
#include "platform/ProfileScramble.h"

#include "platform/AnsiCodec.h"

#include <cstdint>

namespace {

template <typename Transform>
QString TransformBytes(const QString& text, Transform transform)
{
    QByteArray bytes = AnsiCodec::Encode(text);
    for (char& c : bytes)
        c = char(transform(static_cast<unsigned char>(c)));
    const qsizetype end = bytes.indexOf('\0');
    return AnsiCodec::Decode(end < 0 ? bytes : bytes.left(end));
}

} // namespace

QString ScrambleText(const QString& text)
{
    return TransformBytes(text, [](unsigned char b) { return std::uint8_t(~b + 3); });
}

QString UnscrambleText(const QString& text)
{
    // Undoes the steps in reverse order: 65 is stored as 193, and ~(193 - 3) modulo 256 is 65
    // again.
    return TransformBytes(text, [](unsigned char c) { return std::uint8_t(~(c - 3)); });
}
