#pragma once

#include "attendance/AttendanceCalendar.h"

#include <QDialog>

#include <array>

class QCheckBox;

// "Class Meeting Days": one check box per weekday, opened with the class's stored days.
// Its OK button reads "NEXT >>": set-up goes on to the codes.
class CGBDialogClassMeetingDays : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogClassMeetingDays(const MeetingDays& days, QWidget* parent = nullptr);

    MeetingDays Result() const;

private:
    // Index 0 Sunday to 6 Saturday, like MeetingDays.
    std::array<QCheckBox*, kWeekdays> m_boxes{};
};
