#pragma once

#include <QString>

struct AppState;
class Profile;

// The teacher's and the school's names that report headers, the parent letter, mail
// signatures and the web account carry. The profile keeps them ("TeacherName"/"Name" plain,
// "scty"/"file3" scrambled) and the program's state holds them while the program runs.
struct TeacherNames {
    QString teacher;
    QString school;

    // The names the program's state holds now.
    static TeacherNames Current(const AppState& state);
    // The names the profile holds.
    static TeacherNames Stored(const Profile& profile);
    // The program's state takes the names the profile holds.
    static void TakeStored(AppState& state, const Profile& profile);
    // The first character of either name that the school's stored bytes or a class page cannot
    // hold, refused in a message naming the field; empty when both fit.
    QString Unstorable() const;
    // Puts both names, trimmed, into the program's state and writes to the profile those it
    // does not hold already (a name missing there holds as empty), so a command or dialog
    // that changed one name leaves the other as another program may have stored it meanwhile.
    void Store(AppState& state, Profile& profile) const;
};
