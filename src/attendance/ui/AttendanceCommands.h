#pragma once

#include "shell/CommandSet.h"

#include <QString>

#include <optional>

class ClassWindow;
class ClassAttendance;
class QDate;

// The attendance commands of a class window: the Attendance menu (set-up, Modify, Delete,
// Set Date, Change Codes and the items of the summary and of each month, shown while the
// class has months), the attendance bar's Daily Journal and the three attendance prints.
// The month grid answers the code items, Delete Code, the fills, Mark Holiday and Mark
// Empty Cells Present itself.
class AttendanceCommands : public CommandSet
{
public:
    explicit AttendanceCommands(ClassWindow& frame);

    // The month the grid shows (-1 for the summary) and the day column of the current cell
    // of its grid or date header; empty while no attendance view is shown.
    struct ShownDay {
        int month = -1;
        std::optional<int> column;
    };
    static std::optional<ShownDay> Shown(const ClassWindow& frame);
    // The day of the daily report: the current cell's day of the month shown, or the
    // working date while the seating chart is in front. Empty otherwise, with the message
    // that says what to select in `refusal`.
    static std::optional<QString> DailyReportDate(const ClassWindow& frame, QString* refusal = nullptr);

private:
    void ShowAttendanceView(int id);
    void OnSetUp();
    void OnDelete();
    void OnSetDate();
    void OnChangeCodes();
    void OnDailyJournal();
    void OnDailyReport();
    void OnPrintDailyJournal();
    void OnPrintSummary();
    void OnPrintMonthly();
    void OnPrintWeekly();
    // Shows the view of a menu item and prints its columns from `first`, `count` of them
    // (0: to the last).
    void PrintView(int id, int first, int count);
    // After the months were built again or removed, the grid shows the summary of grades.
    void BackToGrades();
    QDate Today() const;

    ClassWindow& m_frame;
};
