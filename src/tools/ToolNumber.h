#pragma once

#include <QString>

#include <climits>
#include <optional>

class QJsonValue;

// What a number the tool is given (an option's value, an operation's field) must be: a
// whole number within bounds. Every row, column, category, subject and period is counted
// from 1 (Index), so an old script that counts from 0 is refused instead of changing the
// wrong cell.
struct ToolNumber {
    int lowest = INT_MIN;
    int highest = INT_MAX;

    // A row, column, category, subject or period: 1 for the first.
    static constexpr ToolNumber Index() { return {1, INT_MAX}; }
    // Any whole number a 32-bit int holds; the operation checks its own range.
    static constexpr ToolNumber Whole() { return {}; }

    // A text of digits (with a sign) within bounds; nothing for any other text.
    std::optional<int> Read(const QString& text) const;
    // A JSON number that is whole and within bounds; nothing for a text ("3"), a fraction,
    // null, a truth value, a list or an object.
    std::optional<int> Read(const QJsonValue& value) const;
    // What the value should have been, for the usage line: "a whole number from 1 to
    // 2147483647".
    QString Rule() const;
};
