#include "attendance/ui/AttendanceSetUpDialogs.h"

#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBDialogCalendar.h"
#include "attendance/ui/CGBDialogClassMeetingDays.h"
#include "attendance/ui/CGBDialogEnterAttendance.h"

std::optional<AttendanceSetUpRequest> AttendanceSetUpDialogs::Ask(const ClassAttendance& attendance,
    const QDate& today, QWidget* parent)
{
    AttendanceSetUpRequest request;
    CGBDialogCalendar calendar(parent);
    calendar.SetCaption(QStringLiteral("Set Starting Date"));
    if (calendar.exec() != QDialog::Accepted)
        return std::nullopt;
    request.start = calendar.Picked().value_or(today);
    calendar.SetCaption(QStringLiteral("Set Ending Date"));
    if (calendar.exec() != QDialog::Accepted)
        return std::nullopt;
    request.end = calendar.Picked().value_or(today);

    CGBDialogClassMeetingDays days(attendance.StoredMeetingDays(), parent);
    if (days.exec() == QDialog::Accepted)
        request.meetingDays = days.Result();
    CGBDialogEnterAttendance codes(attendance.Codes(), parent);
    if (codes.exec() == QDialog::Accepted)
        request.codes = codes.Codes();
    return request;
}
