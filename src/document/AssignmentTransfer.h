#pragma once

#include <QString>

class CGBCategory;
class Prompt;

// The transfer text of assignment columns between categories: the number of columns plus
// one, then per column its date, description, ID, maximum points and private information,
// each field followed by a tab. A text is checked whole before any column changes; one
// that is not such a text is refused with a message.
class AssignmentTransfer
{
public:
    // The columns first .. first + count - 1 (0-based) that have their records.
    static QString ColumnsOut(const CGBCategory& category, int first, int count);
    // Writes the columns of the text over the category's columns from the 0-based column
    // on, never past its last column. False, with the teacher told why through the prompt
    // (when there is one), when refused.
    static bool ColumnsIn(const QString& text, CGBCategory& category, int column, Prompt* prompt);
};
