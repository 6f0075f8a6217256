#include "reports/WrapText.h"

#include "platform/TextMeasurer.h"

namespace {

// The smallest count of leading characters whose width reaches the box; the text's
// length + 1 when the whole text is narrower. Widths grow with the count, so a binary
// search finds it with few measurements.
qsizetype ReachingCount(const QString& text, int width, const TextMeasurer& measurer)
{
    if (measurer.Width(text) < width)
        return text.size() + 1;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (measurer.Width(text.left(mid)) >= width)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// Length of a word-wrapped line cut from the candidate: through its last break character,
// else budget + 1 characters.
qsizetype WordLineLength(const QString& candidate, qsizetype budget)
{
    for (const QChar breakChar : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char(';'), QLatin1Char(',')}) {
        const qsizetype at = candidate.lastIndexOf(breakChar);
        if (at >= 0)
            return at + 1;
    }
    return budget + 1;
}

// Length of a list line cut from the candidate: through its last semicolon and one more
// character, else one character.
qsizetype ListLineLength(const QString& candidate, qsizetype)
{
    const qsizetype at = candidate.lastIndexOf(QLatin1Char(';'));
    return at >= 0 ? at + 2 : 1;
}

} // namespace

QStringList WrapText(const QString& text, int width, const TextMeasurer& measurer, WrapRule rule)
{
    if (text.isEmpty())
        return {text};
    const qsizetype reaching = ReachingCount(text, width, measurer);
    if (rule == WrapRule::Words && reaching > text.size())
        return {text};
    const qsizetype budget = reaching > text.size() ? reaching : reaching + 1;
    const auto lineLength = rule == WrapRule::Words ? &WordLineLength : &ListLineLength;

    QStringList lines;
    qsizetype position = 0;
    bool first = true;
    for (;;) {
        const QString candidate = text.mid(position, budget);
        const bool last = first ? (rule == WrapRule::Words && candidate.size() == text.size())
                                : candidate.size() < budget;
        if (last) {
            lines.append(candidate);
            return lines;
        }
        const QString line = text.mid(position, lineLength(candidate, budget));
        lines.append(line);
        position += line.size();
        first = false;
    }
}
