#pragma once

#include <QStringList>

class ClassAttendance;
class Profile;

// Change Codes confirmed: the class takes the list, the profile keeps it for new classes
// (when there is a profile), and the class is marked modified when the list differs.
void ChangeAttendanceCodes(ClassAttendance& attendance, const QStringList& codes, Profile* profile);
