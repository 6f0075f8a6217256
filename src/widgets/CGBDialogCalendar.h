#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;

// The month-calendar date picker of the attendance commands. The caller sets the title
// ("Set Starting Date", "Set Ending Date", or none) and runs it; a day counts as picked
// only when the teacher selects one, not when the shown month changes. The same dialog
// may run twice in a row: without a new pick it keeps the first.
class CGBDialogCalendar : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogCalendar(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The day picked; empty when none was (the callers then take today).
    std::optional<QDate> Picked() const { return m_picked; }
    QCalendarWidget* Calendar() const { return m_calendar; }

private:
    QCalendarWidget* m_calendar;
    std::optional<QDate> m_picked;
};
