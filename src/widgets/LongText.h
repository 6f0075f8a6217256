#pragma once

#include <QString>

class QLabel;
class QWidget;

// Texts that come from a class or a service at any length (a student's or a category's
// name, a server's message), in labels that never make their window wider than the screen.
class LongText
{
public:
    // The most characters a wrapped text shows before it ends in "…".
    static constexpr qsizetype kWrappedLimit = 1000;

    // One line: a text wider than a quarter of the screen ends in "…" there.
    static QLabel* Line(const QString& text, QWidget* parent);
    // Wrapped at the label's width: a word wider than half the screen is broken within, and
    // a text longer than kWrappedLimit characters ends in "…".
    static QLabel* Wrapped(const QString& text, QWidget* parent);
};
