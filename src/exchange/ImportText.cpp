/*
 * Decides once for a whole file how its bytes are decoded, then decodes it line by line.
 */
#include "exchange/ImportText.h"

#include "exchange/ImportLines.h"
#include "platform/AnsiCodec.h"

#include <QIODevice>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

bool ImportText::IsUtf8(QIODevice& device)
{
    ImportLines lines(device);
    bool utf8 = true;
    // Testing line by line is sound because CR and LF bytes never occur inside a multi-byte UTF-8
    // character. An empty file counts as UTF-8.
    while (utf8 && !lines.AtEnd())
        utf8 = lines.Next().isValidUtf8();
    device.seek(0);
    return utf8;
}

QString ImportText::Decode(const QByteArray& line, bool utf8, bool firstLine)
{
    if (!utf8)
        return AnsiCodec::Decode(line);
    if (firstLine && line.startsWith(kUtf8Mark))
        return QString::fromUtf8(QByteArrayView(line).sliced(kUtf8Mark.size()));
    return QString::fromUtf8(line);
}
