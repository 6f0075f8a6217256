#pragma once

#include <QChar>

#include <functional>

// Which characters typing may put into a grid cell. Every rule refuses characters that
// the class file cannot store (outside Windows-1252) and control characters other
// than backspace.
enum class TypedCharRule {
    Score,      // score cells: digits, letters of the grading scale, ".", "-", "%", "e", "E"
    MaxPoints,  // maximum-points row of a column header: digits, ".", "-"
    FreeText,   // names, assignment IDs and summary cells
};

bool AcceptsTypedChar(TypedCharRule rule, QChar c, const std::function<bool(QChar)>& isGradeLetterChar);
