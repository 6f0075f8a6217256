#pragma once

#include <QStringList>

class Profile;

// The attendance codes that the last edited list left in the user's profile, where new
// classes and classes saved without codes take theirs from. The profile keeps every code
// followed by one tab, in section "Attendance", key "AttendanceCodes".

// "Exc Abs", "Unexc Abs", "Exc Tardy", "Unexc Tardy", "Warrant Abs", "Sch Activity".
QStringList DefaultAttendanceCodes();

// The profile's codes, each cut to 30 characters. An empty or missing value gives the
// defaults, which are then written to the profile.
QStringList LoadAttendanceCodes(Profile& profile);

void SaveAttendanceCodes(Profile& profile, const QStringList& codes);
