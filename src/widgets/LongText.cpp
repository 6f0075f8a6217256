/*
 * Measures text in the new label's own font against the screen's width, and gives the label the
 * shortened or broken result. Wrapped cuts the length first, then passes only words that are too
 * wide to BrokenWord, whose line breaks let the label stay narrow.
 */
#include "widgets/LongText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

int ScreenWidth(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 640;
}

// `word` cut into pieces no wider than `width`, one a line.
QString BrokenWord(const QString& word, const QFontMetrics& metrics, int width)
{
    QString broken;
    QString piece;
    for (const QChar c : word) {
        // A piece holds at least one character, so even a tiny width makes progress. A low
        // surrogate stays with its high half. At 8 pixels a character and a width of 20, "abcde"
        // becomes "ab", "cd" and "e".
        if (!piece.isEmpty() && !c.isLowSurrogate() && metrics.horizontalAdvance(piece + c) > width) {
            broken += piece + QLatin1Char('\n');
            piece.clear();
        }
        piece += c;
    }
    return broken + piece;
}

} // namespace

QLabel* LongText::Line(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, ScreenWidth(parent) / 4);
    label->setText(shown);
    return label;
}

QLabel* LongText::Wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    const QString kept = text.size() > kWrappedLimit ? text.left(kWrappedLimit) + kEllipsis : text;
    const QFontMetrics metrics = label->fontMetrics();
    const int width = ScreenWidth(parent) / 2;
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString shown;
    qsizetype from = 0;
    // `from` is the end of the last word copied, so the blanks and line breaks between words are
    // kept as they were.
    for (const QRegularExpressionMatch& match : word.globalMatch(kept)) {
        shown += kept.mid(from, match.capturedStart() - from);
        const QString found = match.captured();
        shown += metrics.horizontalAdvance(found) > width ? BrokenWord(found, metrics, width) : found;
        from = match.capturedEnd();
    }
    label->setText(shown + kept.mid(from));
    return label;
}
