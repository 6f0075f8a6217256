/*
 * Runs up to four modal dialogs in a row and gathers their answers in one request, which it
 * returns without changing the class.
 */
#include "attendance/ui/AttendanceSetUpDialogs.h"

#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBDialogClassMeetingDays.h"
#include "attendance/ui/CGBDialogEnterAttendance.h"
#include "shell/DialogRunner.h"
#include "widgets/CGBDialogCalendar.h"

std::optional<AttendanceSetUpRequest> AttendanceSetUpDialogs::Ask(const ClassAttendance& attendance,
    const QDate& today, QWidget* parent)
{
    AttendanceSetUpRequest request;
    // One calendar object serves both date questions; only its caption is changed between them.
    CGBDialogCalendar calendar(parent);
    calendar.SetCaption(QStringLiteral("Set Starting Date"));
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return std::nullopt;
    request.start = calendar.Picked().value_or(today);
    calendar.SetCaption(QStringLiteral("Set Ending Date"));
    if (DialogRunner::Exec(calendar) != QDialog::Accepted)
        return std::nullopt;
    request.end = calendar.Picked().value_or(today);

    // Cancelling this dialog or the next does not end the command: that field of the request keeps
    // its initial value and the request is still returned.
    CGBDialogClassMeetingDays days(attendance.StoredMeetingDays(), parent);
    if (DialogRunner::Exec(days) == QDialog::Accepted)
        request.meetingDays = days.Result();
    CGBDialogEnterAttendance codes(attendance.Codes(), parent);
    if (DialogRunner::Exec(codes) == QDialog::Accepted)
        request.codes = codes.Codes();
    return request;
}
