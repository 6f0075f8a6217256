#pragma once

#include "attendance/AttendanceSetUpOperation.h"

#include <optional>

class ClassAttendance;
class QWidget;

// The questions of Set Up Attendance (and Modify Attendance Dates), asked one after the
// other before anything changes: the starting date, the ending date (each today when no
// day is picked), the meeting days (opened with the class's stored days) and the codes.
class AttendanceSetUpDialogs
{
public:
    // The answers; empty when a date dialog was cancelled, which ends the command.
    static std::optional<AttendanceSetUpRequest> Ask(const ClassAttendance& attendance, const QDate& today,
        QWidget* parent);
};
