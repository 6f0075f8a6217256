/*
 * Text for either stream passes through one writer, which escapes control characters, encodes the
 * result as UTF-8 and flushes at once, so lines on the two streams keep the order of the calls.
 */
#include "tools/ToolOutput.h"

#include <algorithm>
#include <cstdio>

namespace {

// C0 but line feed and tab, DEL, and C1: the characters a terminal takes as commands.
bool Controls(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = ToolOutput::Escaped(text).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QString ToolOutput::Escaped(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), Controls))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (Controls(c))
            escaped += QStringLiteral("\\u")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

void ToolOutput::Out(const QString& text)
{
    Write(stdout, text);
}

void ToolOutput::Out(const QByteArray& utf8)
{
    Write(stdout, QString::fromUtf8(utf8));
}

void ToolOutput::Err(const QString& text)
{
    Write(stderr, text);
}
