/*
 * Saves the confirmed codes to the profile before comparing, so the profile gets them even when
 * the class's list is unchanged.
 */
#include "attendance/AttendanceCodeChange.h"

#include "attendance/ClassAttendance.h"
#include "records/AttendanceCodes.h"

void ChangeAttendanceCodes(ClassAttendance& attendance, const QStringList& codes, Profile* profile)
{
    if (profile)
        SaveAttendanceCodes(*profile, codes);
    if (codes == attendance.Codes())
        return;
    attendance.SetCodes(codes);
    attendance.MarkModified();
}
