#pragma once

#include <QString>

#include <optional>

class ClassAttendance;
class QWidget;

// Daily Journal: the journal entry of the day selected in a month grid, edited in its
// dialog and stored with the day (which marks the class modified when it changed).
class DailyJournalEntry
{
public:
    static const QString kSelectMonth;
    static const QString kSelectDate;

    // `month` is the month shown (negative while the summary is shown) and `column` the
    // day column of its current cell. Without either the teacher is told what to select.
    // True when the entry was stored with the Print button, so that Print Daily Journal
    // runs next.
    static bool Edit(ClassAttendance& attendance, int month, std::optional<int> column, QWidget* parent);
};
