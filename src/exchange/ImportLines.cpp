#include "exchange/ImportLines.h"

#include <QIODevice>

#include <algorithm>

namespace {

// How far ahead a line end is looked for at first; the look doubles up to the most while
// a long line goes on, so that a short line copies little and a long one is read in few steps.
constexpr qsizetype kFirstLook = 256;
constexpr qsizetype kMostLook = 64 * 1024;

qsizetype LineEnd(const QByteArray& bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
    return end == bytes.end() ? -1 : qsizetype(end - bytes.begin());
}

} // namespace

bool ImportLines::AtEnd() const
{
    return m_device.atEnd();
}

QByteArray ImportLines::Next()
{
    QByteArray line;
    for (qsizetype look = kFirstLook;; look = std::min(2 * look, kMostLook)) {
        const QByteArray ahead = m_device.peek(look);
        if (ahead.isEmpty())
            return line;
        const qsizetype end = LineEnd(ahead);
        if (end < 0) {
            line += m_device.read(ahead.size());
            continue;
        }
        line += m_device.read(end + 1);
        if (ahead[end] == '\r' && m_device.peek(1) == "\n")
            line += m_device.read(1);
        return line;
    }
}
