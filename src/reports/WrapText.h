#pragma once

#include <QString>
#include <QStringList>

class TextMeasurer;

// How a report text is cut into lines.
enum class WrapRule {
    // Comments and notes: each line ends after the last blank, else "/", ";" or "," that
    // fits the budget; a line without any of them is cut after budget + 1 characters.
    Words,
    // Lists such as the grading scale: each line runs through its last semicolon and the
    // character after it.
    Semicolons,
};

// The lines of a text in a box `width` pixels wide. The budget is the count of leading
// characters that first reach the width, plus one, measured once on the start of the text
// and used for every line. A text narrower than the box keeps one line (a list keeps its
// last entry on a line of its own unless its last semicolon ends it).
QStringList WrapText(const QString& text, int width, const TextMeasurer& measurer, WrapRule rule);
