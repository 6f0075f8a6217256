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
    // The first character of either name that the school's stored bytes or a class page cannot
    // hold, refused in a message naming the field; empty when both fit.
    QString Unstorable() const;
    // Writes both names, trimmed, to the profile and into the program's state.
    void Store(AppState& state, Profile& profile) const;
};
