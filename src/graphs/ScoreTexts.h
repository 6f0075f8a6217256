#pragma once

#include <QString>

// What the graphs and the curving tool read from an assignment's score texts.
class ScoreTexts
{
public:
    // Maximum points from this value on are out of range: no percent is taken of them.
    static constexpr float kMaximumLimit = 100000;

    // "e" or "E": the student is excused from the assignment.
    static bool IsExcusedMark(const QString& text)
    {
        return text == QLatin1String("e") || text == QLatin1String("E");
    }
};
