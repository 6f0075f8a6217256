#pragma once

#include <QString>
#include <QStringList>

#include <set>

// The underlined letters (keyboard mnemonics) of menu items named at run time, by the class
// or the teacher: categories, attendance codes, seating arrangements. Each item takes the
// first letter or digit of its text that no item of its menu has taken, so that no two share
// one; the text stays as it was typed, every '&' in it shown as itself. A text whose letters
// are all taken gets none.
class MenuLetters
{
public:
    // The letters the menu's fixed items underline are taken.
    explicit MenuLetters(const QStringList& fixedItems);

    // The item's text with the first letter not taken underlined, which is taken with it.
    QString Underline(const QString& text);

private:
    std::set<QChar> m_taken; // lower case
};
