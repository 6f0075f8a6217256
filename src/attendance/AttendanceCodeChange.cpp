#include "attendance/AttendanceCodeChange.h"

#include "attendance/ClassAttendance.h"
#include "records/AttendanceCodes.h"

void ChangeAttendanceCodes(ClassAttendance& attendance, const QStringList& codes, Profile* profile)
{
    attendance.SetCodes(codes);
    if (profile)
        SaveAttendanceCodes(*profile, codes);
    attendance.MarkModified();
}
