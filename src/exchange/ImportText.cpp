#include "exchange/ImportText.h"

#include "platform/AnsiCodec.h"

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

QString ImportText::Decode(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    return AnsiCodec::Decode(bytes);
}

QStringList ImportText::Lines(const QByteArray& bytes)
{
    const QString text = Decode(bytes);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}
